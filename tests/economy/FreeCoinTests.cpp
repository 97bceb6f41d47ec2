// The free-coin page, invite sharing and the invite rewards, in the real game scene; the
// referral and the invite code go to the local backend.
#include <ctime>
#include <fstream>
#include <sstream>

#include "EconomyFixture.h"
#include "economy/EconomyTexts.h"
#include "economy/FreeCoin.h"
#include "economy/InviteRewards.h"
#include "core/PlayerData.h"
#include "engine/core/DataDir.h"
#include "engine/core/SecureStore.h"
#include "engine/ui/Sprite.h"
#include "puzzle/WordPuzzleManager.h"
#include "shell/Startup.h"
#include "shell/UrlOpener.h"

using core::GameManager;
using economy::FreeCoin;
using economy::GiftsScr;
using economy::InviteRewards;
using engine::GameObject;
using shell::PopupType;

namespace {
// The lookup goes through the popup's entry on the stack, so the menu must be up before the first
// call. A name that isn't on the card is caught by Press, whose first assertion rejects a null
// object.
engine::GameObject* PageRow(const char* name) { return EconomyTest::Card(PopupType::freeCoin)->Find(name); }
// Binary mode keeps the bytes as they were written, so they can be compared with the text
// constants. A file that can't be opened gives an empty string, and the caller's search then fails
// as an ordinary expectation.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

TEST_F(EconomyTest, SocialRewardsPayOnceEachAndTheButtonsStillOpenTheirPages) {
  SeedProfile(30);
  StartToMenu();
  // Taken from the loaded gift and not written as a number, so the checks below follow the table
  // when its amount changes.
  const int reward = GiftsScr::instance->suportUsGift.amount;
  struct Case {
    const char* row;
    const char* flag;
    const char* counter;
    // The quotes belong to the fragment: they make the search match the whole quoted value and not
    // a longer word that contains it. The rate row is logged under "Rate", not under its row name.
    const char* itemId;
  } cases[] = {{"Instagram", "instagarmCheck", "source_instagram_coin", "\"Instagram\""},
               {"Telegram", "telegramCheck", "source_telegram_coin", "\"Telegram\""},
               {"RateUs", "rateUsCheck", "source_rate_coin", "\"Rate\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Press(shell::UIManager::instance->freeCoinBtn);
    engine::App::Advance(0.5);
    ASSERT_TRUE(IsOpen(PopupType::freeCoin));
    engine::ui::Label* amount = Card(PopupType::freeCoin)->Find(std::string(c.row) + "Amount")->GetComponent<engine::ui::Label>();
    EXPECT_EQ(amount->text(), "+ " + std::to_string(reward));
    // Read again for each row, because the rows share one profile: the third row starts with two
    // rewards already paid.
    const int coins = GameManager::goldCoin.get();
    const size_t opens = opened.size();
    Press(PageRow(c.row));
    engine::App::Advance(0.5);
    EXPECT_FALSE(IsOpen(PopupType::freeCoin));  // the page closes on the first press
    EXPECT_EQ(GameManager::goldCoin.get(), coins + reward);
    EXPECT_EQ(engine::Prefs::GetInt(c.flag, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(c.counter, 0), reward);
    // The label was found before the press and is read after the page has closed, so the check
    // relies on the card outliving its closing.
    EXPECT_EQ(amount->text(), "+ 0");
    EXPECT_EQ(opened.size(), opens + 1);
    // Again: the page opens its target, pays nothing.
    Press(shell::UIManager::instance->freeCoinBtn);
    engine::App::Advance(0.5);
    Press(PageRow(c.row));
    engine::App::Advance(0.5);
    // Still measured from the balance before the first press, so a second payment would show up as
    // two rewards.
    EXPECT_EQ(GameManager::goldCoin.get(), coins + reward);
    EXPECT_EQ(opened.size(), opens + 2);
    // Two presses leave one resource line: it belongs to the payment, not to the opening of the
    // target.
    EXPECT_EQ(AnalyticsCount({"\"resource\"", c.itemId}), 1);
    // Empties the stack so that the next row starts from the menu with no popup left over.
    Stack()->CloseAll();
    engine::App::Advance(0.5);
  }
  ASSERT_FALSE(opened.empty());
  // The first record comes from the Instagram row, because the cases run in table order.
  EXPECT_NE(opened.front().back().find("instagram.com"), std::string::npos);
}

TEST_F(EconomyTest, ThePagesVideoButtonPaysTheVideoRewardAndGreysAtTheLimit) {
  SeedProfile(30);
  // Leaves room for one more video: a single press below is enough to reach the limit and grey the
  // button.
  engine::Prefs::SetInt("showAdCount", 4);
  StartToMenu();
  online = true;
  const int coins = GameManager::goldCoin.get();
  auto* ui = shell::UIManager::instance;
  Press(ui->freeCoinBtn);
  engine::App::Advance(0.5);
  EXPECT_EQ(Card(PopupType::freeCoin)->Find("VideoAmount")->GetComponent<engine::ui::Label>()->text(),
            "+ " + std::to_string(GiftsScr::instance->adsGift.amount));
  Press(PageRow("Video"));
  engine::App::Advance(1);
  EXPECT_EQ(GameManager::goldCoin.get(), coins + GiftsScr::instance->adsGift.amount);
  EXPECT_EQ(ui->adsBtnsprite->color().r, ui->disableAdsColor.r);  // the limit is reached: greyed
  EXPECT_TRUE(ui->freeCoinLbl_Obj->activeSelf());
  // The video closed the page. Shown again, it stays grey and counts the limit down in place
  // of the amount.
  Stack()->CloseAll();
  engine::App::Advance(1);
  Press(ui->freeCoinBtn);
  engine::App::Advance(1.5);
  EXPECT_EQ(ui->adsBtnsprite->color().r, ui->disableAdsColor.r);
  GameObject* countdown = Card(PopupType::freeCoin)->Find("VideoLimit");
  ASSERT_NE(countdown, nullptr);
  // The countdown must be visible together with all its parents, while for the amount its own
  // switch being off is enough to hide it.
  EXPECT_TRUE(countdown->activeInHierarchy());
  EXPECT_FALSE(Card(PopupType::freeCoin)->Find("VideoAmount")->activeSelf());
  // Has to be checked apart from the equality below, which two empty labels would also satisfy.
  EXPECT_NE(ui->freeCoinLbl->text(), "");
  EXPECT_EQ(countdown->GetComponent<engine::ui::Label>()->text(), ui->freeCoinLbl->text());
}

TEST_F(EconomyTest, SharingAnInviteWritesTheTextWithTheReferralLinkAndTheCode) {
  UseLocalBackend();
  SeedProfile(30);
  StartToMenu();
  // The code arrives from the backend some time after the menu is up. The wait also protects the
  // search for the code in the shared text: an empty string is found in any text, so that check
  // would pass without a code.
  ASSERT_TRUE(PumpUntil([] { return !engine::Prefs::GetString("invitecode", "").empty(); }));
  const std::string code = engine::Prefs::GetString("invitecode", "");
  Press(shell::UIManager::instance->freeCoinBtn);
  engine::App::Advance(0.5);
  Press(PageRow("Invite"));
  engine::App::Advance(0.5);
  ASSERT_TRUE(IsOpen(PopupType::inviteCodeSeason));
  EXPECT_EQ(Card(PopupType::inviteCodeSeason)->Find("Code")->GetComponent<engine::ui::Label>()->text(), code);
  // Index 4 is the fifth and last invite tier, whose default amount is 3000.
  EXPECT_EQ(GiftsScr::instance->invite_season[4]->text(), "3000");
  Press(Card(PopupType::inviteCodeSeason)->Find("Share"));
  EXPECT_TRUE(IsOpen(PopupType::inviteCallBack));
  const std::string shared = ReadFile(engine::DataDir::PathOf("shared_text.txt"));
  // A backward search starting at position 0 can match only there, so the result is 0 exactly when
  // the text begins with this constant.
  EXPECT_EQ(shared.rfind(economy::texts::kShareOther, 0), 0u);
  EXPECT_NE(shared.find("referral/"), std::string::npos);
  EXPECT_NE(shared.find(engine::Prefs::GetString("client_id", "")), std::string::npos);
  EXPECT_NE(shared.find(economy::texts::kShareMiddle), std::string::npos);
  EXPECT_NE(shared.find(code), std::string::npos);
  EXPECT_EQ(AnalyticsCount({"\"design\"", "\"InviteFreeCoin\""}), 1);
  // From the story book: the book's text and its own popup.
  FreeCoin::instance->ShareInviteCode(2);
  EXPECT_TRUE(IsOpen(PopupType::inviteCodeBook));
  EXPECT_EQ(FreeCoin::instance->GetShareText().rfind(economy::texts::kShareBook, 0), 0u);
  // Argument 1 must bring back the general opening after the book's, so the text chosen by one
  // call can't stick to the next.
  FreeCoin::instance->ShareInviteCode(1);
  EXPECT_EQ(FreeCoin::instance->GetShareText().rfind(economy::texts::kShareOther, 0), 0u);
  EXPECT_EQ(AnalyticsCount({"\"InviteEndSeason30\""}), 1);
  // Offline: the no-connection notice and nothing else.
  Stack()->CloseAll();
  online = false;
  FreeCoin::instance->ShareInviteCode(2);
  // The earlier call with argument 2 had opened this same popup. Without emptying the stack first,
  // the old one would still be found here.
  EXPECT_FALSE(IsOpen(PopupType::inviteCodeBook));
  EXPECT_TRUE(IsOpen(PopupType::ads));
}

TEST_F(EconomyTest, ADeviceThatCameThroughAReferralLinkIsPaidTheInvitedReward) {
  UseLocalBackend();
  backend::Player inviter = backendStore->CreatePlayer("inviter-device");
  // The click has to be on record before the game starts, under the loopback address the game
  // itself calls from, so that its first login can be matched to this inviter.
  backendStore->RecordReferralClick("127.0.0.1", inviter.clientId, static_cast<std::int64_t>(std::time(nullptr)));
  SeedProfile(5);
  // SeedProfile has just written this key, so the deletion must come after it.
  engine::Prefs::DeleteKey("showNewFeaturePopup");  // the first run
  StartToMenu();
  const int coins = GameManager::goldCoin.get();
  const int reward = GiftsScr::instance->invitedGift.amount;
  // The key is filled in again once the first-run steps are over, which makes it the signal that
  // the reward can be checked. The longer limit leaves time for the backend's answers.
  ASSERT_TRUE(PumpUntil([] { return !shell::UIManager::showNewFeaturePopup().empty(); }, std::chrono::milliseconds(15000)));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + reward);
  EXPECT_EQ(GameManager::source_invited_coin.get(), reward);
  EXPECT_EQ(AnalyticsCount({"\"IP_Invite\""}), 1);
  EXPECT_EQ(AnalyticsCount({"\"Invited\"", "\"source\""}), 1);
  // On the backend the friend stays pending until the inviter logs in, which the second half of
  // the test does.
  EXPECT_EQ(backendStore->PlayerById(inviter.clientId)->invitedPending, 1);
  // The inviter's next login reports the friend, whose tier reward then shows.
  Close();
  Open();
  // Turns the same installation into the inviter's device. The wipe must come before the seeding
  // and the client id, and all of it before the start, so that the login is made as the inviter.
  // The token lives in a separate store and is overwritten there.
  engine::Prefs::DeleteAll();
  SeedProfile(30);
  engine::Prefs::SetString("client_id", inviter.clientId);
  engine::SecureStore::Write(core::PlayerData::kTokenKey, inviter.token);
  StartToMenu();
  ASSERT_TRUE(PumpUntil([] { return IsOpen(PopupType::invitedReward); }, std::chrono::milliseconds(15000)));
  // One friend reaches the first tier, which needs 1, but not the second, which needs 3, so only
  // the first amount waits.
  EXPECT_EQ(GameManager::invite_friend_count.get(), 1);
  EXPECT_EQ(GameManager::reward_for_invite.get(), GiftsScr::instance->inviteGift[0].amount);
}

TEST_F(EconomyTest, InvitedFriendsCountOnceAndUncollectedTierCoinsSurviveLaterStarts) {
  SeedProfile(30);
  engine::Prefs::SetInt("invited", 4);  // reported by the last login
  StartToMenu();
  engine::App::Advance(3);
  ASSERT_TRUE(IsOpen(PopupType::invitedReward));
  EXPECT_EQ(GameManager::invite_friend_count.get(), 4);
  // The tiers need 1, 3, 5, 10 and 20 friends. Four friends pass the first two, so the level is 2
  // and 200 + 500 = 700 coins wait.
  EXPECT_EQ(GameManager::invite_level.get(), 2);
  EXPECT_EQ(GameManager::reward_for_invite.get(), 700);  // tiers 1 and 2 with the default amounts
  EXPECT_EQ(InviteRewards::instance->inviteRewardCostLbl->text(), "700");
  EXPECT_EQ(InviteRewards::instance->inviteCountLbl->text(), "4");
  // Not collected; an offline start finds the same report: nothing counted twice, nothing lost.
  Close();
  Open();
  StartToMenu();
  engine::App::Advance(3);
  EXPECT_EQ(GameManager::invite_friend_count.get(), 4);
  EXPECT_EQ(GameManager::reward_for_invite.get(), 700);
  EXPECT_TRUE(IsOpen(PopupType::invitedReward));
  // A new friend reaching tier 3 adds to what waits.
  Close();
  Open();
  engine::Prefs::SetInt("invited", 1);
  StartToMenu();
  engine::App::Advance(3);
  // The report holds new friends, not a total: 4 + 1 = 5. That reaches tier 3, whose 700 coins
  // join the 700 still waiting, which makes 1400.
  EXPECT_EQ(GameManager::invite_friend_count.get(), 5);
  EXPECT_EQ(GameManager::reward_for_invite.get(), 1400);
  const int coins = GameManager::goldCoin.get();
  Press(Card(PopupType::invitedReward)->Find("Take"));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 1400);
  // Collecting must also clear the waiting sum, or a later start could offer the same coins again.
  EXPECT_EQ(GameManager::reward_for_invite.get(), 0);
  // A start with friends that reach no new tier opens nothing.
  Close();
  Open();
  engine::Prefs::SetInt("invited", 2);
  StartToMenu();
  engine::App::Advance(3);
  // 5 + 2 = 7 friends, still short of the 10 that tier 4 needs.
  EXPECT_EQ(GameManager::invite_friend_count.get(), 7);
  EXPECT_FALSE(IsOpen(PopupType::invitedReward));
}

TEST_F(EconomyTest, TheTierBarGrowsWithThePaidTiers) {
  SeedProfile(30);
  StartToMenu();
  struct Case {
    // Five tiers leave four gaps, so a bar of 400 grows by 100 for each tier after the first:
    // level 3 gives (3 - 1) * 100 = 200. Level 0 falls one step below zero and gives -100.
    int level, width;
  } cases[] = {{0, -100}, {1, 0}, {3, 200}, {5, 400}};
  // With no bar sprite and five null boxes the function must skip the drawing and still return the
  // width, so the arithmetic is tested without the page.
  std::vector<engine::ui::Sprite*> boxes(5, nullptr);
  for (const Case& c : cases) {
    engine::Prefs::SetInt("invite_level", c.level);
    EXPECT_EQ(economy::SetInviteProgressbaar(nullptr, 400, boxes), c.width) << c.level;
  }
  engine::Prefs::SetInt("invite_level", 3);
  FreeCoin::instance->SetInviteProgressbar();
  EXPECT_EQ(FreeCoin::instance->inviteProgressbaar->width(), 200);
  // The boxes count from 0: index 2 is tier 3, already paid, and index 3 is tier 4.
  EXPECT_TRUE(FreeCoin::instance->inviteCheckBoxes[2]->gameObject().activeSelf());
  EXPECT_FALSE(FreeCoin::instance->inviteCheckBoxes[3]->gameObject().activeSelf());
}

TEST_F(EconomyTest, AFirstRunOfflineGoesStraightIntoTheFirstLevel) {
  engine::Prefs::DeleteKey("showNewFeaturePopup");
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  // Nothing is pressed here: the game must leave the menu by itself. No finished level was seeded,
  // so it lands on level 1.
  EXPECT_TRUE(testing_frames::RunUntil(
      [] { return shell::UIManager::instance->currentState == shell::UIState::InGame; }, 6));
  EXPECT_EQ(GameManager::instance->wordPuzzleManager->currentLevel->levelNumber, 1);
}

namespace {
// Installed for one test, taken out however the test ends.
struct RecordingOpener : shell::UrlOpener {
  std::vector<std::string> asked;
  // The opener is shared by the whole program and points at this object, so the destructor has to
  // clear it before the object goes away, also when a failed assertion leaves the test early.
  RecordingOpener() { shell::UrlOpener::SetCurrent(this); }
  ~RecordingOpener() override { shell::UrlOpener::SetCurrent(nullptr); }
  bool Open(const std::string& url) override {
    // Recorded before the answer is worked out, so a link that is then refused still appears in
    // the list.
    asked.push_back(url);
    return IsWebAddress(url);
  }
};
}  // namespace

TEST_F(EconomyTest, OnIosTheSocialButtonsOpenLinksAndStillPayOnce) {
  RecordingOpener opener;
  // Set before the start, so everything from start-up on sees this platform.
  shell::Startup::platform = shell::Startup::Platform::iOS;
  SeedProfile(30);
  StartToMenu();
  FreeCoin* page = FreeCoin::instance;
  ASSERT_NE(page, nullptr);
  // The page exists only once the scene is running, so its store link can't be set any earlier.
  page->iosStoreLink = "https://apps.example.com/app/kalameh";
  const int coins = GameManager::goldCoin.get();
  const int reward = GiftsScr::instance->suportUsGift.amount;
  const size_t pluginOpens = opened.size();
  for (const char* row : {"Instagram", "Telegram", "RateUs"}) {
    Press(shell::UIManager::instance->freeCoinBtn);
    engine::App::Advance(0.5);
    Press(PageRow(row));
    engine::App::Advance(0.5);
  }
  // The app link, the channel's web link, the store page; nothing through the device plug-in.
  EXPECT_EQ(opener.asked, (std::vector<std::string>{"instagram://user?username=" + page->instagramData.id,
                                                    "https://t.me/" + page->telegramData.id,
                                                    "https://apps.example.com/app/kalameh"}));
  EXPECT_EQ(opened.size(), pluginOpens);
  // The balance was read before the loop, so the sum covers all three rows at one reward each.
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 3 * reward);
}

