// Challenges and the gift hall through the real game scene: the events come from the local
// backend's remote configuration, the player plays levels and presses the screens' widgets.
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "CompetitionsFixture.h"
#include "Contrast.h"
#include "competitions/ChallengeManager.h"
#include "competitions/EventManager.h"
#include "competitions/GiftHallManager.h"
#include "competitions/MessageManager.h"
#include "competitions/UIChallenge.h"
#include "competitions/UIChallengeLevel.h"
#include "competitions/UIEventItem.h"
#include "competitions/UIGiftHall.h"
#include "competitions/UIGiftHallLevel.h"
#include "core/GameManager.h"
#include "economy/Character.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "economy/FreeCoin.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "economy/ShopManager.h"
#include "economy/UIShopCostumer.h"
#include "engine/core/Prefs.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using competitions::ChallengeManager;
using core::GameManager;
using engine::Json;

namespace {

long long Day(int days) { return static_cast<long long>(std::time(nullptr)) + days * 86400LL; }

Json Step(std::vector<std::pair<std::string, std::string>> conditions,
          std::vector<std::pair<std::string, std::string>> rewards) {
  Json s = {{"name", "step"}, {"description", "do it"}, {"price", ""}, {"rewards", Json::array()},
            {"win_conditions", Json::array()}};
  for (auto& [item, count] : conditions) s["win_conditions"].push_back({{"item", item}, {"item_count", count}});
  for (auto& [item, count] : rewards) s["rewards"].push_back({{"item", item}, {"item_count", count}});
  return s;
}

Json Event(const std::string& type, const std::string& uid, long long start, long long end, Json steps,
           const std::string& price = "") {
  return {{"type", type},   {"uid", uid},     {"name", "event " + uid}, {"description", "an event"},
          {"price", price}, {"start_date", start}, {"end_date", end},     {"steps", std::move(steps)}};
}

const Json kGiftHall = Event("gift_hall", "gh1", Day(-1), Day(3),
                             Json::array({Step({{"point", "5"}}, {{"coin", "20"}, {"magic", "7"}}),
                                          Step({{"point", "50"}}, {{"coin", "30"}, {"b_hint", "1"}})}),
                             "100");

}  // namespace

class ChallengeTest : public CompetitionsTest {
 public:
  ChallengeManager* cm = nullptr;

  void SetUp() override {
    CompetitionsTest::SetUp();
    Write("Campaign/Seasons.json", R"({"seasons":[{"SeasonName":"S1","lastLevel":20},{"SeasonName":"S2","lastLevel":80}]})");
    Json level = Json::parse(LevelOne());
    level["levelNumber"] = 46;
    Write("LevelData/46.json", level.dump());
  }

  void Serve(const Json& events, const Json& points = Json::array()) {
    if (!backendStore) UseLocalBackend();
    backendStore->SetConfig("data", Json{{"challenges", {{"challenges", events}}}, {"points", points}}.dump());
  }

  void BootEvents(int level) {
    Boot(level);
    cm = ChallengeManager::instance;
    ASSERT_NE(cm, nullptr);
    cm->tmeUpPanelTime = 0.3f;
  }

  bool TapOn(engine::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    testing_frames::Tap(o);
    return true;
  }

  // From the main menu's play button to the end of the next campaign level.
  bool WinCampaignLevel() {
    engine::GameObject* play = testing_frames::FindActive("PlayButton");
    if (!play) return Stage("no play button");
    if (!Pump([play] { return engine::ui::UI::HitTest(play->position()) == play; })) return Stage("play is covered");
    testing_frames::Tap(play);
    if (!Pump([&] { return ui->currentState == shell::UIState::InGame; })) return Stage("the level did not start");
    return SolveLevelInPlay();
  }

  competitions::UIGiftHallLevel* Row(int i) { return cm->uIGiftHall->halls.at(static_cast<size_t>(i)); }
};

