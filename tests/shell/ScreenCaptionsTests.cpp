// Every control a player meets says what it is: named buttons, titled popup cards, Persian
// captions in the message box, the game's name on the loader.
#include "GameFixture.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/PopupManager.h"
#include "shell/ShellTexts.h"
#include "shell/UIPopup.h"

using shell::UIManager;

namespace {

// The texts of the labels at and below an object, inactive ones included.
std::vector<std::string> Texts(const engine::GameObject* o) {
  std::vector<engine::ui::Label*> labels;
  o->GetComponentsInChildren(labels, true);
  std::vector<std::string> out;
  for (auto* l : labels)
    if (!l->text().empty()) out.push_back(l->text());
  return out;
}

bool HasText(const engine::GameObject* o, const char* logical) {
  for (auto& t : Texts(o))
    if (t == engine::text::Shape(logical)) return true;
  return false;
}

bool IsPersian(const std::string& utf8) {
  return !utf8.empty() && static_cast<unsigned char>(utf8[0]) >= 0xD8;  // Arabic-script lead byte
}

}  // namespace

TEST_F(GameTest, ButtonsAndPopupsCarryPersianNames) {
  Start();
  engine::App::Step();
  engine::GameObject* logo = engine::SceneManager::Find("LoaderUI/Logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(HasText(logo, shell::texts::kGameName));

  ASSERT_TRUE(PumpUntil(AtMainMenu));
  UIManager* ui = UIManager::instance;
  namespace t = shell::texts;
  struct Named {
    const char* path;  // below the main menu's panel
    const char* caption;
  };
  const Named menu[] = {
      {"Pager/Strip/HomePage/Right/Settings", t::kSettings}, {"Pager/Strip/HomePage/Right/Messages", t::kMessages},
      {"Pager/Strip/HomePage/Right/Events", t::kEvents},     {"Pager/Strip/HomePage/Right/FreeCoin", t::kFreeCoin},
      {"Pager/Strip/HomePage/Left/Stories", t::kStories},    {"Pager/Strip/HomePage/Left/DailyCrossword", t::kDailyCrossword},
      {"Pager/Strip/HomePage/Left/Challenge", t::kChallenge}, {"Pager/Strip/HomePage/Left/GiftHall", t::kGiftHall},
      {"Pager/Strip/HomePage/SeasonBook", t::kSeasonBook}, {"Pager/Strip/ShopPage", t::kShop},
      {"Pager/Strip/LeaderboardPage", t::kLeaderboard}, {"Footer/ShopTab", t::kShop}, {"Footer/HomeTab", t::kHome}, {"Footer/LeaderboardTab", t::kLeaderboard},
  };
  for (const Named& n : menu) {
    SCOPED_TRACE(n.path);
    engine::GameObject* o = ui->mainMenuPanel->Find(n.path);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(HasText(o, n.caption));
  }

  // Every card has its kind's title; no button on a card reads a Latin placeholder, except the
  // corner close button's cross.
  for (const shell::Popups& p : ui->popupManager->popups) {
    SCOPED_TRACE(p.name);
    ASSERT_NE(p.popup, nullptr);
    EXPECT_TRUE(HasText(p.popup, shell::texts::PopupTitle(p.type)));
    std::vector<engine::ui::Button*> buttons;
    p.popup->GetComponentsInChildren(buttons, true);
    for (auto* b : buttons) {
      if (b->gameObject().name() == "Close") continue;
      for (auto& text : Texts(&b->gameObject())) EXPECT_TRUE(IsPersian(text)) << b->gameObject().name() << ": " << text;
    }
  }
  engine::GameObject* exit = ui->popupManager->Entry(shell::PopupType::exit)->popup;
  EXPECT_TRUE(HasText(exit, t::kExitQuestion));
  EXPECT_TRUE(HasText(exit->Find("Card/Stay"), t::kCancel));
  engine::GameObject* ingame = ui->popupManager->Entry(shell::PopupType::ingameSetting)->popup;
  for (auto [row, caption] : {std::pair{"Card/WordSuggestion", t::kWordSuggestion}, std::pair{"Card/MainMenu", t::kMainMenu},
                              std::pair{"Card/Sound", t::kSound}, std::pair{"Card/Music", t::kMusic}})
    EXPECT_TRUE(HasText(ingame->Find(row), caption)) << row;
  engine::GameObject* settings = ui->popupManager->Entry(shell::PopupType::setting)->popup;
  EXPECT_TRUE(HasText(settings->Find("Card/Music"), t::kMusic));
  EXPECT_TRUE(HasText(settings->Find("Card/Sound"), t::kSound));

  // The message box: Persian captions until a caller sets its own.
  EXPECT_EQ(shell::UIPopup::CaptionOf(ui->popup->okButton)->text(), engine::text::Shape(t::kOk));
  EXPECT_EQ(shell::UIPopup::CaptionOf(ui->popup->acceptButton)->text(), engine::text::Shape(t::kOk));
  EXPECT_EQ(shell::UIPopup::CaptionOf(ui->popup->cancelButton)->text(), engine::text::Shape(t::kCancel));
}

TEST_F(GameTest, TheGameScreenOpensItsSettingsAndTheBackKeyClosesThem) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  UIManager* ui = UIManager::instance;
  engine::GameObject* corner = ui->gamePagePanel->Find("SettingsButton");
  ASSERT_NE(corner, nullptr);
  corner->GetComponent<engine::ui::Button>()->OnClick();
  engine::App::Advance(1);
  EXPECT_TRUE(ui->ingameSetting);
  EXPECT_TRUE(ui->popupManager->IsOpen(shell::PopupType::ingameSetting));
  ui->Back();  // closes only the settings, after their closing animation
  engine::App::Advance(1);
  EXPECT_FALSE(ui->ingameSetting);
  EXPECT_EQ(ui->popupManager->count(), 0);
}
