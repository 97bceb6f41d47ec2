// Rewarded videos by zone, the daily limit, time-outs, late and failed ads, the wait overlay,
// interstitials and native ads, in the real game scene with a scripted ad SDK.
#include "EconomyFixture.h"
#include "economy/AdsManager.h"
#include "economy/EconomyTexts.h"
#include "engine/text/Shaper.h"
#include "shell/BlackBG.h"
#include "economy/UI_Ads.h"
#include "puzzle/WordPuzzleManager.h"
#include "engine/ui/TweenScale.h"
#include "online/GameModeInfo.h"
#include "online/OnlineWordPuzzleManager.h"
#include "puzzle/TutorialManager.h"
#include "SceneDriver.h"
#include "puzzle/Board.h"

using core::GameManager;
using economy::AdsManager;
using Reply = engine::platform::ScriptedAdSdk::Reply;
using shell::PopupType;

namespace {
AdsManager* Ads() { return AdsManager::instance; }
}  // namespace

class AdsTest : public EconomyTest {
 public:
  // Seeds the profile before the scene starts and goes online only once the menu is up. Prefs that
  // a test needs at the start must be set before this call.
  void StartOnline(int level = 30) {
    SeedProfile(level);
    StartToMenu();
    online = true;
  }
  // The overlay's caption as shown (display text).
  static std::string OverlayText() {
    // The label holds shaped text, so expected captions go through Shape before they are compared;
    // an inactive label reads as empty.
    auto* l = shell::UIManager::instance->blackBg->blackBgString;
    return l->gameObject().activeSelf() ? l->text() : std::string();
  }
};

TEST_F(AdsTest, CoinVideosPayUntilTheDailyLimitThenTheLimitTimerRunsAndEnds) {
  StartOnline();
  const int coins = GameManager::goldCoin.get();
  // The payout is taken from the scene rather than written as a number, so the sums below hold for
  // whatever amount it carries.
  const int paid = economy::GiftsScr::instance->adsGift.amount;
  for (int i = 0; i < 5; ++i) {
    // With no reply scripted the SDK fills the request and the video pays, for which half a second
    // is enough.
    Ads()->StartAd(0);
    EXPECT_TRUE(IsOpen(PopupType::ads));
    engine::App::Advance(0.5);
    EXPECT_FALSE(IsOpen(PopupType::ads)) << i;
  }
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 5 * paid);
  EXPECT_EQ(GameManager::showAdCount.get(), 5);
  EXPECT_EQ(GameManager::source_video_count.get(), 5);
  EXPECT_EQ(GameManager::source_video_coin.get(), 5 * paid);
  EXPECT_EQ(AnalyticsCount({"\"source\"", "\"Video\""}), 5);
  core::TimeManager* tm = GameManager::instance->timeManager;
  ASSERT_TRUE(tm->Hastimer("ShowAdLimit"));
  // A sixth: nothing at all.
  Ads()->StartAd(0);
  EXPECT_FALSE(IsOpen(PopupType::ads));
  engine::App::Advance(1);
  // Still five: the call was turned down before the SDK was asked, not merely left unpaid.
  EXPECT_EQ(sdk->videoRequests.size(), 5u);
  // The free-coin button shows the countdown; when the timer ends the limit goes.
  auto* ui = shell::UIManager::instance;
  engine::App::Advance(2);
  EXPECT_TRUE(ui->freeCoinLbl_Obj->activeSelf());
  EXPECT_EQ(ui->freeCoinLbl->text().size(), 8u);  // HH:mm:ss
  // The timer is cut to 2 so that advancing 4 runs past its end, which must also bring the count
  // back to 0.
  tm->Find("ShowAdLimit")->timeRemain = 2;
  engine::App::Advance(4);
  EXPECT_FALSE(tm->Hastimer("ShowAdLimit"));
  EXPECT_EQ(GameManager::showAdCount.get(), 0);
  EXPECT_FALSE(ui->freeCoinLbl_Obj->activeSelf());
  Ads()->StartAd(0);
  engine::App::Advance(0.5);
  // Seven calls in all, of which the sixth paid nothing: 5 + 1 = 6 payouts.
  EXPECT_EQ(GameManager::goldCoin.get(), coins + 6 * paid);
}

