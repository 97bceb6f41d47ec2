// The leaderboards through the real game scene and the local backend, and their records.
#include "CompetitionsFixture.h"
#include "Contrast.h"
#include "competitions/CompetitionTexts.h"
#include "competitions/LeaderboardRecords.h"
#include "core/PlayerData.h"
#include "economy/CharacterManager.h"
#include "economy/CosmeticManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/TweenScale.h"
#include "shell/UITab.h"
#include "engine/text/Shaper.h"

using competitions::BoardReply;
using core::GameManager;

TEST_F(CompetitionsTest, APrizeOfAFinishedDayIsShownAndCollected) {
  UseLocalBackend();
  Boot();
  RegisterName("Nima");
  // A score goes up with the profile; the day ends on the backend.
  GameManager::score_online += 70;
  bool uploaded = false;
  gm->SaveOnline([&] { uploaded = true; });
  ASSERT_TRUE(Pump([&] { return uploaded; }));
  backend::AdvanceClock(*backendStore, 86400);
  lb->force = true;
  const int coins = GameManager::goldCoin.get();
  ui->pager()->SwitchToPage({1, -1});
  ASSERT_TRUE(Pump([&] { return lb->isDailyUpdated && lb->c_generate == 0 && !lb->dailyGeneratedBoard.client_rewards.empty(); }));
  const auto& prize = lb->dailyGeneratedBoard.client_rewards[0];
  EXPECT_EQ(prize.place, 1);
  EXPECT_EQ(prize.reward, 500);
  EXPECT_EQ(lb->dailyGeneratedBoard.pos, -1);  // nothing scored yet in the new day
  EXPECT_EQ(lb->userleaderBoardItem->playerRankLbl->text(), "0");
  EXPECT_TRUE(lb->userleaderBoardItem->normalRankIcon->activeSelf());
  // The prize list opens with its receive button.
  ASSERT_TRUE(Pump([&] { return lb->clientRewardPanel->gameObject().activeInHierarchy(); }));
  EXPECT_EQ(lb->receiveBtnLbl->text(), engine::text::Shape(competitions::texts::kReceive));
  EXPECT_EQ(lb->clientRewardItemsParent->gameObject().childCount(), 1);
  EXPECT_FALSE(lb->clientEmptyRewardsNotice->activeSelf());
  engine::App::Advance(0.5);
  // (the daily crossword that registration started waits behind its own notice)
  ui->popupManager->CloseAll();
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  testing_frames::Tap(lb->receiveBtnLbl->gameObject().parent());
  ASSERT_TRUE(Pump([&] { return GameManager::goldCoin.get() == coins + 500; }));
  EXPECT_EQ(GameManager::source_leaderboard_coin.get(), 500);
  EXPECT_TRUE(lb->currentleaderboard->client_rewards.empty());
  // Collected once: the backend has nothing more.
  lb->force = true;
  lb->Leaderboard("daily");
  ASSERT_TRUE(Pump([&] { return lb->isUpdated; }));
  EXPECT_TRUE(lb->dailyGeneratedBoard.client_rewards.empty());
}

TEST_F(CompetitionsTest, TabsFetchOncePerPeriodAndAFailedEndOfPeriodFetchEndsTheWait) {
  UseLocalBackend();
  Boot();
  RegisterName("Dara");
  ASSERT_TRUE(Pump([&] { return lb->isDailyUpdated && lb->isUpdated; }));
  const int fetches = lb->fetches;
  ui->pager()->SwitchToPage({1, -1});
  ASSERT_TRUE(Pump([&] { return lb->currentBoard == "daily"; }));
  engine::App::Advance(0.5);
  testing_frames::Tap(&lb->tabs->tabs[1].tab->gameObject());  // the weekly tab
  ASSERT_TRUE(Pump([&] { return lb->isWeeklyUpdated && lb->isUpdated; }));
  EXPECT_EQ(lb->fetches, fetches + 1);
  lb->Leaderboard("weekly");  // the same board again: nothing
  lb->Leaderboard("daily");   // another one, fetched already: the cached board
  EXPECT_EQ(lb->fetches, fetches + 1);
  EXPECT_EQ(lb->currentBoard, "daily");
  // The countdown reaches the end of the period while the backend is gone: the wait for the
  // result ends with the failed fetch and the page stays usable.
  backendServer->Stop();
  lb->dailyGeneratedBoard.seconds = 2;
  lb->c_timer = lb->StartRoutine(lb->Timer([this] { lb->StartRoutine(lb->TournomentResult()); }));
  ASSERT_TRUE(Pump([&] { return lb->fetchFailed; }));
  engine::App::Advance(1);
  EXPECT_FALSE(lb->lockBg->activeSelf());
  EXPECT_FALSE(lb->isUpdated);
}