TEST_F(ChallengeTest, AChallengeCrosswordCompletesTheStepAndPaysItsReward) {
  Serve(Json::array({Event("challenge", "c1", Day(-1), Day(3),
                           Json::array({Step({{"e_win_game", "1"}, {"time", "600"}}, {{"coin", "50"}}),
                                        Step({{"hint", "2"}}, {{"magic", "5"}})}))}));
  BootEvents(30);
  ASSERT_EQ(cm->challengeIndex, 0);
  ASSERT_TRUE(ui->ChallengeBtn->activeInHierarchy());
  auto* screen = cm->challengeUI;
  ASSERT_EQ(screen->chalenges.size(), 2u);
  EXPECT_EQ(screen->chalenges[0]->levelProgressLbl->text(), "0/1");
  EXPECT_EQ(screen->chalenges[1]->levelProgressLbl->text(), "0/2");
  // The ladder opens from the main menu's button, counting down to the end.
  ASSERT_TRUE(TapOn(ui->ChallengeBtn));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::challenge); }));
  EXPECT_FALSE(screen->untillEnd->text().empty());
  EXPECT_NE(screen->untillEnd->text(), "00:00:00");
  EXPECT_EQ(screen->startChallenge_lbl->text(), engine::text::Shape("شروع مرحله"));
  // An action the step does not list moves nothing.
  cm->CheckChallengeWinConditions("hint", 1);
  EXPECT_EQ(engine::Prefs::GetInt("hint", 0), 0);
  const int coins = GameManager::goldCoin.get();
  testing_frames::Tap(&screen->startChallenge_btn->gameObject());
  ASSERT_TRUE(Pump([&] { return ui->currentState == shell::UIState::InGame; }, 60000));
  EXPECT_EQ(cm->challenge_time, 600);
  EXPECT_TRUE(gm->wordPuzzleManager->challengeTimer_obj->activeInHierarchy());
  ASSERT_TRUE(SolveLevelInPlay());
  // Back on the main menu the ladder plays the step and pays it.
  ASSERT_TRUE(Pump([&] { return AtMainMenu() && ChallengeManager::challeng_level() == 1; }, 30000));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 50);
  EXPECT_EQ(ChallengeManager::challenge_timer(), 0);
  EXPECT_TRUE(ui->popupManager->IsOpen(shell::PopupType::challenge));
  EXPECT_TRUE(screen->chalenges[0]->levelDone->activeSelf());
  EXPECT_EQ(screen->challengeBtn_Numlbl->text(), "1/2");
  EXPECT_EQ(cm->winConditions, std::vector<std::string>{"hint"});
  // The second step counts paid hints; its reward is paid once, then the ladder closes.
  const int magic = GameManager::magic.get();
  cm->CheckChallengeWinConditions("hint", 1);
  EXPECT_EQ(screen->chalenges[1]->levelProgressLbl->text(), "1/2");
  cm->CheckChallengeWinConditions("hint", 1);
  ASSERT_TRUE(Pump([&] { return ChallengeManager::challeng_level() == 2; }));
  EXPECT_EQ(GameManager::magic.get(), magic + 5);
  EXPECT_EQ(screen->startChallenge_lbl->text(), engine::text::Shape("بستن"));
  EXPECT_FALSE(ui->ChallengeBtn->activeSelf());
}