TEST_F(AdsTest, ALimitLoweredBelowTheCountArmsNoTimerAndTheDayEndUnlocks) {
  // Written before the scene starts, so the game loads a count already above the limit.
  engine::Prefs::SetInt("showAdCount", 6);
  StartOnline();
  core::TimeManager* tm = GameManager::instance->timeManager;
  EXPECT_FALSE(tm->Hastimer("ShowAdLimit"));  // 6 is not exactly the limit
  Ads()->StartAd(0);
  EXPECT_FALSE(IsOpen(PopupType::ads));
  tm->TimerIsDone("ShowAdLimit");  // as the end of the day reports it
  EXPECT_EQ(GameManager::showAdCount.get(), 0);
}

TEST_F(AdsTest, OfflineShowsTheNoConnectionNoticeForThreeSecondsAndPaysNothing) {
  SeedProfile(30);
  StartToMenu();
  const int coins = GameManager::goldCoin.get();
  // An empty optional tells a callback that has not run from one that ran with false; here it must
  // have run before any time passes.
  std::optional<bool> result;
  Ads()->StartAd(1, {}, [&result](bool r) { result = r; });
  EXPECT_EQ(OverlayText(), engine::text::Shape(economy::texts::kNoConnection));
  EXPECT_EQ(result, false);
  // Advancing 2.5 and then 1 more puts the two looks at 2.5 and 3.5, either side of the three
  // seconds.
  engine::App::Advance(2.5);
  EXPECT_TRUE(IsOpen(PopupType::ads));
  engine::App::Advance(1);
  EXPECT_FALSE(IsOpen(PopupType::ads));
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  EXPECT_TRUE(sdk->videoRequests.empty());
}

TEST_F(AdsTest, AResponseBeforeTheTimeOutPlaysAndTheTimeOutDoesNothing) {
  StartOnline();
  // The fill comes at 8 and the video plays for 5. The look at 9 finds it showing, and 9 + 5 = 14
  // lies past both the time-out and the video's end.
  sdk->replies.push_back(Reply{Reply::Outcome::Fill, 8, Reply::Play::RewardThenClose, 5});
  int spins = 0;
  Ads()->StartAd(3, [&spins] { ++spins; });
  engine::App::Advance(9);
  EXPECT_EQ(sdk->videoShows.size(), 1u);
  engine::App::Advance(5);  // past the time-out while the video plays
  // One spin and one request: the time-out neither pays a second time nor asks again.
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(sdk->videoRequests.size(), 1u);
  EXPECT_FALSE(IsOpen(PopupType::ads));
}

