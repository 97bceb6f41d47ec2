// The real game scene, built whole, against what it leaves empty: every port of a later
// subsystem (and what each subsystem's scene parts handed to theirs) and every scene reference
// of the hub, the screen controller, the level controller and the sound is either filled by the
// time the main menu shows, or named in the waiting list below with the subsystem that will
// fill it. An empty port does nothing, silently, so without this list a button can look wired
// and do nothing in the game.
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "competitions/CompetitionsShellPort.h"
#include "core/AudioManager.h"
#include "economy/EconomyShellPort.h"
#include "engine/core/GameObject.h"
#include "puzzle/Dictionary.h"
#include "puzzle/ObjectiveController.h"
#include "puzzle/WordPuzzleManager.h"

namespace {

// ============================================================================================
// STILL WAITING: what the game scene may leave empty for now, one name per line, with the
// subsystem that will fill it ("puzzle", "economy", "competitions", "online").
// When you fill one, DELETE ITS LINE: the test fails while a filled name is still listed,
// and fails for an empty name that is not listed.
// ============================================================================================
const std::map<std::string, std::string> kWaiting = {
};

// ---- what the test looks at ----

#define UI_REFS(X) \
  X(mainMenuPanel) \
  X(storyPagePanel) \
  X(gamePagePanel) \
  X(mainMenu) \
  X(coinHeader) \
  X(magicHeader) \
  X(FadePage) \
  X(ingamefooterTweenPos) \
  X(playButtonParticle) \
  X(leftPanel) \
  X(rightPanel) \
  X(openDor) \
  X(uISetting) \
  X(popupManager) \
  X(popup) \
  X(magicHeaderPanel) \
  X(blackBgPanel) \
  X(storiesBtn) \
  X(ChallengeBtn) \
  X(giftHallBtn) \
  X(shopBtn) \
  X(shopLock) \
  X(shopLockLbl) \
  X(shopCommingSoonPage) \
  X(plusCoinBtn) \
  X(coinColl) \
  X(dailyCrosswordBtn) \
  X(freeCoinBtn) \
  X(leaderboardBtn) \
  X(dailyPopupLeaderboardBtn) \
  X(levelpageColl) \
  X(levelpageFooterColl) \
  X(babyTutiObg) \
  X(motherTutiObg) \
  X(onlineBtn) \
  X(onlineBtnButton) \
  X(onlineBtnButton2) \
  X(onlineLbl) \
  X(onlinePlayerLbl) \
  X(onlinePlayer) \
  X(onlineRealtimeBtnButton) \
  X(onlineRealtimeBtnSprites) \
  X(onlineRealtimeBtnSprites2) \
  X(clientIdLbl) \
  X(giftToken) \
  X(inviteToken) \
  X(coinLbl) \
  X(magicLbl) \
  X(coinAtention) \
  X(magicAtention) \
  X(coinAttention) \
  X(coinValue) \
  X(coinBaba) \
  X(magicBaba) \
  X(coinInstantiat) \
  X(magicInstantiat) \
  X(coindistination) \
  X(magicDistination) \
  X(coinAnimator) \
  X(collectCionParticle) \
  X(reductCoin) \
  X(reductMagic) \
  X(hintButtonScale) \
  X(hintFreeCoinScale) \
  X(hintCoinLbl) \
  X(progressBar) \
  X(giveLootBoxBtn) \
  X(giveLootBoxText) \
  X(hiddenWordBtnParticle) \
  X(noMonyLbl_Obj) \
  X(freeCoinLbl_Obj) \
  X(noMonyLbl) \
  X(freeCoinLbl) \
  X(adsBtnText) \
  X(adsBtnsprite) \
  X(noMonyOfferLogo) \
  X(footerOfferLogo) \
  X(blackBg) \
  X(playButton) \
  X(playButtonCoin) \
  X(playButtonBook) \
  X(gameLevel) \
  X(levelPageButtonCollider) \
  X(pageBaba) \
  X(pageInstantiat) \
  X(pageDistination) \
  X(bookEdgeParticle) \
  X(bookParticle) \
  X(scrollTweenPos) \
  X(tweenScrollOffset) \
  X(shopPanel) \
  X(screenshotLogoSpr) \
  X(wordPuzzleManager) \
  X(storyManager) \
  X(tutorialManager)

#define GM_REFS(X) \
  X(hud) \
  X(uIManager) \
  X(storyManager) \
  X(audioManager) \
  X(timeManager) \
  X(wordPuzzleManager) \
  X(tutorialManager) \
  X(saveLoadManager) \
  X(shopManager) \
  X(adsManager) \
  X(giftsScr) \
  X(leaderBoardManager) \
  X(freeCoin) \
  X(gameData)

#define WPM_REFS(X) \
  X(host) \
  X(board) \
  X(storyManager) \
  X(wordButtonParent) \
  X(BackButton) \
  X(needle) \
  X(wordPlace) \
  X(centerPosition) \
  X(rotationHandle) \
  X(lineDrawer) \
  X(builtWordText) \
  X(builtWordSpr) \
  X(builtWordText_temp) \
  X(builtWordSpr_temp) \
  X(builtWordTween) \
  X(tileSpawnPoint) \
  X(hintLampOn) \
  X(hintLampOff) \
  X(duplicateWordPanel) \
  X(birdAniamton) \
  X(inGamebackGround) \
  X(coindistination) \
  X(coinLbl) \
  X(offlinePanel) \
  X(onlinePanel) \
  X(EndGamePanels) \
  X(winPanel) \
  X(ChangeSeasonPanel) \
  X(levelTextLbl_Obj) \
  X(levelNo) \
  X(levelsToSaesonObj) \
  X(levelsToSaeson) \
  X(adsBtnLbl) \
  X(firstPlay) \
  X(secondePlay) \
  X(nextBtnTransform) \
  X(addsBtnTransform) \
  X(timeUpPanel) \
  X(loosPanelText_obj) \
  X(timeupText_obj) \
  X(loseLevel) \
  X(offlinePanel_1) \
  X(offlinePanel1) \
  X(onlinePanel1) \
  X(objectiveBoard) \
  X(objectiveBoardLbl) \
  X(doneObjective) \
  X(doneParticle) \
  X(objectiveScorelLbl) \
  X(objectiveScoreTweeen) \
  X(ui_levelObjective) \
  X(challengeTimer_obj) \
  X(challengeTimer) \
  X(timerScale) \
  X(addedTimeLbl) \
  X(addedTimeLbl_2) \
  X(addedTimeLbl_3) \
  X(addedTimeCostLbl) \
  X(buytime1) \
  X(buytime2) \
  X(buytime3) \
  X(timeUptween) \
  X(turnRibbon) \
  X(turnPanelLbl) \
  X(turnPanelTweeen) \
  X(notMyTurn) \
  X(p1_timerSprite) \
  X(p2_timerSprite) \
  X(onlineTimerTitle) \
  X(onlineTimer) \
  X(onlineTimerScale) \
  X(onlineBabyTutiTweenScale) \
  X(onlineHintBuyTimerLbl) \
  X(buyOnlineHint)

#define AUDIO_REFS(X) \
  X(gameMusics_AS) \
  X(soundEffects_AS) \
  X(normalSoundEffect) \
  X(seasonChange_AS) \
  X(birdlSoundEffect) \
  X(wordSoundEffect) \
  X(winPopup_AS) \
  X(tweenAudioVolume) \
  X(gameMusicEnableDisableTexture) \
  X(ingame_MusicEnableDisableTexture) \
  X(gameSoundEnableDisableTexture) \
  X(ingame_SoundEnableDisableTexture)

struct Seen {
  std::string name;
  bool filled;
};

std::vector<Seen> LookAtTheScene() {
  std::vector<Seen> seen;
  auto* ui = shell::UIManager::instance;
  auto* gm = core::GameManager::instance;
  if (!ui || !gm) return seen;
#define SEE_UI(n) seen.push_back({"UIManager." #n, ui->n != nullptr});
  UI_REFS(SEE_UI)
  // Every port of a later subsystem has that subsystem's implementation registered.
  for (const auto& answer : ui->ports.Answers()) seen.push_back({"Port." + answer.port, answer.answered});
  // The economy's port has what each of its scene parts built.
  auto* economy = dynamic_cast<economy::EconomyShellPort*>(&ui->ports.economy());
  seen.push_back({"EconomyPort.gifts", economy && economy->giftsPart.gifts});
  seen.push_back({"EconomyPort.ads", economy && economy->adsPart.ads});
  seen.push_back({"EconomyPort.freeCoinPage", economy && economy->freeCoinPart.page});
  seen.push_back({"EconomyPort.invites", economy && economy->freeCoinPart.invites});
  seen.push_back({"EconomyPort.videoRow", economy && economy->freeCoinPart.videoRow});
  seen.push_back({"EconomyPort.shop", economy && economy->shopPart.shop});
  seen.push_back({"EconomyPort.characters", economy && economy->shopPart.characters});
  seen.push_back({"EconomyPort.wardrobe", economy && economy->shopPart.wardrobe});
  seen.push_back({"EconomyPort.lastOffer", economy && economy->shopPart.lastOffer});
  // Two scene parts fill the competitions' port: the daily crossword's half and the events'.
  auto* competitions = dynamic_cast<competitions::CompetitionsShellPort*>(&ui->ports.competitions());
  seen.push_back({"CompetitionsPort.daily", competitions && competitions->answersDaily()});
  seen.push_back({"CompetitionsPort.events", competitions && competitions->answersEvents()});
#define SEE_GM(n) seen.push_back({"GameManager." #n, gm->n != nullptr});
  GM_REFS(SEE_GM)
  if (auto* wpm = gm->wordPuzzleManager) {
#define SEE_WPM(n) seen.push_back({"WordPuzzleManager." #n, wpm->n != nullptr});
    WPM_REFS(SEE_WPM)
    seen.push_back({"WordPuzzleManager.dictionary", wpm->dictionary != nullptr});
    seen.push_back({"WordPuzzleManager.wordButton", wpm->wordButton.valid()});
    seen.push_back({"WordPuzzleManager.inGameBackGrounds", !wpm->inGameBackGrounds.empty()});
    seen.push_back({"WordPuzzleManager.weatherObjects", !wpm->weatherObjects.empty()});
  }
  if (auto* am = gm->audioManager) {
#define SEE_AUDIO(n) seen.push_back({"AudioManager." #n, am->n != nullptr});
    AUDIO_REFS(SEE_AUDIO)
  }
  seen.push_back({"Scene.ObjectiveController", puzzle::ObjectiveController::instance != nullptr});
  seen.push_back({"Scene.Dictionary", engine::SceneManager::FindObjectOfType<puzzle::Dictionary>() != nullptr});
  return seen;
}

}  // namespace