TEST_F(ChallengeTest, GiftHallPointsFromAWonLevelOpenGiftsAndTheVipPassOpensGoldenOnesAcrossARestart) {
  Serve(Json::array({kGiftHall}), Json::array({Json{{"id", "win_level"}, {"amount", 5}}}));
  BootEvents(45);
  ASSERT_EQ(cm->giftHullIndex, 0);
  ASSERT_TRUE(ui->giftHallBtn->activeInHierarchy());
  auto* hall = cm->uIGiftHall;
  ASSERT_EQ(hall->halls.size(), 2u);
  EXPECT_EQ(cm->giftHallManager->GH_PointPlaces.front().pointLbl->text(), "5");  // the remote table's worth
  // A won campaign level earns the table's points, shown on the win panel.
  ASSERT_TRUE(WinCampaignLevel());
  ASSERT_TRUE(Pump([&] { return AtMainMenu(); }, 30000));
  EXPECT_EQ(ChallengeManager::gh_point(), 5);
  EXPECT_EQ(ChallengeManager::gift_hall_level(), 1);
  EXPECT_EQ(cm->giftHallManager->pointPlaceLbl->text(), "0/50");
  EXPECT_TRUE(hall->shine1->activeSelf());  // a level the player has not seen yet
  // The hall opens: level 0's normal gift can be taken, its golden one is locked.
  ASSERT_TRUE(TapOn(ui->giftHallBtn));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::giftHall) && !hall->shine1->activeSelf(); }));
  hall->CloseVIP();  // the offer may come up; it is tested below
  auto& normalCoin = Row(0)->normal.at("coin");
  auto& goldenMagic = Row(0)->golden.at("magic");
  EXPECT_TRUE(normalCoin.button->isEnabled());
  EXPECT_FALSE(goldenMagic.button->isEnabled());
  EXPECT_TRUE(goldenMagic.lock->activeSelf());
  EXPECT_FALSE(Row(1)->normal.at("coin").button->isEnabled());
  // Without the pass a golden gift is refused by the row itself, not only by its button.
  const int magic = GameManager::magic.get();
  Row(0)->CollectGoldenGift("magic");
  Row(1)->CollectGift("coin");  // a level not reached
  EXPECT_TRUE(cm->collectedGifts.empty());
  const int coins = GameManager::goldCoin.get();
  testing_frames::Tap(&normalCoin.button->gameObject());
  EXPECT_NE(engine::Prefs::GetString("g_h_gifts", "").find("N_coin_0"), std::string::npos);
  ASSERT_TRUE(Pump([&] { return GameManager::goldCoin.get() == coins + 20; }));
  Row(0)->CollectGift("coin");  // once only
  engine::App::Advance(1.0);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 20);
  // The pass is the shop's "Gift_Hall" pack at the hall's price: bought through the shop
  // (not for coins), with no reward cards, counted for the customer rank and reported.
  ASSERT_TRUE(TapOn(hall->buyVIP_btn));
  ASSERT_TRUE(hall->vipPanel->activeSelf());
  EXPECT_TRUE(cm->vipPanelOpen);
  // The panel fades in.
  auto* panelLayer = hall->vipPanel->GetComponent<engine::ui::Panel>();
  engine::App::Step();
  EXPECT_LT(panelLayer->alpha(), 1.0f);
  engine::App::Advance(0.5);
  EXPECT_EQ(panelLayer->alpha(), 1.0f);
  EXPECT_EQ(hall->vipCost->text(), "100");
  const int purchases = economy::UIShopCostumer::AmountOfPurchase.get();
  testing_frames::Tap(hall->vipPanel->Find("Buy"));
  ASSERT_EQ(ChallengeManager::gift_hall_VIP(), 1);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 20);
  // It fades out, then hides.
  EXPECT_FALSE(cm->vipPanelOpen);
  ASSERT_TRUE(Pump([&] { return !hall->vipPanel->activeSelf(); }));
  EXPECT_FALSE(ui->popupManager->IsOpen(shell::PopupType::lootBox));
  EXPECT_EQ(economy::UIShopCostumer::AmountOfPurchase.get(), purchases + 100);
  EXPECT_EQ(economy::ShopManager::packID.get(), "");
  EXPECT_EQ(engine::Prefs::GetString(economy::ShopManager::kOwedKey, ""), "");
  int business = 0;
  for (const std::string& line : engine::platform::AnalyticsLog::ReadAll())
    business += line.find("ShopPurchase") != std::string::npos && line.find("Gift_Hall") != std::string::npos;
  EXPECT_EQ(business, 1);
  EXPECT_TRUE(Pump([&] {
    auto player = backendStore->PlayerById(engine::Prefs::GetString("client_id", ""));
    return player && backendStore->TransactionsJson(player->clientId).find("\"Gift_Hall\"") != std::string::npos;
  }));
  EXPECT_FALSE(hall->buyVIP_btn->activeSelf());
  ASSERT_TRUE(Pump([&] { return goldenMagic.button->isEnabled() && !goldenMagic.lock->activeSelf(); }));
  // The golden gift is pressed and the game is killed during its animation: the next start
  // pays it, once.
  testing_frames::Tap(&goldenMagic.button->gameObject());
  EXPECT_EQ(GameManager::magic.get(), magic);
  Close();
  Open();
  BootEvents(45);
  EXPECT_EQ(GameManager::magic.get(), magic + 7);
  EXPECT_EQ(cm->collectedGifts, (std::vector<std::string>{"N_coin_0", "G_magic_0"}));
  EXPECT_TRUE(ChallengeManager::PendingGifts().empty());
  EXPECT_FALSE(cm->uIGiftHall->halls.at(0)->golden.at("magic").button->isEnabled());
  EXPECT_EQ(ChallengeManager::gift_hall_VIP(), 1);
}

// The game dies while a challenge crossword is played: the next start offers the same crossword
// with the clock where it stood, not a new one against the old clock.
TEST_F(ChallengeTest, AChallengeCrosswordInPlaySurvivesAKillWithItsClock) {
  Serve(Json::array({Event("challenge", "c-kill", Day(-1), Day(3),
                           Json::array({Step({{"e_win_game", "1"}, {"time", "600"}}, {{"coin", "50"}})}))}));
  BootEvents(30);
  auto* screen = cm->challengeUI;
  auto& wpm = *gm->wordPuzzleManager;
  auto words = [](const puzzle::Level& level) {
    std::vector<std::string> out;
    for (const auto& w : level.boardWords) out.push_back(w->word);
    return out;
  };
  ASSERT_TRUE(TapOn(ui->ChallengeBtn));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::challenge); }));
  testing_frames::Tap(&screen->startChallenge_btn->gameObject());
  ASSERT_TRUE(Pump([&] { return ui->currentState == shell::UIState::InGame && wpm.currentLevel; }, 60000));
  const std::vector<std::string> played = words(*wpm.currentLevel);
  ASSERT_FALSE(played.empty());
  engine::App::Advance(5);
  const int left = ChallengeManager::challenge_timer();
  ASSERT_GT(left, 0);
  ASSERT_LT(left, 600);
  // The process dies: no pause or quit callback runs.
  engine::App::Reset();
  engine::ui::UI::Reset();
  engine::Prefs::Close();
  Open();
  BootEvents(30);
  screen = cm->challengeUI;
  ASSERT_TRUE(TapOn(ui->ChallengeBtn));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::challenge); }));
  testing_frames::Tap(&screen->startChallenge_btn->gameObject());
  auto& again = *gm->wordPuzzleManager;
  ASSERT_TRUE(Pump([&] { return ui->currentState == shell::UIState::InGame && again.currentLevel; }, 60000));
  EXPECT_EQ(words(*again.currentLevel), played);
  engine::App::Advance(1.5);
  EXPECT_LE(ChallengeManager::challenge_timer(), left);
  EXPECT_GE(ChallengeManager::challenge_timer(), left - 3);
}