TEST_F(AdsTest, ALateResponseAfterTheTimeOutGaveUpIsNeverShownNorPaid) {
  StartOnline();
  const int coins = GameManager::goldCoin.get();
  // The fill at 11 comes after the look at 10.5, when the wait has already been given up.
  sdk->replies.push_back(Reply{Reply::Outcome::Fill, 11, Reply::Play::RewardThenClose, 1});
  // Collected in a list because the number of calls matters: the size of 1 at the end proves that
  // the late fill reports nothing more.
  std::vector<bool> results;
  Ads()->StartAd(0, {}, [&results](bool r) { results.push_back(r); });
  engine::App::Advance(10.5);
  // One provider: the time-out closes the overlay, reopens it and ends with "no ad".
  EXPECT_EQ(OverlayText(), engine::text::Shape(economy::texts::kNoAds));
  EXPECT_EQ(results, std::vector<bool>{false});
  engine::App::Advance(5);
  EXPECT_FALSE(IsOpen(PopupType::ads));
  EXPECT_TRUE(sdk->videoShows.empty());
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
  // A request that ends without a video uses up none of the daily limit.
  EXPECT_EQ(GameManager::showAdCount.get(), 0);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsTest, FailedAndSkippedVideosReportNotCompleteAndCloseTheOverlay) {
  StartOnline();
  const int coins = GameManager::goldCoin.get();
  struct Case {
    const char* what;
    Reply reply;
  } cases[] = {
      {"skipped", Reply{Reply::Outcome::Fill, 0.5f, Reply::Play::CloseOnly, 1}},
      {"show error", Reply{Reply::Outcome::Fill, 0.5f, Reply::Play::ShowError, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each reply is queued just before the StartAd that is to use it.
    sdk->replies.push_back(c.reply);
    std::optional<bool> result;
    Ads()->StartAd(1, {}, [&result](bool r) { result = r; });
    engine::App::Advance(3);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(IsOpen(PopupType::ads));
  }
  // A request error waits for the time-out, then "no ad".
  sdk->replies.push_back(Reply{Reply::Outcome::Error, 0.2f});
  std::optional<bool> result;
  Ads()->StartAd(0, {}, [&result](bool r) { result = r; });
  engine::App::Advance(5);
  // The error came at 0.2, yet at 5 nothing is reported; the result is in by 5 + 6 = 11.
  EXPECT_FALSE(result.has_value());
  engine::App::Advance(6);
  EXPECT_EQ(result, false);
  EXPECT_EQ(GameManager::goldCoin.get(), coins);
}

TEST_F(AdsTest, TheOverlayClosesOnlyItself) {
  StartOnline();
  // The overlay's delayed close must not take a popup the player opened meanwhile.
  online = false;
  // Offline now, so StartAd puts up the notice that closes itself after three seconds; advancing 4
  // lets that close come due while the settings are open.
  Ads()->StartAd(2);
  ASSERT_TRUE(IsOpen(PopupType::ads));
  Stack()->ClosePopup(true);  // gone some other way
  Stack()->OpenPopup(PopupType::setting);
  engine::App::Advance(4);
  EXPECT_TRUE(IsOpen(PopupType::setting));
  // Another part's overlay: closed by SetBackGroundOff only while it is on top.
  Stack()->CloseAll();
  Ads()->SetBackGroundOn("...", PopupType::waitChallenge);
  Stack()->OpenPopup(PopupType::exit);
  // The exit popup is on top, so this call must not close it in place of the overlay.
  Ads()->SetBackGroundOff();
  EXPECT_TRUE(IsOpen(PopupType::exit));
  EXPECT_EQ(Stack()->topType(), PopupType::exit);
}

TEST_F(AdsTest, TheRemoteSettingsAndTheirCommonFallback) {
  StartOnline();
  GameManager* gm = GameManager::instance;
  // The last two rows both name a limit of 3 yet expect 5 and 10: when the data cannot be used,
  // the two values fall back together. The first row leaves 3 and 2 behind, so Init must also
  // overwrite earlier values.
  struct Case {
    const char* data;
    int limit, everyLevels;
  } cases[] = {
      {R"({"ads_priority":0,"ads_limite":3,"ads_fullbanner":"2"})", 3, 2},
      {R"({"ads_priority":5,"ads_limite":3,"ads_fullbanner":2})", 5, 10},
      {R"({"ads_limite":3})", 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    gm->appConfig.data = c.data;
    Ads()->Init();
    EXPECT_EQ(economy::AdsLimite(), c.limit);
    EXPECT_EQ(Ads()->levelCountToShowAd, c.everyLevels);
  }
}

TEST_F(AdsTest, InterstitialsEveryNFinishedLevelsAndNeverWithZero) {
  StartOnline();
  Ads()->levelCountToShowAd = 3;
  Ads()->CheckAds();  // level start: an interstitial is requested
  engine::App::Advance(0.2);
  for (int i = 0; i < 6; ++i) {
    Ads()->ShowAllScreenAd(false);
    engine::App::Advance(0.2);
  }
  // Six calls with a step of 3 show on the third and the sixth.
  EXPECT_EQ(sdk->interstitialShows, 2);
  Ads()->levelCountToShowAd = 0;
  for (int i = 0; i < 6; ++i) Ads()->ShowAllScreenAd(false);
  engine::App::Advance(0.2);
  EXPECT_EQ(sdk->interstitialShows, 2);
}

TEST_F(AdsTest, TheAdsButtonOpensTheNativeAdAndTakingItDropsTheCache) {
  StartOnline();
  engine::App::Advance(0.5);
  ASSERT_TRUE(economy::PellmarPlusInit::instance->nativeAdLoaded);  // fetched at start
  shell::UIManager::instance->Switch(shell::UIState::InGame);
  Ads()->CheckAds();
  engine::App::Advance(0.5);
  // The button grows in, so a scale near 1 shows that it has come up.
  EXPECT_GT(Ads()->adsBtnTweenScale->gameObject().localScale().x, 0.9f);
  Press(&Ads()->adsBtnTweenScale->gameObject());
  engine::App::Advance(0.5);
  ASSERT_TRUE(IsOpen(PopupType::nativeAd));
  EXPECT_EQ(Ads()->adWithBanner->appName_lbl->text(), engine::text::Shape(sdk->nativeAd.title));
  Press(Card(PopupType::nativeAd)->Find("Take"));
  engine::App::Advance(0.5);
  EXPECT_FALSE(IsOpen(PopupType::nativeAd));
  EXPECT_FALSE(economy::PellmarPlusInit::instance->nativeAdLoaded);
}

TEST_F(AdsTest, TheStandardBannerFollowsItsToggle) {
  StartOnline();
  Ads()->ToggleShowBanner(true);
  engine::App::Advance(0.5);
  EXPECT_EQ(sdk->bannerRequests, 1);
  EXPECT_TRUE(sdk->bannerVisible);
  Ads()->ToggleShowBanner(false);
  // Checked without advancing time: hiding takes effect at once, and so does the second showing.
  // Only the first waits for its request.
  EXPECT_FALSE(sdk->bannerVisible);
  Ads()->ToggleShowBanner(true);
  EXPECT_TRUE(sdk->bannerVisible);
  EXPECT_EQ(sdk->bannerRequests, 1);  // the stored banner is shown again
}

TEST_F(AdsTest, TheLevelEndsDoubleCoinVideoReportsThroughTheGameplayHost) {
  StartOnline();
  std::vector<bool> results;
  puzzle::GameplayHost* host = GameManager::instance->wordPuzzleManager->host;
  ASSERT_NE(host, nullptr);
  // Unscripted, the first video pays; the second is scripted to close without a reward. The list
  // keeps the order, giving true, then false.
  host->StartAd(1, [&results](bool r) { results.push_back(r); });
  engine::App::Advance(1);
  sdk->replies.push_back(Reply{Reply::Outcome::Fill, 0.2f, Reply::Play::CloseOnly, 0.5f});
  host->StartAd(1, [&results](bool r) { results.push_back(r); });
  engine::App::Advance(2);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(sdk->videoRequests.size(), 2u);
  // The number 1 passed through the host must reach the SDK as this zone name.
  EXPECT_EQ(sdk->videoRequests[0], "zone-video-double-coin");
}

// The online mode's choice screen carries the standard banner; the match it starts does not.
TEST_F(AdsTest, TheOnlineChoiceScreenShowsTheBannerAndAMatchHidesIt) {
  engine::Prefs::SetInt("magic", 1000);
  engine::Prefs::SetInt("onlineGame", 1);
  StartOnline(100);
  auto& c = *online::OnlineWordPuzzleManager::instance;
  // Shortens the wait for an opponent so that the match starts soon.
  c.min_findPlayerTimeOut = 1;
  c.max_findPlayerTimeOut = 2;
  puzzle::TutorialManager::SetDone("onlineGame");
  // Shows that the banner seen later comes from the choice screen and not from the menu.
  EXPECT_FALSE(sdk->bannerVisible);
  engine::ui::Button* onlineButton = shell::UIManager::instance->onlineBtnButton;
  ASSERT_NE(onlineButton, nullptr);
  testing_frames::Tap(&onlineButton->gameObject());
  ASSERT_TRUE(PumpUntil([] { return IsOpen(PopupType::OnlineGame); }));
  engine::App::Advance(0.5);
  EXPECT_TRUE(sdk->bannerVisible);
  EXPECT_EQ(sdk->bannerRequests, 1);

  c.SelectGame(online::GameModeInfo("TestRoom", 3, 8, 4, 4, 3, 2, 20, 60, "Magic", "real_time", 3, 900));
  ASSERT_TRUE(PumpUntil([&] { return c.inMatch() && c.conected; }, std::chrono::seconds(60))) << "the AI never came";
  EXPECT_FALSE(sdk->bannerVisible);
}

// A won level left with the plain next button (no double-coin video) counts towards the
// interstitial; one taken with the video does not.
TEST_F(AdsTest, LevelsLeftWithoutTheVideoShowTheInterstitialEveryNthTime) {
  StartOnline(0);
  // The next buttons from the first level on.
  GameManager::instance->appConfig.data = R"({"win_coin_level":0,"win_coin":10})";
  // With 2, the interstitial falls due on the second level that counts.
  Ads()->levelCountToShowAd = 2;
  puzzle::WordPuzzleManager& wpm = *GameManager::instance->wordPuzzleManager;
  using puzzle::Harf;
  // Plays one level from the main menu and back, leaving by the video button or the plain next
  // button. Each RunUntil waits for a state of the game, with a limit in case it never comes.
  auto playLevelOne = [&](bool withVideo) {
    engine::GameObject* play = testing_frames::FindActive("PlayButton");
    ASSERT_NE(play, nullptr);
    // The button takes taps again once the level number has changed on it.
    ASSERT_TRUE(testing_frames::RunUntil([&] { return engine::ui::UI::HitTest(play->position()) == play; }, 30));
    testing_frames::Tap(play);
    ASSERT_TRUE(testing_frames::RunUntil(
        [&] { return shell::UIManager::instance->currentState == shell::UIState::InGame && !wpm.endLevel; }, 10));
    ASSERT_TRUE(testing_frames::RunUntil([&] { return wpm.board && wpm.board->creatBoardDone; }, 10));
    engine::App::Advance(1);
    testing_frames::EnterWord(wpm, {Harf::Beh, Harf::Alef, Harf::Reh});
    engine::App::Advance(1);
    // These two words finish the level, which brings up the end buttons.
    testing_frames::EnterWord(wpm, {Harf::Beh, Harf::Alef, Harf::Dal});
    engine::GameObject* button = withVideo ? wpm.addsBtnTransform : wpm.nextBtnTransform;
    ASSERT_TRUE(testing_frames::RunUntil([&] { return button->activeInHierarchy(); }, 10));
    engine::App::Advance(1.5);  // grown in
    testing_frames::Tap(button);
    ASSERT_TRUE(testing_frames::RunUntil([] { return AtMainMenu(); }, 15));
    engine::App::Advance(1);
    // Without this the next round would move on to another level, where the same two words need
    // not fit.
    GameManager::lastLevel = 0;  // the same level again
  };
  playLevelOne(false);
  EXPECT_EQ(sdk->interstitialShows, 0);
  playLevelOne(true);  // the video pays and is no reason for an interstitial
  // Plain, video, plain: the count goes 1, 1, 2. Had the video counted, the interstitial would
  // already have shown here.
  EXPECT_EQ(sdk->interstitialShows, 0);
  playLevelOne(false);
  EXPECT_EQ(sdk->interstitialShows, 1);
  EXPECT_GE(sdk->interstitialRequests, 3);  // one at each level's start
}