TEST_F(EconomyTest, TheNewVersionsPopupPaysTheUpdateGiftOnce) {
  SeedProfile(30);
  // The last run was an older version: the new-features popup opens after the doors.
  engine::Prefs::SetString("showNewFeaturePopup", "0.0.1");
  Start();
  // The pump begins before the scene has built its UIManager, and IsOpen goes straight through
  // that instance, so the null check must come first.
  ASSERT_TRUE(PumpUntil([] { return shell::UIManager::instance && EconomyTest::IsOpen(PopupType::newfeatures); }));
  const int coins = GameManager::goldCoin.get();
  const int gift = GiftsScr::instance->updateGift.amount;
  // With a gift of 0 the balance check below would pass without any payment.
  ASSERT_GT(gift, 0);
  // Found once and kept: the second press comes one frame after the first and must reach the same
  // button while the popup is closing.
  engine::GameObject* button = Card(PopupType::newfeatures)->Find("GetUpdateGift");
  Press(button);
  Press(button);  // while it closes
  engine::App::Advance(1);
  EXPECT_FALSE(IsOpen(PopupType::newfeatures));
  EXPECT_EQ(GameManager::goldCoin.get(), coins + gift);
  EXPECT_EQ(engine::Prefs::GetInt("source_update_count", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("source_update_coin", 0), gift);
  EXPECT_EQ(AnalyticsCount({"\"resource\"", "\"Update\""}), 1);
}