TEST(LeaderboardRecords, RepliesAreReadMemberByMember) {
  BoardReply r;
  std::string error;
  const std::string good = R"({"deposit_data":{"deposits":1650},"board":[{"score":90,"data":{"name":"Ava"}},
      {"score":"40","data":""},{"score":10,"data":null}],"client_rewards":[{"reward":"250","place":1,"date":"2024-01-20","note":"daily"}],
      "reward_list":[500,300],"client":{"scores":[{"daily":120},{"weekly":400}],"data":{"name":"Me"}},
      "timeout":0,"pos":3,"expire":3600})";
  ASSERT_TRUE(BoardReply::Parse(good, r, error)) << error;
  EXPECT_EQ(r.deposits, "1650");
  ASSERT_EQ(r.items.size(), 3u);
  EXPECT_EQ(r.items[1].score, 40);
  EXPECT_EQ(r.items[1].data, "{}");
  EXPECT_EQ(r.items[2].data, "{}");
  EXPECT_EQ(r.clientRewards[0].reward, 250);
  EXPECT_EQ(r.client.GetScore("daily"), 120);
  EXPECT_EQ(r.client.GetScore("weekly"), 400);
  EXPECT_EQ(r.client.GetScore("monthly"), 0);
  EXPECT_EQ(r.timeout, 10);
  EXPECT_EQ(r.pos, 3);
  EXPECT_EQ(r.expire, 3600);
  // A reply without one of the members does not apply, whichever it is.
  for (const char* member : {"deposit_data", "board", "client_rewards", "reward_list", "client", "timeout", "pos", "expire"}) {
    auto doc = engine::Json::parse(good);
    doc.erase(member);
    BoardReply untouched;
    untouched.pos = 77;
    EXPECT_FALSE(BoardReply::Parse(doc.dump(), untouched, error)) << member;
    EXPECT_EQ(untouched.pos, 77) << member;
  }
  EXPECT_FALSE(BoardReply::Parse("not json", r, error));
  // A row whose score no board can hold is set aside; the board still shows the others.
  auto big = engine::Json::parse(good);
  big["board"][0]["score"] = 9223372036854775807LL;
  big["board"][1]["score"] = "2147483648";
  ASSERT_TRUE(BoardReply::Parse(big.dump(), r, error)) << error;
  ASSERT_EQ(r.items.size(), 1u);
  EXPECT_EQ(r.items[0].score, 10);
}

// The notices the shipped game schedules say what they announce: the lock's end is no last-hours
// reminder, the reminder names the three hours it comes before the close, and the board's own
// notice has words.
TEST_F(CompetitionsTest, TheShippedNoticesSayWhatTheyAnnounce) {
  Boot();
  auto* tm = gm->timeManager;
  tm->RemoveTimer("ScoreBlocker");
  daily->CreateScoreBlockerTimer(core::DateTime{2024, 1, 20, 0, 0, 10, 0});
  auto lock = tm->Find("ScoreBlocker");
  ASSERT_TRUE(lock);
  engine::Prefs::SetString("name", "Sara");
  lb->dailyGeneratedBoard.pos = 0;
  lb->dailyGeneratedBoard.seconds = 36000;
  daily->DailyCrosswordLastHourNotif();
  auto reminder = tm->Find("NotifTimer");
  ASSERT_TRUE(reminder);
  ASSERT_TRUE(lock->notifTitle && lock->notifMsg && reminder->notifTitle && reminder->notifMsg);
  EXPECT_NE(*lock->notifTitle, *reminder->notifTitle);
  EXPECT_NE(*lock->notifMsg, *reminder->notifMsg);
  EXPECT_NE(reminder->notifTitle->find("سه ساعت"), std::string::npos) << *reminder->notifTitle;
  EXPECT_EQ(reminder->notifMsg->find("یک ساعت"), std::string::npos) << *reminder->notifMsg;
  // The board's last hour schedules its notice with a title and a text.
  lb->currentleaderboard = &lb->dailyGeneratedBoard;
  lb->dailyGeneratedBoard.seconds = lb->timeRunningOutPush - 10;
  lb->StartRoutine(lb->Timer({}));
  engine::App::Advance(1.5);
  auto running = tm->Find("LeaderBoardRunningOut");
  ASSERT_TRUE(running);
  ASSERT_TRUE(running->notifTitle && running->notifMsg);
  EXPECT_FALSE(running->notifTitle->empty());
  EXPECT_FALSE(running->notifMsg->empty());
}