// Selection, counting and points on the real scene's manager with events set in code.
TEST_F(ChallengeTest, SelectionAndCountingRules) {
  BootEvents(30);
  auto ev = [](const std::string& type, const std::string& uid, int from, int to, Json steps = Json::array()) {
    return ChallengeManager::ParseChallenges(Json::array({Event(type, uid, Day(from), Day(to), std::move(steps))})).front();
  };
  // An event ending today has ended; one starting tomorrow is selected but not started.
  cm->challenges = {ev("challenge", "a", -3, 0, Json::array({Step({{"hint", "1"}}, {})}))};
  cm->CheckChallenges();
  EXPECT_EQ(cm->challengeIndex, -1);
  cm->challenges = {ev("challenge", "b", 1, 4, Json::array({Step({{"hint", "3"}, {"objective", "2"}}, {})}))};
  cm->CheckChallenges();
  EXPECT_EQ(cm->challengeIndex, 0);
  EXPECT_FALSE(cm->challengeActive);
  cm->SetChallengeWinConditions(true);
  cm->CheckChallengeWinConditions("hint", 1);
  EXPECT_EQ(cm->Counter("hint"), 0);
  // Started: three hints complete nothing; the second objective completes the step.
  cm->challenges = {ev("challenge", "b", 0, 4, Json::array({Step({{"hint", "3"}, {"objective", "2"}}, {}), Step({{"gem", "1"}}, {})}))};
  for (int i = 0; i < 3; ++i) cm->CheckChallengeWinConditions("hint", 1);
  EXPECT_EQ(cm->Counter("hint"), 3);
  cm->CheckChallengeWinConditions("objective", 1);
  EXPECT_EQ(cm->lastCompleteChallenge, -1);
  cm->CheckChallengeWinConditions("objective", 1);
  EXPECT_EQ(cm->lastCompleteChallenge, 0);
  EXPECT_EQ(cm->Counter("hint"), 0);
  ASSERT_TRUE(Pump([&] { return ChallengeManager::challeng_level() == 1; }));
  // A remote condition naming a store key is never counted nor stored.
  cm->challenges = {ev("challenge", "c", 0, 4, Json::array({Step({{"coin", "1"}, {"../../prefs", "1"}}, {})}))};
  cm->CheckChallenges();
  cm->SetChallengeWinConditions(true);
  const int coins = GameManager::goldCoin.get();
  cm->CheckChallengeWinConditions("coin", 1000);
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  EXPECT_EQ(engine::Prefs::GetInt("../../prefs", -7), -7);
  // Gift-hall thresholds 10, 20, 30: 35 points reach level 2, 25 more reach the last level.
  cm->challenges = {ev("gift_hall", "g", -1, 4,
                       Json::array({Step({{"point", "10"}}, {}), Step({{"point", "20"}}, {}), Step({{"point", "30"}}, {})}))};
  cm->CheckChallenges();
  cm->CheckGiftHallCondition(35);
  EXPECT_EQ(ChallengeManager::gift_hall_level(), 2);
  cm->CheckGiftHallCondition(25);
  EXPECT_EQ(ChallengeManager::gift_hall_level(), 3);
  EXPECT_FALSE(cm->CheckGiftHallActive());
  cm->CheckGiftHallCondition(5);
  EXPECT_EQ(ChallengeManager::gh_point(), 65);
  // An ended entry of another type leaves a bought pass alone.
  cm->ActivateGiftHallVIP();
  cm->challenges.push_back(ev("tournament", "t", -5, -1));
  cm->CheckChallenges();
  EXPECT_EQ(ChallengeManager::gift_hall_VIP(), 1);
  EXPECT_EQ(cm->giftHullIndex, 0);
}

