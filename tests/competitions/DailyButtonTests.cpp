// The main menu's daily button in the real game scene: its state texts and the pool count-up.
#include "CompetitionsFixture.h"
#include "competitions/CompetitionTexts.h"
#include "engine/text/Shaper.h"
#include "Contrast.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include <algorithm>

using competitions::DailyCrossword;
namespace texts = competitions::texts;

TEST_F(CompetitionsTest, TheDailyButtonSaysTheFeaturesStateAndCountsThePoolUp) {
  Boot();
  struct Case {
    const char* data;
    int level;
    const char* name;
    bool connected;
    const char* line;
  };
  for (Case c : {Case{R"({"dc_onoff":0})", 30, "Sara", true, texts::kUnderRepair},
                 Case{"{}", 4, "Sara", true, texts::kOpensLater}, Case{"{}", 30, "", false, texts::kRegisterPlease},
                 Case{"{}", 30, "Sara", false, texts::kConnectPlease}}) {
    gm->appConfig.data = c.data;
    core::GameManager::lastLevel = c.level;
    engine::Prefs::SetString("name", c.name);
    online = c.connected;
    daily->UpdateCrosswordButtonUI(false);
    EXPECT_EQ(daily->rewardLine(), c.line) << c.data << c.level << c.name;
  }
  EXPECT_EQ(daily->dailyBtn_Lbl->text(), engine::text::Shape(texts::kTodaysPrizes));
  core::GameManager::lastLevel = 4;
  daily->UpdateCrosswordButtonUI(false);
  EXPECT_EQ(daily->dailyBtn_Lbl->text(), engine::text::Shape(texts::kEnableInSeason));
  // A pool of 1650 after 1200 shown: steps of 100, then the rest.
  gm->appConfig.data = "{}";
  core::GameManager::lastLevel = 30;
  engine::Prefs::SetString("name", "Sara");
  online = true;
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  struct Count {
    const char* shown;
    const char* pool;
    std::vector<std::string> seen;
  };
  for (Count c : {Count{"1200", "1650", {"1300", "1400", "1500", "1600", "1650"}}, Count{"1650", "1000", {"1000"}},
                  Count{texts::kConnectPlease, "500", {"500"}}}) {
    daily->SetRewardLine(c.shown);
    daily->depositeCoin = c.pool;
    daily->depositUpdateComplete = daily->StartRoutine(daily->UpdateUI_DailyCrossword_Deposit());
    std::vector<std::string> seen;
    ASSERT_TRUE(testing_frames::RunUntil([&] {
      if (seen.empty() ? daily->rewardLine() != c.shown : seen.back() != daily->rewardLine()) seen.push_back(daily->rewardLine());
      return daily->depositUpdateComplete == 0;
    }, 10));
    EXPECT_EQ(seen, c.seen) << c.shown;
  }
}

// A new player registers on the leaderboard page: the daily button stops asking to register at
// once, with the pool's amount, instead of at the next refresh minutes later.
TEST_F(CompetitionsTest, RegisteringShowsThePoolOnTheDailyButtonAtOnce) {
  UseLocalBackend();
  Boot();
  ASSERT_EQ(daily->rewardLine(), texts::kRegisterPlease);
  RegisterName("Sara");
  // The daily panel the registration opened is closed again: the count shows on the main menu.
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() > 0; }));
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return daily->rewardLine() != texts::kRegisterPlease; }, 10000));
  EXPECT_EQ(daily->rewardLine().find_first_not_of("0123456789"), std::string::npos) << daily->rewardLine();
}

// Signing up says so where the player looks: the notice is still shown, over the popups, after
// the registration panel has closed and the menu has gone home, and then goes. Afterwards the
// daily button opens the daily crossword's panel (or says why it cannot yet).
TEST_F(CompetitionsTest, SigningUpSaysSoAndThenTheDailyButtonOpensTheDailyCrossword) {
  UseLocalBackend();
  Boot();
  RegisterName("Sara");
  ASSERT_TRUE(Pump([&] { return !lb->registerPanel->activeInHierarchy() && ui->pager()->currentPageIndex == 0; }));
  engine::App::Advance(0.5);
  engine::ui::Label* notice = lb->registerNoticeLbl;
  EXPECT_EQ(notice->text(), engine::text::Shape(texts::kRegistered));
  EXPECT_TRUE(notice->gameObject().activeInHierarchy()) << "the notice went with the registration panel";
  EXPECT_GT(notice->finalAlpha(), 0.5f);
  const auto* layer = notice->gameObject().GetComponentInParent<engine::ui::Panel>();
  ASSERT_NE(layer, nullptr);
  for (auto kind : {shell::PopupType::dailyCrossword, shell::PopupType::prepareCrossword, shell::PopupType::ads})
    if (auto* e = ui->popupManager->Entry(kind); e && e->popup)
      if (auto* p = e->popup->GetComponent<engine::ui::Panel>()) {
        EXPECT_GT(layer->depth(), p->depth());
        // Over the card's top edge, not over its title.
        if (ui->popupManager->IsOpen(kind) && e->popup->childCount() > 0)
          if (auto* card = e->popup->child(0)->GetComponent<engine::ui::Sprite>())
            EXPECT_GT(notice->worldRect().yMin, card->worldRect().yMax - 20);
      }
  engine::App::Advance(4.0);
  EXPECT_FALSE(notice->gameObject().activeInHierarchy()) << "the notice stays for good";
  // The daily button, once signed up.
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  TapWhenOnTop(daily->crosswordBtn);
  EXPECT_TRUE(Pump([&] {
    return PanelOpen() || ui->popupManager->IsOpen(shell::PopupType::prepareCrossword) ||
           ui->popupManager->IsOpen(shell::PopupType::crosswordLock);
  }));
}

// The button's two lines keep a readable size once their boxes have shrunk them (16 design
// units, 10 pixels at the default window; over the icon they shrank to 8-13), in every state
// the button shows, and stand out from what they are drawn on.
TEST_F(CompetitionsTest, TheDailyButtonsLinesAreBigEnoughToRead) {
  Boot();
  auto drawnSize = [](const engine::ui::Label* l) {
    const engine::Vec2 printed = engine::ui::Label::Measure(l->text(), l->fontSize());
    const engine::Vec2 box = l->size();
    float scale = 1;
    if (l->overflow() == engine::ui::Label::Overflow::ShrinkContent && printed.x > 0 && printed.y > 0)
      scale = std::min({1.0f, box.x / printed.x, box.y / printed.y});
    return static_cast<float>(l->fontSize()) * scale;
  };
  struct Case {
    const char* data;
    int level;
    const char* name;
    bool connected;
  };
  for (Case c : {Case{R"({"dc_onoff":0})", 30, "Sara", true}, Case{"{}", 4, "Sara", true},
                 Case{"{}", 30, "", false}, Case{"{}", 30, "Sara", false}}) {
    gm->appConfig.data = c.data;
    core::GameManager::lastLevel = c.level;
    engine::Prefs::SetString("name", c.name);
    online = c.connected;
    daily->UpdateCrosswordButtonUI(false);
    for (const engine::ui::Label* l : {daily->dailyBtn_Lbl, daily->dailyBtn_rewardLbl}) {
      if (l->text().empty()) continue;
      EXPECT_GE(drawnSize(l), 16.0f) << daily->rewardLine() << ": " << l->gameObject().name();
    }
  }
  daily->SetRewardLine("12500");
  EXPECT_GE(drawnSize(daily->dailyBtn_rewardLbl), 16.0f);
  contrast::ExpectReadableUnder({daily->crosswordBtn});
}
