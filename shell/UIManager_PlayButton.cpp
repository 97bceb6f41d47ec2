// The play button's level display, its coin and book markers, the rate-us popup at a season's
// start and the page that flies to the season book.
#include <algorithm>

#include "core/AudioManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/StoryManager.h"
#include "puzzle/TutorialManager.h"
#include "shell/BlackBG.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"

namespace shell {

using core::GameManager;

namespace {
core::AudioManager* Audio() { return GameManager::instance ? GameManager::instance->audioManager : nullptr; }
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
// A season's record from the campaign, or null when there is no such season.
const puzzle::SeasonData* SeasonOf(const puzzle::StoryManager* story, int season) {
  if (!story || season < 0 || season >= static_cast<int>(story->seasonsData.size())) return nullptr;
  return &story->seasonsData[static_cast<size_t>(season)];
}
}  // namespace

// Refreshes the play button for the next level. The order matters: the colliders go off first so
// that no tap lands mid-change, the level number is set before ShowRateUsPopup and CheckTutorial
// read it, and the colliders come back only after the text is updated.
engine::Routine UIManager::LevelUiUpdate(bool activAnimation) {
  while (currentState != UIState::MainMenu) co_await engine::NextFrame();
  EnableDisableCollider(false);
  // The button shows one more than the stored level: 4 gives 5.
  lastUiLevel_ = GameManager::lastLevel.get() + 1;
  if (activAnimation) {
    if (playButton)
      if (auto* a = playButton->GetComponent<engine::ui::Animator>()) a->SetTrigger("Next");
    co_await engine::Seconds(levalCahngeDelay);
    if (playButtonParticle) playButtonParticle->SetActive(true);
    if (auto* a = Audio()) a->PlaySoundeffects(a->playButtonChangeLevel);
    // Until the dark layer of the last popup has faded out.
    while (blackBg && blackBg->blurBG && !(blackBg->blurBG->color() == engine::Color{0, 0, 0, 0})) co_await engine::NextFrame();
    ShowRateUsPopup();
  }
  co_await CheckTutorial();
  if (gameLevel) gameLevel->setText(std::to_string(lastUiLevel_));
  // The two marker checks are started, not awaited, so with the animation on, a marker may appear
  // after the button is live again.
  StartRoutine(CheckCoinLevels(activAnimation));
  StartRoutine(CheckBookLevels(activAnimation));
  EnableDisableCollider(true);
  InitUI();
}

engine::Routine UIManager::CheckTutorial() {
  if (lastUiLevel_ == 2 && !puzzle::TutorialManager::Done("startGameDone")) {
    // The text is set here already because the wait for the coin animation below would leave the
    // old number up.
    if (gameLevel) gameLevel->setText(std::to_string(lastUiLevel_));
    while (add3D_Coin != 0) co_await engine::NextFrame();
    ShowTutorial(puzzle::TutorialType::playGame);
  }
  // An index of 9 matches level 10 on the button. With no index there is no daily tutorial.
  const std::optional<int> dailyIndex = ports.competitions().dailyEnableLevelIndex();
  if (dailyIndex && lastUiLevel_ == *dailyIndex + 1 && !puzzle::TutorialManager::Done("dailyCrosswordTutorialIsDon"))
    ShowTutorial(puzzle::TutorialType::DailyCrossword);
}

// The season's list is matched against the stored level, not the one on the button: with 4 in the
// list, the marker shows when the button reads 5. Hiding is immediate; only a marker about to
// appear waits for the delay.
engine::Routine UIManager::CheckCoinLevels(bool enable) {
  const puzzle::SeasonData* season = SeasonOf(storyManager, lastActiveSeason());
  if (!season || !Contains(season->levelWithCoin, GameManager::lastLevel.get())) {
    if (playButtonCoin) playButtonCoin->SetActive(false);
    co_return;
  }
  if (enable) co_await engine::Seconds(levalCahngeDelay);
  if (auto* a = Audio()) a->PlayCoinApear();
  if (playButtonCoin) playButtonCoin->SetActive(true);
}

// Same steps as CheckCoinLevels, on levelWithStory. StorylootBox reads this marker's active state
// to decide whether a page flies.
engine::Routine UIManager::CheckBookLevels(bool enable) {
  const puzzle::SeasonData* season = SeasonOf(storyManager, lastActiveSeason());
  if (!season || !Contains(season->levelWithStory, GameManager::lastLevel.get())) {
    if (playButtonBook) playButtonBook->SetActive(false);
    co_return;
  }
  if (enable) co_await engine::Seconds(levalCahngeDelay);
  if (auto* a = Audio()) a->PlayRollApear();
  if (playButtonBook) playButtonBook->SetActive(true);
}

// Opens only while rateUsCheck is 0, and not in seasons 0 and 1. The value in last belongs to the
// season before: if it is 19, the popup opens when the button reads 21, which is a stored level of
// 20. A missing record gives -1 and no popup.
void UIManager::ShowRateUsPopup() {
  int season = lastActiveSeason();
  if (GameManager::rateUsCheck.get() != 0 || season == 0 || season == 1) return;
  int last = storyManager && season - 1 < static_cast<int>(storyManager->lastLevelInSeason.size())
                 ? storyManager->lastLevelInSeason[static_cast<size_t>(season - 1)]
                 : -1;
  if (last >= 0 && lastUiLevel_ == last + 2 && popupManager) popupManager->OpenPopup(PopupType::rateUs);
}

void UIManager::EnableDisableCollider(bool enable) {
  if (levelPageButtonCollider) levelPageButtonCollider->setEnabled(enable);
  if (playButton)
    if (auto* c = playButton->GetComponent<engine::ui::Collider>()) c->setEnabled(enable);
  ports.competitions().EnableCrosswordButton(enable);
}

// Sends a page to the season book if the book marker is up or bookShop or bookReward is set, then
// updates the book's progress. c_StoryBox is set to 0 on both ways out.
engine::Routine UIManager::StorylootBox(bool enable) {
  while (currentState != UIState::MainMenu) co_await engine::NextFrame();
  auto* gm = GameManager::instance;
  if (!enable) {
    if (bookEdgeParticle) bookEdgeParticle->SetActive(false);
    UpdateBookProgress();
    if (gm) gm->c_StoryBox = 0;
    co_return;
  }
  bool bookShown = playButtonBook && playButtonBook->activeSelf();
  if (bookShown || ports.economy().bookShop() || ports.competitions().bookReward()) {
    // While this id is set and no popup is open, CoinItemsVisible holds coin flights back. The
    // wait also tests IsRunning, so a routine stopped before it clears the id does not block this
    // one.
    C_AddStoryPart = StartRoutine(AddStoryPart());
    while (C_AddStoryPart != 0 && engine::Routines::IsRunning(C_AddStoryPart)) co_await engine::NextFrame();
  }
  ports.economy().clearBookShop();
  ports.competitions().clearBookReward();
  if (bookEdgeParticle) bookEdgeParticle->SetActive(true);
  UpdateBookProgress();
  if (gm) gm->c_StoryBox = 0;
}

engine::Routine UIManager::AddStoryPart() {
  while (popupManager && popupManager->count() > 0) co_await engine::NextFrame();
  if (page.valid()) {
    engine::GameObject* copy = page.Instantiate(pageBaba);
    if (auto* a = Audio()) a->PlayBookPageRoleAppear();
    engine::Vec2 from = pageInstantiat ? pageInstantiat->localPosition() : engine::Vec2{};
    engine::Vec2 to = pageDistination ? pageDistination->localPosition() : engine::Vec2{};
    copy->setLocalPosition(from);
    copy->setLocalScale({0, 0});
    auto* move = copy->AddComponent<engine::ui::TweenPosition>();
    move->from = from;
    move->to = to;
    move->delay = delayBeforeMove;
    move->duration = pageTweenPlayTime;
    auto* grow = copy->AddComponent<engine::ui::TweenScale>();
    grow->from = {0, 0};
    grow->to = {1, 1};
    grow->duration = pageTweenPlayTime;
    auto alive = lifetime();
    // The copy is destroyed even when the controller is gone; only the sound, the particles and
    // the progress need the controller.
    move->onFinished.Add([this, alive, copy] {
      if (!alive.expired()) {
        if (auto* a = Audio()) a->PlayBookPageRoleDistroy();
        if (bookParticle) bookParticle->Play();
        UpdateBookProgress();
      }
      engine::GameObject::Destroy(copy);
    });
    grow->ResetToBeginning();
    move->ResetToBeginning();
    grow->PlayForward();
    move->PlayForward();
  }
  co_await engine::Seconds(delayBeforeMove + coinTweenPlayTime);
  C_AddStoryPart = 0;
}

}  // namespace shell