TEST_F(ChallengeTest, CountdownTexts) {
  const std::pair<long long, const char*> cases[] = {
      {93784, "1:02:03:04"}, {3725, "01:02:05"}, {0, "00:00:00"}, {86400, "1:00:00:00"}, {86399, "23:59:59"}, {-50, "00:00:00"}};
  for (auto& [s, text] : cases) EXPECT_EQ(competitions::CountdownText(s), text) << s;
}

TEST_F(ChallengeTest, AnEndedChallengeCountsDownFromZero) {
  BootEvents(30);
  auto* screen = cm->challengeUI;
  screen->challenge = {};
  screen->SetTimes(Day(-5), Day(-2));
  screen->SetChallengetimer();
  EXPECT_EQ(screen->endTime, 0);
}

// Cosmetics won on the ladder and in the gift hall become the player's own in the wardrobe:
// owned, worn by the character, kept in the stored cosmetics text across a restart. An index
// outside the catalogue grants nothing and the ladder goes on.
TEST_F(ChallengeTest, CosmeticRewardsAreOwnedAndWornInTheWardrobe) {
  const Json hall = Event("gift_hall", "gh2", Day(-1), Day(3),
                          Json::array({Step({{"point", "5"}}, {{"cosmetic", "5"}, {"coin", "5"}})}), "100");
  Serve(Json::array({Event("challenge", "c3", Day(-1), Day(3),
                           Json::array({Step({{"hint", "1"}}, {{"cosmetic", "4"}}), Step({{"hint", "1"}}, {{"cosmetic", "99"}}),
                                        Step({{"hint", "5"}}, {{"coin", "1"}})})),
                     hall}));
  BootEvents(45);
  auto* wardrobe = economy::CosmeticManager::instance;
  ASSERT_NE(wardrobe, nullptr);
  ASSERT_GT(wardrobe->cosmetics.size(), 5u);
  const auto& glasses = wardrobe->cosmetics[4];
  const auto& scarf = wardrobe->cosmetics[5];
  ASSERT_EQ(glasses.classType, "father");
  ASSERT_FALSE(glasses.isActive);
  auto owned = [&] {
    int n = 0;
    for (const auto& c : economy::CosmeticManager::instance->cosmetics) n += c.isActive ? 1 : 0;
    return n;
  };
  const int ownedBefore = owned();
  // The ladder's row shows the piece's own icon and no amount.
  auto* row = cm->challengeUI->chalenges.at(0);
  EXPECT_EQ(row->rewardIcons.at("cosmetic")->GetComponent<engine::ui::Sprite>()->spriteName(), glasses.iconName);
  EXPECT_TRUE(row->reward_lbl->text().empty());
  // The step is done: back on the main menu the piece is the player's and the character wears it.
  cm->CheckChallengeWinConditions("hint", 1);
  ASSERT_TRUE(Pump([&] { return ChallengeManager::challeng_level() == 1; }));
  EXPECT_TRUE(glasses.isActive);
  EXPECT_TRUE(glasses.isEquipped);
  economy::Character* father = economy::CharacterManager::instance->selectedCharacter;
  ASSERT_NE(father, nullptr);
  EXPECT_EQ(father->characterName, "father");
  ASSERT_NE(father->Piece(glasses.cosmeticName), nullptr);
  EXPECT_TRUE(father->Piece(glasses.cosmeticName)->cosmeticObj->activeSelf());
  EXPECT_EQ(owned(), ownedBefore + 1);
  // The next step's cosmetic is not in the catalogue.
  cm->CheckChallengeWinConditions("hint", 1);
  ASSERT_TRUE(Pump([&] { return ChallengeManager::challeng_level() == 2; }));
  EXPECT_EQ(owned(), ownedBefore + 1);
  // The gift hall's normal gift of its first level is the scarf.
  cm->CheckGiftHallCondition(5);
  ASSERT_EQ(ChallengeManager::gift_hall_level(), 1);
  auto& gift = Row(0)->normal.at("cosmetic");
  EXPECT_EQ(gift.button->gameObject().GetComponent<engine::ui::Sprite>()->spriteName(), scarf.iconName);
  Row(0)->CollectGift("cosmetic");
  ASSERT_TRUE(Pump([&] { return scarf.isActive; }));
  EXPECT_TRUE(scarf.isEquipped);
  EXPECT_TRUE(father->Piece(scarf.cosmeticName) && father->Piece(scarf.cosmeticName)->cosmeticObj->activeSelf());
  // Kept: the stored text lists both, and a new start has them owned and worn.
  const Json stored = Json::parse(engine::Prefs::GetString("cosmetics", "{}"));
  const auto activated = stored.at("activated").get<std::vector<int>>();
  EXPECT_NE(std::find(activated.begin(), activated.end(), 4), activated.end());
  EXPECT_NE(std::find(activated.begin(), activated.end(), 5), activated.end());
  Close();
  Open();
  BootEvents(45);
  wardrobe = economy::CosmeticManager::instance;
  ASSERT_NE(wardrobe, nullptr);
  EXPECT_TRUE(wardrobe->cosmetics[4].isActive && wardrobe->cosmetics[4].isEquipped);
  EXPECT_TRUE(wardrobe->cosmetics[5].isActive && wardrobe->cosmetics[5].isEquipped);
  EXPECT_EQ(owned(), ownedBefore + 2);
}