class SceneCompletenessTest : public GameTest {};

TEST_F(SceneCompletenessTest, EveryPortAndSceneReferenceIsFilledOrWaitsForANamedSubsystem) {
  Start();
  ASSERT_TRUE(PumpUntil(AtMainMenu));
  engine::App::Advance(0.5);
  const std::vector<Seen> seen = LookAtTheScene();
  ASSERT_GT(seen.size(), 200u);

  std::vector<std::string> emptyNotListed, filledButListed;
  std::map<std::string, bool> known;
  for (const Seen& s : seen) {
    known[s.name] = true;
    const bool listed = kWaiting.count(s.name) > 0;
    if (!s.filled && !listed) emptyNotListed.push_back(s.name);
    if (s.filled && listed) filledButListed.push_back(s.name);
  }
  std::vector<std::string> unknown;
  for (const auto& [name, subsystem] : kWaiting) {
    if (!known.count(name)) unknown.push_back(name);
    static const std::vector<std::string> kSubsystems{"puzzle", "economy", "competitions", "online"};
    EXPECT_NE(std::find(kSubsystems.begin(), kSubsystems.end(), subsystem), kSubsystems.end())
        << name << " waits for \"" << subsystem << "\", which is not a later subsystem";
  }
  auto lines = [](const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += "\n    " + n;
    return s;
  };
  EXPECT_TRUE(emptyNotListed.empty()) << "empty in the game scene and not on the waiting list:" << lines(emptyNotListed);
  EXPECT_TRUE(filledButListed.empty()) << "filled now: take these off the waiting list:" << lines(filledButListed);
  EXPECT_TRUE(unknown.empty()) << "on the waiting list but not looked at by this test:" << lines(unknown);
}
