/*
 * Dresses one level button from a zero-based number: the label and the press use that number plus
 * one, and GameManager::lastLevel decides between open and locked. InitLevel picks the look, and
 * EnableLevel and DisableLevel each set the button through SetButton before the lock, shine,
 * markers and colours.
 */
#include "puzzle/UILevel.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/StoryManager.h"

namespace puzzle {

namespace {
void Tint(engine::ui::Sprite* s, engine::Color c) {
  if (s) s->setColor(c);
}
void Show(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void UILevel::InitLevel(int levelNo, bool hasCoin, bool hasStory, int /*levelStars*/) {
  level = levelNo + 1;
  if (levelNumber_lbl) levelNumber_lbl->setText(std::to_string(level));
  if (button) {
    // A repeated InitLevel would otherwise stack handlers, and one press would call StartLevel
    // several times.
    button->onClick.Clear();
    button->onClick.Add([this, alive = lifetime()] {
      if (!alive.expired() && storyManager) storyManager->StartLevel(level);
    });
  }
  // With lastLevel 4, levelNo 3 is open without a shine, 4 is open with it, and 5 is locked.
  const int last = core::GameManager::lastLevel;
  if (last < levelNo) DisableLevel(hasCoin, hasStory);
  else EnableLevel(levelNo == last, hasCoin, hasStory);
}

// The button shows its own state's sprite over its picture: it gets the two names as well.
void UILevel::SetButton(bool enabled) {
  if (button) {
    button->normalSprite = button->hoverSprite = button->pressedSprite = onLevel;
    button->disabledSprite = offLevel;
    button->setIsEnabled(enabled);
  }
  if (button_img) button_img->setSpriteName(enabled ? onLevel : offLevel);
}

void UILevel::EnableLevel(bool isLastLevel, bool hasCoin, bool hasStory) {
  SetButton(true);
  Show(lock_go, false);
  Show(shine_go, isLastLevel);
  // Open levels before the last get the clear colour even with a coin or story.
  Tint(coin_img, isLastLevel && hasCoin ? enableColor : engine::Color::Clear());
  Tint(book_img, isLastLevel && hasStory ? enableColor : engine::Color::Clear());
  if (levelNumber_lbl) levelNumber_lbl->setColor(enableColor);
}

void UILevel::DisableLevel(bool hasCoin, bool hasStory) {
  SetButton(false);
  Show(shine_go, false);
  Show(lock_go, true);
  Tint(coin_img, hasCoin ? disableColor : engine::Color::Clear());
  Tint(book_img, hasStory ? disableColor : engine::Color::Clear());
  if (levelNumber_lbl) levelNumber_lbl->setColor(disableColor);
}

}  // namespace puzzle