// The ladder, the hall, their waiting cards and the main menu's two buttons are readable.
TEST_F(ChallengeTest, TheLadderAndTheHallReadWell) {
  Serve(Json::array({Event("challenge", "c4", Day(-1), Day(3),
                           Json::array({Step({{"hint", "1"}}, {{"coin", "50"}}), Step({{"hint", "2"}}, {{"cosmetic", "1"}}),
                                        Step({{"e_win_game", "1"}}, {{"magic", "5"}})})),
                     kGiftHall}));
  BootEvents(45);
  auto* pm = ui->popupManager;
  ASSERT_TRUE(TapOn(ui->ChallengeBtn));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::challenge); }));
  engine::App::Advance(0.5);
  contrast::ExpectReadableUnder({pm->Entry(shell::PopupType::challenge)->popup, ui->ChallengeBtn, ui->giftHallBtn,
                                 ui->dailyCrosswordBtn});
  pm->CloseAll();
  ASSERT_TRUE(Pump([&] { return pm->count() == 0; }));
  ASSERT_TRUE(TapOn(ui->giftHallBtn));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::giftHall); }));
  engine::App::Advance(0.5);
  cm->uIGiftHall->CloseVIP();
  contrast::ExpectReadableUnder({pm->Entry(shell::PopupType::giftHall)->popup});
  cm->uIGiftHall->Open_Buy_VIP();
  engine::App::Advance(0.5);
  contrast::ExpectReadableUnder({cm->uIGiftHall->vipPanel});
}

