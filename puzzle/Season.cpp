/*
 * Switches a season's tile between its locked and unlocked looks and pays the gift for entering a
 * season. SeasonEnable and SeasonDisable set a look at once, while ActivateSeason plays the change
 * over time through the Opening routine. Opening returns the player to the main menu, pays the
 * gift through SeasonChangeGift and only then marks the tile unlocked. The widgets are optional: a
 * null one is skipped.
 */
#include "puzzle/Season.h"

#include "core/GameManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/StoryManager.h"

namespace puzzle {

using core::GameManager;

void Season::SeasonEnable(int season) {
  seasonNo = season;
  unlocked = true;
  if (seasonLock) seasonLock->SetActive(false);
  if (seasonName) {
    seasonName->setEnabled(true);
    seasonName->setColor(seasonNameColor);
  }
  if (openLevelsPage) openLevelsPage->setEnabled(true);
  if (charTexture) {
    charTexture->gameObject().SetActive(true);
    charTexture->setColor(engine::Color::White());
  }
  if (boarderWidget) boarderWidget->setGreyAmount(0);
  if (backTexture) backTexture->setGreyAmount(0);
  if (enableBookTween) enableBookTween->PlayForward();
}

void Season::SeasonDisable() {
  unlocked = false;
  if (seasonLock) seasonLock->SetActive(true);
  if (charTexture) charTexture->gameObject().SetActive(false);
  if (openLevelsPage) openLevelsPage->setEnabled(false);
  if (boarderWidget) boarderWidget->setGreyAmount(1);
  if (backTexture) backTexture->setGreyAmount(1);
  for (engine::ui::TweenColor* t : {tweenColorLable, tweenColorChar})
    if (t) {
      // Rewinding and sampling at 0 puts the start colour on the widget at once. Opening later
      // starts its tweens from the colour it finds there.
      t->ResetToBeginning();
      t->Sample(0, false);
    }
}

void Season::ActivateSeason(int season) {
  seasonNo = season;
  // Stopping a running opening first keeps two of them from overlapping and each paying the gift.
  // An id of 0 means none is running.
  if (activateSeason) StopRoutine(activateSeason);
  activateSeason = StartRoutine(Opening());
}

engine::Routine Season::Opening() {
  opening = true;
  if (host) host->SetStoryNarration(true);
  if (activeSeasonAnimtion) activeSeasonAnimtion->Play("Open");
  co_await engine::Seconds(colorBoarderl);
  if (boarderWidget) boarderWidget->setGreyAmount(0);
  if (backTexture) backTexture->setGreyAmount(0);
  // With the defaults the greys lift at 0.3 s and the clip ends 0.7 s later; the tween's 0.4 s and
  // the delay's 0.3 s bring the whole opening to 1.7 s. A clip shorter than the first wait adds no
  // further wait.
  float rest = clipLength - colorBoarderl;
  if (rest > 0) co_await engine::Seconds(rest);
  // The name and the character take their colours from where they stand now.
  auto tweenTo = [this](engine::ui::TweenColor* t, engine::Color to) {
    t->SetStartToCurrentValue();
    t->to = to;
    t->duration = tweenDuration;
    t->ResetToBeginning();
    t->PlayForward();
  };
  if (tweenColorLable) tweenTo(tweenColorLable, seasonNameColor);
  else if (seasonName) seasonName->setColor(seasonNameColor);
  if (enableBookTween) enableBookTween->PlayForward();
  if (charTexture) {
    charTexture->gameObject().SetActive(true);
    if (tweenColorChar) tweenTo(tweenColorChar, engine::Color::White());
    else charTexture->setColor(engine::Color::White());
  }
  co_await engine::Seconds(tweenDuration);
  co_await engine::Seconds(delayTime);
  // Ends the narration state set at the start, before the screen changes.
  if (host) host->SetStoryNarration(false);
  if (host) host->Switch(GameScreen::MainMenu);
  SeasonChangeGift();
  if (openLevelsPage) openLevelsPage->setEnabled(true);
  unlocked = true;
  opening = false;
  activateSeason = 0;
}

// The gift follows the story manager's last active season, and this tile's own number only without
// a manager. Season 1 pays 30 coins and season 2 pays 50; other seasons ask the host, or pay 30
// coins when there is none.
void Season::SeasonChangeGift() {
  const int season = storyManager ? storyManager->lastActiveSeason : seasonNo;
  Gift gift;
  if (season == 1) gift = Gift{"season", GiftType::GoldCoin, 30, 0, 100};
  else if (season == 2) gift = Gift{"season", GiftType::GoldCoin, 50, 0, 100};
  else gift = host ? host->GetGift() : Gift{"season", GiftType::GoldCoin, 30, 0, 100};
  GameManager::source_season_count = GameManager::source_season_count + 1;
  switch (gift.giftType) {
    case GiftType::GoldCoin:
      // Without a GameManager instance the static total is raised directly, so the coins still
      // count.
      if (GameManager::instance) GameManager::instance->AddGoldCoin(gift.amount);
      else GameManager::goldCoin = GameManager::goldCoin + gift.amount;
      GameManager::source_season_coin = GameManager::source_season_coin + gift.amount;
      if (host) host->ResourceEvent(true, "Coin", gift.amount, "Gift", "Season");
      break;
    case GiftType::magic:
      if (GameManager::instance) GameManager::instance->AddMagic(gift.amount);
      else GameManager::magic = GameManager::magic + gift.amount;
      GameManager::source_season_magic = GameManager::source_season_magic + gift.amount;
      if (host) host->ResourceEvent(true, "Magic", gift.amount, "Gift", "Season");
      break;
    // The host hands these out, and they add nothing to the season's coin and magic totals.
    case GiftType::MotherHint:
    case GiftType::BabyHint:
    case GiftType::HintDiscount:
    case GiftType::M_HintDiscount:
    case GiftType::B_HintDiscount:
    case GiftType::point:
      if (host) host->GrantGift(gift);
      break;
    default:
      break;
  }
  if (host) host->ShowGiftCard(gift);
}

}  // namespace puzzle