TEST(LeaderboardRecords, CountdownText) {
  EXPECT_EQ(competitions::CountdownText(86400 + 3600 + 61), std::string("1") + competitions::texts::kDays + "01:01:01");
  EXPECT_EQ(competitions::CountdownText(59), "00:00:59");
  EXPECT_EQ(competitions::CountdownText(86400), std::string("1") + competitions::texts::kDays + "00:00:00");
  EXPECT_EQ(competitions::CountdownText(-5), "00:00:00");
}

// Other players' rows wear what they uploaded: the avatar of their chosen character, dressed in
// the catalogue's pieces; indices outside the catalogue are skipped.
TEST_F(CompetitionsTest, BoardRowsShowOtherPlayersDressedAvatars) {
  UseLocalBackend();
  auto seed = [&](const char* device, const char* exposed, int score) {
    auto p = backendStore->CreatePlayer(device);
    backendStore->SaveProfile(p.clientId, "{}", exposed, "", 0);
    backend::AddScoreNow(*backendStore, p.clientId, score);
  };
  seed("device-mina", R"({"name":"Mina","cosmetics":{"equipped":[[1,6,9,999]],"selected_char":1}})", 90);
  seed("device-dara", R"({"name":"Dara","cosmetics":{"equipped":[[0,2,-3]],"selected_char":0}})", 40);
  seed("device-nima", R"({"name":"Nima","cosmetics":"not a cosmetics text"})", 10);
  Boot();
  engine::GameObject* page = ui->mainMenuPanel->Find("Pager/Strip/LeaderboardPage");
  ui->pager()->SwitchToPage({1, -1});
  ASSERT_TRUE(Pump([&] { return lb->registerPanel->activeInHierarchy() && lb->registerPanel->GetComponent<engine::ui::Widget>()->alpha() == 1; }));
  contrast::ExpectReadableUnder({page});  // the registration card
  RegisterName("Sara");
  ASSERT_TRUE(Pump([&] { return lb->isDailyUpdated && lb->c_generate == 0 && lb->generatedBoard.size() >= 3; }));
  const auto& characters = economy::CharacterManager::instance->characters;
  ASSERT_EQ(characters.size(), 2u);
  auto worn = [](competitions::LB_Characeter* a) {
    std::vector<std::string> names;
    for (const auto& p : a->ownedParts)
      if (p.cosmeticObj && p.cosmeticObj->activeSelf()) names.push_back(p.cosmeticName);
    return names;
  };
  const auto& catalogue = economy::CosmeticManager::instance->cosmetics;
  struct Row {
    std::string name;
    int shown;  // the avatar shown, -1 for none
    std::vector<std::string> wears;
  };
  const Row rows[] = {{"Mina", 1, {catalogue[6].cosmeticName, catalogue[9].cosmeticName}},
                      {"Dara", 0, {catalogue[2].cosmeticName}},
                      {"Nima", -1, {}}};
  for (size_t r = 0; r < 3; ++r) {
    auto* item = lb->generatedBoard[r]->items[0];
    EXPECT_EQ(item->playerNameLbl->text(), engine::text::Shape(rows[r].name)) << r;
    ASSERT_EQ(item->LB_characeter.size(), characters.size());
    for (int c = 0; c < 2; ++c) {
      auto* avatar = item->LB_characeter[static_cast<size_t>(c)];
      EXPECT_EQ(avatar->gameObject().activeSelf(), c == rows[r].shown) << rows[r].name << " avatar " << c;
      if (c == rows[r].shown) EXPECT_EQ(worn(avatar), rows[r].wears) << rows[r].name;
    }
  }
  // A piece sits in its slot of the avatar, drawn like the wardrobe's piece.
  auto* mina = lb->generatedBoard[0]->items[0]->LB_characeter[1];
  EXPECT_EQ(mina->ownedParts[0].cosmeticObj->parent()->name(), "Slot_" + catalogue[6].type);
  // Once the rows are in, every text of the page stands out (rows, prizes, countdown, pool).
  ASSERT_TRUE(Pump([&] { return lb->generatedBoard[2]->items[0]->gameObject().activeSelf() && !lb->timerLbl->text().empty(); }));
  contrast::ExpectReadableUnder({page});
}