// The competition screens in a real window, for a person to look at; runs only when
// WG_PLAY_SCREENSHOTS names a folder and a display is there.
TEST_F(ChallengeTest, OnScreen) {
  const char* folder = std::getenv("WG_PLAY_SCREENSHOTS");
  std::string why;
  if (!folder || !engine::render::WindowFrontEnd::CanOpenWindow(&why)) GTEST_SKIP() << "no screenshot folder or display";
  std::filesystem::create_symlink(std::filesystem::path(WG_RESOURCES_DIR) / "UI", dir.path / "res" / "UI");
  Serve(Json::array({Event("challenge", "c5", Day(-1), Day(3),
                           Json::array({Step({{"hint", "1"}}, {{"coin", "50"}}), Step({{"hint", "2"}}, {{"cosmetic", "4"}}),
                                        Step({{"e_win_game", "1"}}, {{"magic", "5"}}), Step({{"hint", "3"}}, {{"b_hint", "2"}}),
                                        Step({{"objective", "2"}}, {{"cosmetic", "2"}})})),
                     Event("gift_hall", "gh5", Day(-1), Day(3),
                           Json::array({Step({{"point", "5"}}, {{"coin", "20"}, {"magic", "7"}}),
                                        Step({{"point", "20"}}, {{"cosmetic", "5"}, {"coin", "40"}}),
                                        Step({{"point", "40"}}, {{"b_hint", "1"}, {"spin", "2"}}),
                                        Step({{"point", "60"}}, {{"magic", "10"}, {"cosmetic", "1"}}),
                                        Step({{"point", "90"}}, {{"coin", "100"}, {"m_hint", "2"}})}),
                           "100")}),
        Json::array({Json{{"id", "win_level"}, {"amount", 5}}}));
  auto seed = [&](const char* device, const char* exposed, int score) {
    auto p = backendStore->CreatePlayer(device);
    backendStore->SaveProfile(p.clientId, "{}", exposed, "", 0);
    backend::AddScoreNow(*backendStore, p.clientId, score);
  };
  seed("device-mina", R"({"name":"مینا","cosmetics":{"equipped":[[1,6,9]],"selected_char":1}})", 90);
  seed("device-dara", R"({"name":"دارا","cosmetics":{"equipped":[[0,2,3,5]],"selected_char":0}})", 60);
  seed("device-nima", R"({"name":"نیما","cosmetics":{"equipped":[[0,0]],"selected_char":0}})", 40);
  seed("device-tara", R"({"name":"تارا","cosmetics":{"equipped":[[1,7,8]],"selected_char":1}})", 25);
  backendStore->AddMessage(R"({"title":"خبر تازه","message":"جدول هفتگی آغاز شد","date":"2026-12-29","gift":"",)"
                           R"("uri":"https://example.org/news","clients":[]})");
  backendStore->AddMessage(R"({"title":"جام زمستان","message":"از فردا ثبت نام کنید و در جام زمستان با بازیکنان دیگر مسابقه بدهید؛ هر روز جدول تازه ای می آید و برندگان هفته سکه و جایزه های ویژه می گیرند پس آماده باشید","date":"2026-12-28","gift":"",)"
                           R"("uri":"","clients":[]})");
  backendStore->AddMessage(R"({"title":"هدیه","message":"یک کد هدیه","date":"2026-12-27","gift":"WINTER50",)"
                           R"("uri":"","clients":[]})");
  backendStore->AddEvent("e1", R"({"event_id":"e1","name":"جام زمستان","state":"در جریان","start":"2026-12-29",)"
                               R"("end":"2027-01-05","active":true,"data":{"fee":50,"description":"مسابقه هفتگی"}})");
  backendStore->AddEvent("e2", R"({"event_id":"e2","name":"جام بهار","state":"به زودی","start":"2027-03-20",)"
                               R"("end":"2027-03-27","active":false,"data":{"fee":80,"description":"به زودی"}})");
  auto window = std::make_unique<engine::render::WindowFrontEnd>();
  ASSERT_TRUE(window->Open(&why)) << why;
  engine::App::SetFrontEnd(std::move(window));
  BootEvents(45);
  QuickPanels();
  auto* pm = ui->popupManager;
  auto shot = [&](const std::string& name) {
    engine::App::Advance(0.8);
    EXPECT_TRUE(engine::App::Screenshot(std::string(folder) + "/competitions-" + name + ".png"));
  };
  auto closeAll = [&] {
    pm->CloseAll();
    ASSERT_TRUE(Pump([&] { return pm->count() == 0; }));
    engine::App::Advance(0.4);
  };
  RegisterName("سارا");
  shot("1a-registered");  // the notice over whatever the registration opened
  ASSERT_TRUE(Pump([&] { return lb->isDailyUpdated && lb->c_generate == 0 && lb->generatedBoard.size() >= 4; }));
  closeAll();
  ui->pager()->SwitchToPage({1, -1});
  engine::App::Advance(2.5);
  shot("1-leaderboard");
  ui->pager()->GoTOPage(0);
  ASSERT_TRUE(WaitReady());
  engine::App::Advance(1.0);
  closeAll();
  shot("0-main-menu");
  // The daily button without a connection.
  online = false;
  daily->UpdateCrosswordButtonUI(false);
  shot("0b-daily-button-offline");
  online = true;
  daily->UpdateCrosswordButtonUI(false);
  TapWhenOnTop(daily->crosswordBtn);
  ASSERT_TRUE(Pump([&] { return PanelOpen(); }));
  shot("2-daily-panel");
  ASSERT_TRUE(PlayFromPanel());
  engine::App::Advance(2.0);
  shot("2b-daily-panel-one-solved");
  closeAll();
  cm->CheckChallengeWinConditions("hint", 1);
  ASSERT_TRUE(Pump([&] { return ChallengeManager::challeng_level() == 1; }));
  engine::App::Advance(3);
  closeAll();
  ASSERT_TRUE(TapOn(ui->ChallengeBtn));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::challenge); }));
  shot("3-challenge");
  closeAll();
  cm->CheckGiftHallCondition(30);
  ASSERT_TRUE(TapOn(ui->giftHallBtn));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::giftHall); }));
  engine::App::Advance(3);
  cm->uIGiftHall->CloseVIP();
  shot("4-gift-hall");
  cm->uIGiftHall->Open_Buy_VIP();
  shot("4b-gift-hall-vip");
  closeAll();
  testing_frames::Tap(ui->rightPanel->gameObject().Find("Messages"));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::message) && competitions::MessageManager::instance->generatedMessages.size() == 3; }));
  shot("5-inbox");
  testing_frames::Tap(pm->Entry(shell::PopupType::message)->popup->Find("Card/Tabs/PrivateTab"));
  shot("5b-inbox-private-empty");
  closeAll();
  testing_frames::Tap(ui->rightPanel->gameObject().Find("Events"));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::events) && competitions::EventManager::instance->generatedEvents.size() == 2; }));
  shot("6-events");
  // Joining counts the player on the row.
  auto* firstEvent = competitions::EventManager::instance->generatedEvents[0];
  testing_frames::Tap(firstEvent->startEventPanel->Find("Join"));
  ASSERT_TRUE(Pump([&] { return firstEvent->playersCountLbl->text() == "1"; }, 8000));
  shot("6b-events-joined");
}

