/*
 * Runs the bird hint: switched on, it makes the board's unlit letters wait for a tap, and the tap
 * spends a use or coins and reveals a letter. Switch flips the state and all its visuals. BabyHint
 * for the campaign and OnlineBabyHint for a match each settle the cost first, then meet in
 * IBabyHint, which switches the bird off and starts the reveal on the WordPuzzleManager. The two
 * kinds keep separate counts: babyHintCount here, and a number in Prefs for online play.
 */
#include "puzzle/BabyTuti.h"

#include "core/GameManager.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenGroup.h"
#include "puzzle/Board.h"
#include "puzzle/BoardTile.h"
#include "puzzle/GameplayHost.h"
#include "puzzle/StoryManager.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

using core::GameManager;

namespace {

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

int BabyTuti::onlineBabyHintCount() { return engine::Prefs::GetInt(kOnlineBabyHintCount, 0); }
void BabyTuti::setOnlineBabyHintCount(int value) { engine::Prefs::SetInt(kOnlineBabyHintCount, value); }

// A bird with unlockLevel 10 opens once lastLevel is 9, that is, when level 10 is the next to
// play.
bool BabyTuti::Unlocked(int unlockLevel) { return GameManager::lastLevel + 1 >= unlockLevel; }

void BabyTuti::Start() {
  if (online) InitOnlineHintUI();
  else InitHintUI();
}

void BabyTuti::EnableBabyHint() {
  if (babyHintEnable == 0 && Unlocked(unlockLevel)) {
    // Set before AddBabyHint, which calls back into this method: the second pass then skips this
    // branch and refreshes the look and labels. With the flag still 0 the two would call each
    // other without end. The first unlock thus brings 2 free uses.
    babyHintEnable = 1;
    AddBabyHint(2);
    return;
  }
  // Below the unlock level the bird still works while it has free uses.
  const bool usable = babyHintCount > 0 || Unlocked(unlockLevel);
  babyHintEnable = usable ? 1 : 0;
  look.Show(usable);
  InitHintUI();
}

void BabyTuti::AddBabyHint(int amount) {
  babyHintCount += amount;
  EnableBabyHint();
}

void BabyTuti::PlayBadges(engine::ui::TweenGroup* a, engine::ui::TweenGroup* b, bool forward) {
  for (engine::ui::TweenGroup* g : {a, b})
    if (g) g->Play(forward);
}

void BabyTuti::InitHintUI() {
  const int count = babyHintCount;
  for (engine::ui::Label* l : {activeB_hintCount, deactiveB_hintCount})
    if (l) l->setText(std::to_string(count));
  GameManager* gm = GameManager::instance;
  const std::string price = WordPuzzleManager::PriceText(GameManager::b_HintPrice, GameManager::has_B_HintDisCount,
                                                         gm ? gm->B_hintDiscountAmount : 0);
  for (engine::ui::Label* l : {hintPrice1, hintPrice2})
    if (l) l->setText(price);
  PlayBadges(activeTweenPlay, deactiveTweenPlay, count > 0 && babyHintEnable != 0);
}

void BabyTuti::InitOnlineHintUI() {
  const int count = onlineBabyHintCount();
  for (engine::ui::Label* l : {onlineB_hintCount, onlineB_hintCount2})
    if (l) l->setText(std::to_string(count));
  PlayBadges(activeTweenPlay, deactiveTweenPlay, count > 0);
}

void BabyTuti::ActiveDeactiveBabyHint() {
  if (babyHintEnable == 0) {
    if (host) host->OpenPopupKind(PuzzlePopup::babyHint);
    return;
  }
  if (host) host->PlaySound("playButtonChangeLevel");
  GameManager* gm = GameManager::instance;
  // Tests the balance without paying; BabyHint charges when a letter is tapped. Without a
  // GameManager the discount amount counts as 0.
  const bool covers = GameManager::CanPayGoldPrice(GameManager::b_HintPrice, GameManager::has_B_HintDisCount,
                                                   gm ? gm->B_hintDiscountAmount : 0);
  // Applies when switching on; an active bird can be switched off whatever the balance.
  if (!active && babyHintCount <= 0 && !covers) {
    if (host) host->OpenPopupKind(PuzzlePopup::noMoney);
    return;
  }
  Switch();
}

void BabyTuti::ActiveDeactive_Online_BabyHint() {
  if (onlineBabyHintCount() <= 0) return;
  if (host) host->PlaySound("playButtonChangeLevel");
  Switch();
}

void BabyTuti::Switch() {
  // The new state is kept in a local and stored in active at the very end, so every step below
  // must test on, not active.
  const bool on = !active;
  for (engine::ui::TweenGroup* g : {clickActiveTweenPlay, clickDeactiveTweenPlay})
    if (g) g->PlayForward();
  if (blackBg) {
    // Drops the handler of an earlier switch. After a quick second tap it would otherwise hide the
    // button that has just been shown.
    blackBg->onFinished.Clear();
    engine::GameObject* hide = on ? enableBabyHint : disableBabyHint;
    Show(on ? disableBabyHint : enableBabyHint, true);
    // The tween may finish after this component is gone; the token then turns the handler into a
    // no-op.
    const std::weak_ptr<const void> alive = lifetime();
    blackBg->onFinished.Add([hide, alive] {
      if (engine::Alive(alive)) Show(hide, false);
    });
    blackBg->Play(on);
  } else {
    // With no background tween to wait for, the two buttons swap at once.
    Show(enableBabyHint, !on);
    Show(disableBabyHint, on);
  }
  if (description) description->Play(on);
  // Lit letters take the bird's colour and cannot be tapped; unlit ones wait for the tap.
  WordPuzzleManager* wpm = wordPuzzleManager;
  if (wpm && wpm->currentLevel) {
    for (const BoardWordPtr& w : wpm->currentLevel->boardWords) {
      if (!w) continue;
      for (const WordTilePtr& t : w->tiles) {
        BoardTile* bt = t ? wpm->TileAt(t->x, t->y) : nullptr;
        if (!bt) continue;
        if (bt->isLit()) {
          if (bt->activeTileTweenColor) {
            bt->activeTileTweenColor->to = activeTileColor;
            bt->activeTileTweenColor->Play(on);
          }
          if (bt->messageButton) bt->messageButton->setEnabled(!on);
        }
        // Off for every tile: one lit by another hint meanwhile stops waiting as well.
        if (bt->animator && (!on || !bt->isLit())) bt->animator->SetTrigger(on ? "onbabyhint" : "offbabyhint");
      }
    }
  }
  active = on;
}

void BabyTuti::BabyHint(engine::Vec2 tilePlace) {
  if (!active) return;
  WordPuzzleManager* wpm = wordPuzzleManager;
  const std::string levelName = StoryManager::GetLevelName(wpm && wpm->currentLevel ? wpm->currentLevel->levelNumber : 0);
  // A tap while nothing can be revealed (the board clears) takes no use and no coins.
  if (!wpm || !wpm->HintCanReveal()) {
    Switch();
    return;
  }
  // Free uses go first; coins are taken when none are left.
  if (babyHintCount <= 0) {
    GameManager* gm = GameManager::instance;
    const int before = GameManager::goldCoin;
    // The balance was tested when the bird went on; it may have fallen since. No coins, no use.
    if (!gm || !gm->PayGoldCoinPrice(GameManager::b_HintPrice, GameManager::has_B_HintDisCount,
                                     gm->B_hintDiscountAmount)) {
      Switch();
      if (host) host->OpenPopupKind(PuzzlePopup::noMoney);
      return;
    }
    // Measured from the balance, so a discount is included: 500 coins before and 420 after records
    // 80.
    const int amount = before - GameManager::goldCoin;
    GameManager::sink_baby_hint_coin += amount;
    GameManager::sink_baby_hint_count += 1;
    if (host) {
      host->CheckChallengeWinConditions("b_hint", 1);
      host->ResourceEvent(false, "Coin", amount, "Hint", "BabyHint");
    }
  } else {
    babyHintCount -= 1;
    if (host) host->CheckChallengeWinConditions("b_hint", 1);
  }
  ++uses;
  // With the free uses spent below the unlock level the bird locks again.
  EnableBabyHint();
  if (host) host->DesignEvent("BabyHint:" + levelName);
  IBabyHint(tilePlace);
}

// The match's counterpart of BabyHint: it spends from the stored online count and takes no coins.
void BabyTuti::OnlineBabyHint(engine::Vec2 tilePlace) {
  if (!active) return;
  if (onlineBabyHintCount() > 0) {
    setOnlineBabyHintCount(onlineBabyHintCount() - 1);
    ++uses;
    if (host) {
      host->CheckChallengeWinConditions("b_hint", 1);
      host->DesignEvent("Online_BabyHint");
    }
  }
  // Comes after the spending, so the labels show what is left; going from 1 to 0 also plays the
  // badges backward.
  InitOnlineHintUI();
  IBabyHint(tilePlace);
}

void BabyTuti::IBabyHint(engine::Vec2 tilePlace) {
  // Off again (the online bird's own switch too: its lock is not the campaign bird's).
  Switch();
  WordPuzzleManager* wpm = wordPuzzleManager;
  if (!wpm || !wpm->currentLevel) return;
  const int x = static_cast<int>(tilePlace.x), y = static_cast<int>(tilePlace.y);
  // Holds the word's index and the letter's index within it; x stays -1 until a match, which also
  // ends the outer loop. The third letter of the first word gives (0, 2). Where two words cross,
  // the one earlier in the list is taken.
  engine::Vec2 place{-1, 0};
  const auto& words = wpm->currentLevel->boardWords;
  for (size_t i = 0; i < words.size() && place.x < 0; ++i) {
    if (!words[i]) continue;
    for (size_t j = 0; j < words[i]->tiles.size(); ++j) {
      const WordTilePtr& t = words[i]->tiles[j];
      if (t && t->x == x && t->y == y) {
        place = {static_cast<float>(i), static_cast<float>(j)};
        break;
      }
    }
  }
  engine::GameObject* tileObject = wpm->board ? wpm->board->TileObject(x, y) : nullptr;
  // A tap that matched no letter still gets here, with place at (-1, 0).
  wpm->StartRoutine(wpm->HintAnimate(tileObject, place));
  if (hintParticle && tileObject) {
    // Moved, not re-parented: the board's clearing must not take it with the tiles.
    engine::GameObject& p = hintParticle->gameObject();
    p.SetActive(true);
    // The tile's position is in world space and the setter takes a local one, so it is converted
    // through the parent; without a parent the two are the same.
    p.setLocalPosition(p.parent() ? p.parent()->InverseTransformPoint(tileObject->position()) : tileObject->position());
    hintParticle->Play();
  }
}

}  // namespace puzzle