// What the screens give back for a won step or gift, as the player meets it: a reward pops in
// over the ladder, a magic gift of the hall is heard (its clip reaches the sound backend), and
// the invite step opens the invite card with its progress.
TEST_F(ChallengeTest, WonRewardsPopInMagicGiftsAreHeardAndTheInviteStepSharesTheInvite) {
  Serve(Json::array({Event("challenge", "c6", Day(-1), Day(3),
                           Json::array({Step({{"hint", "1"}}, {{"b_hint", "2"}}), Step({{"invite_friend", "1"}}, {{"coin", "10"}})})),
                     Event("gift_hall", "gh6", Day(-1), Day(3),
                           Json::array({Step({{"point", "5"}}, {{"magic", "7"}, {"coin", "20"}}),
                                        Step({{"point", "50"}}, {{"coin", "30"}, {"b_hint", "1"}})}),
                           "100")}));
  BootEvents(45);
  auto* pm = ui->popupManager;
  // The step's reward pops in: it grows from small to its size.
  auto* screen = cm->challengeUI;
  engine::GameObject* won = screen->rewardIcons.at("b_hint")->parent();
  float smallest = 1;
  cm->CheckChallengeWinConditions("hint", 1);
  ASSERT_TRUE(Pump([&] {
    if (screen->rewardIcons.at("b_hint")->activeInHierarchy()) smallest = std::min(smallest, won->localScale().x);
    return ChallengeManager::challeng_level() == 1 && screen->rewardIcons.at("b_hint")->activeInHierarchy();
  }));
  engine::App::Step();
  smallest = std::min(smallest, won->localScale().x);
  EXPECT_LT(smallest, 0.8f) << "the reward did not pop in";
  engine::App::Advance(1.0);
  EXPECT_FLOAT_EQ(won->localScale().x, 1.0f);
  // The invite step: its button closes the ladder and opens the free-coin page's invite card,
  // whose progress shows the invites made so far.
  pm->CloseAll();
  ASSERT_TRUE(Pump([&] { return pm->count() == 0; }));
  auto* freeCoin = economy::FreeCoin::instance;
  ASSERT_NE(freeCoin, nullptr);
  ASSERT_GE(freeCoin->inviteCheckBoxes.size(), 2u);
  GameManager::invite_level = 2;
  for (auto* box : freeCoin->inviteCheckBoxes) box->gameObject().SetActive(false);
  ASSERT_TRUE(TapOn(ui->ChallengeBtn));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::challenge); }));
  engine::App::Advance(0.5);
  TapWhenOnTop(&screen->startChallenge_btn->gameObject());
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::inviteCodeSeason); }));
  EXPECT_FALSE(pm->IsOpen(shell::PopupType::challenge));
  EXPECT_FALSE(pm->IsOpen(shell::PopupType::freeCoin));
  for (size_t i = 0; i < freeCoin->inviteCheckBoxes.size(); ++i)
    EXPECT_EQ(freeCoin->inviteCheckBoxes[i]->gameObject().activeSelf(), i < 2) << i;
  pm->CloseAll();
  ASSERT_TRUE(Pump([&] { return pm->count() == 0; }));
  // A magic gift of the hall sounds: its clip is started on the sound backend.
  core::AudioManager* audio = gm->audioManager;
  ASSERT_TRUE(audio && audio->soundEffects_AS && audio->coinBoardApear);
  auto* sound = dynamic_cast<engine::audio::SilentAudioBackend*>(&audio->soundEffects_AS->backend());
  ASSERT_NE(sound, nullptr) << "headless, the scene plays on the silent backend";
  cm->CheckGiftHallCondition(5);
  ASSERT_TRUE(TapOn(ui->giftHallBtn));
  ASSERT_TRUE(Pump([&] { return pm->IsOpen(shell::PopupType::giftHall); }));
  cm->uIGiftHall->CloseVIP();
  engine::App::Advance(0.5);
  const int magic = GameManager::magic.get();
  sound->ClearCalls();
  auto* magicGift = &Row(0)->normal.at("magic").button->gameObject();
  ASSERT_TRUE(Pump([&] { return Row(0)->normal.at("magic").button->isEnabled(); }, 5000));
  TapWhenOnTop(magicGift);
  ASSERT_TRUE(Pump([&] { return GameManager::magic.get() == magic + 7; }));
  engine::App::Advance(0.2);
  bool heard = false;
  for (const auto& call : sound->Calls())
    heard = heard || (call.kind == engine::audio::SilentAudioBackend::Call::Kind::Start &&
                      call.voice != engine::audio::kNoVoice && call.clip == audio->coinBoardApear->name);
  EXPECT_TRUE(heard) << "the magic gift's clip never reached the backend";
}
