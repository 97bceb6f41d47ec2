// The letter wheel and word entry: the layout of the letters, press / drag / release, the
// built word and its result label, the shuffle.
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "puzzle/LineDrawer.h"
#include "puzzle/PuzzleRandom.h"
#include "puzzle/WordButton.h"
#include "puzzle/WordPuzzleManager.h"

namespace puzzle {

// Walks the circle one equal step per letter and returns each place in wordButtonParent's
// coordinates. It starts one step short of a full turn: for 4 letters the step is 90 and the
// angles are 270, 360, 450 and 540, which the computed circle puts at right, top, left and bottom.
// The step is a whole number of degrees, so 7 letters get 51 each and the last gap is 54. A count
// of zero or less gives an empty list before the division.
std::vector<engine::Vec2> WordPuzzleManager::GetPlaceList(int count) {
  std::vector<engine::Vec2> places;
  if (count <= 0) return places;
  const int step = 360 / count;
  int angle = step * (count - 1);
  for (int i = 0; i < count; ++i) {
    engine::Vec2 local;
    if (needle && wordPlace && wordButtonParent) {
      // The needle has to be turned first, because wordPlace's world position is read after each
      // turn.
      needle->setLocalRotation(static_cast<float>(angle));
      local = wordButtonParent->InverseTransformPoint(wordPlace->position());
    } else {
      // Without the scene's pivot: the same circle, computed.
      float r = wordPlace ? wordPlace->localPosition().y : normalWordPlace;
      float rad = static_cast<float>(angle) * 3.14159265f / 180.0f;
      local = {-r * std::sin(rad), r * std::cos(rad)};
    }
    places.push_back(local);
    angle += step;
  }
  return places;
}

// Builds one button per letter of the level and deals the letters out at random. The radius must
// be set before GetPlaceList runs, since that reads wordPlace, and the places must exist before
// the buttons that are put on them.
void WordPuzzleManager::SetWordButtons(const Level& level) {
  if (!wordButtons.empty()) {
    engine::Log::Error("SetWordButtons: the wheel still holds buttons; they are replaced");
    for (WordButton* b : wordButtons) engine::GameObject::Destroy(&b->gameObject());
    wordButtons.clear();
  }
  const int n = static_cast<int>(level.Horoof.size());
  engine::Vec2 scale{1, 1};
  // Back to the normal radius every time, otherwise a wheel of 6 or 7 letters would leave its
  // smaller circle to the next level.
  if (wordPlace) wordPlace->setLocalPosition({wordPlace->localPosition().x, normalWordPlace});
  if (n == 6 || n == 7) {
    scale = horoofSize;
    if (wordPlace) wordPlace->setLocalPosition({wordPlace->localPosition().x, smalerWordPlace});
  }
  wordButtonsPlaces = GetPlaceList(n);
  // Indexes of the letters not yet dealt. Drawing indexes rather than letters keeps a letter that
  // occurs twice in the level on two buttons.
  std::vector<int> remaining;
  for (int i = 0; i < n; ++i) remaining.push_back(i);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* object = wordButton.Instantiate(wordButtonParent, wordButtonsPlaces[static_cast<size_t>(i)]);
    if (!object) return;
    WordButton* button = object->GetComponent<WordButton>();
    if (!button) {
      engine::Log::Error("SetWordButtons: the letter template has no WordButton");
      engine::GameObject::Destroy(object);
      return;
    }
    object->setLocalScale(scale);
    if (button->clickScale) {
      // The click pulse has to start from the wheel's own scale, or a shrunken button would jump
      // to full size when pressed.
      button->clickScale->from = scale;
      button->clickScale->to = scale + engine::Vec2{scaleOffset, scaleOffset};
    }
    button->wordPuzzleManager = this;
    if (!button->birdAnimation) button->birdAnimation = birdAniamton;
    wordButtons.push_back(button);
    // One index leaves the list per pass, so it still holds n - i entries here and size() - 1
    // cannot wrap. With {0, 1, 2} left and k = 1, the button gets letter 1 and {0, 2} remains.
    std::uniform_int_distribution<size_t> pick(0, remaining.size() - 1);
    size_t k = pick(PuzzleRandom());
    button->SetHarf(level.Horoof[static_cast<size_t>(remaining[k])]);
    button->SetTouched(false, wordButtonTextureOn.c_str(), wordButtonTextureOff.c_str());
    remaining.erase(remaining.begin() + static_cast<long>(k));
  }
}

// Undoes the random deal: button i gets place i and letter i of the level. Both loop limits
// matter, as the wheel may hold fewer buttons than the level has letters.
void WordPuzzleManager::SetHoroofInOrder() {
  if (!currentLevel) return;
  for (size_t i = 0; i < currentLevel->Horoof.size() && i < wordButtons.size(); ++i) {
    if (i < wordButtonsPlaces.size()) wordButtons[i]->gameObject().setLocalPosition(wordButtonsPlaces[i]);
    wordButtons[i]->SetHarf(currentLevel->Horoof[i]);
  }
}

// The text begins with a space, and the code point counts elsewhere include it: one letter of one
// code point counts as 2, two letters as 3.
void WordPuzzleManager::AddHarf(engine::Vec2, Harf harf) {
  builtWord.push_back(harf);
  SetBuiltWordText(" " + BuildWordFromHoroof(builtWord));
}

void WordPuzzleManager::RemoveHarf(int index) {
  if (index < 0 || index >= static_cast<int>(builtWord.size())) return;
  builtWord.erase(builtWord.begin() + index);
  SetBuiltWordText(" " + BuildWordFromHoroof(builtWord));
}

// The plain string is kept beside the shaped one given to the label, so that counting works on the
// letters as entered and not on their joined display forms.
void WordPuzzleManager::SetBuiltWordText(const std::string& text) {
  builtWordString = text;
  if (builtWordText) builtWordText->setText(engine::text::Shape(text));
}

void WordPuzzleManager::SetResultText(const std::string& text) {
  resultWordString = text;
  if (builtWordText_temp) builtWordText_temp->setText(engine::text::Shape(text));
}

std::string WordPuzzleManager::BuildWordFromHoroof(const std::vector<Harf>& horoof) {
  std::string s;
  for (Harf h : horoof) s += HarfName(h);
  return s;
}

// Adds one entry each to builtWord, touchedButtons and the drawn line. The three must stay the
// same length, because a step back removes the last entry of each.
void WordPuzzleManager::TouchButton(WordButton* button) {
  button->SetTouched(true, wordButtonTextureOn.c_str(), wordButtonTextureOff.c_str());
  AddHarf(button->gameObject().position(), button->harf);
  touchedButtons.push_back(button);
  if (lineDrawer) lineDrawer->AddPosition(button->gameObject().position());
}

// Call it after the text has changed, as the width comes from the label's printed size. The
// threshold of 1 is the leading space alone, so the background appears with the first letter.
void WordPuzzleManager::AdjustBuiltWordBackground() {
  if (!builtWordSpr || !builtWordText) return;
  const bool show = engine::text::CodePointCount(builtWordString) > 1;
  builtWordSpr->gameObject().SetActive(show);
  builtWordSpr->setWidth(builtWordText->printedSize().x + static_cast<float>(builtWordOffset));
}

// Starts a word only when none is being built and no verdict is pending. pressStartedWord_ lets
// OnLetterReleased tell this press from a refused one.
void WordPuzzleManager::OnLetterPressed(WordButton* button) {
  if (!builtWord.empty() || wordType != WordType::None) return;
  MeaningPanelOff();
  TouchButton(button);
  AdjustBuiltWordBackground();
  button->WordButtonAnimation(true);
  pressStartedWord_ = true;
}

// Extends the word with an untouched letter or takes back the last one. With A then B entered,
// dragging onto A again finds it at builtWord[0], the last but one, so B is removed. A touched
// letter that does not match changes nothing.
void WordPuzzleManager::OnLetterDraggedOver(WordButton* button) {
  if (builtWord.empty() || wordType != WordType::None) return;
  if (!button->isTouched) {
    TouchButton(button);
    button->WordButtonAnimation(true);
    if (host) host->PlayWordButtonSound(true);
    if (button->birdAnimation) button->birdAnimation->SetTrigger("Sound");
  } else if (builtWord.size() >= 2 && button->harf == builtWord[builtWord.size() - 2]) {
    // The finger went back: the letter entered last is taken off, from the button that gave it.
    WordButton* last = touchedButtons.empty() ? nullptr : touchedButtons.back();
    if (last) last->SetTouched(false, wordButtonTextureOn.c_str(), wordButtonTextureOff.c_str());
    if (!touchedButtons.empty()) touchedButtons.pop_back();
    RemoveHarf(static_cast<int>(builtWord.size()) - 1);
    if (lineDrawer) lineDrawer->RemovePosition();
    if (host) host->PlayWordButtonSound(false);
  } else {
    return;
  }
  AdjustBuiltWordBackground();
}

void WordPuzzleManager::OnLetterReleased() {
  // A release that ends a refused press (a verdict was pending) leaves that verdict alone.
  if (!pressStartedWord_ && builtWord.empty() && wordType != WordType::None) return;
  pressStartedWord_ = false;
  // ClearWord compares against this frame, so it must be set before the routine starts.
  lastReleaseFrame_ = engine::Time::frameCount();
  // The leading space is counted: a single letter gives 2 and is refused without a look at the
  // board, while two letters give 3 and go to CheckWordInBoard.
  if (engine::text::CodePointCount(builtWordString) < 3) wordType = WordType::Unvalid;
  else CheckWordInBoard();
  StartRoutine(ClearWord());
}

void WordPuzzleManager::ClearResultLabel() {
  if (builtWordSpr_temp) {
    builtWordSpr_temp->setColor(normalColor);
    builtWordSpr_temp->setWidth(0);
    builtWordSpr_temp->gameObject().SetActive(false);
  }
  SetResultText(" ");
}

// Moves the finished word from the entry label to the result label and empties the wheel's entry
// state. The copy must come before the reset at the end, which overwrites builtWordString.
void WordPuzzleManager::EndEntry() {
  if (lineDrawer) lineDrawer->ClearLine();
  if (host) host->ResetWordButtonClip();
  for (WordButton* b : wordButtons) b->SetTouched(false, wordButtonTextureOn.c_str(), wordButtonTextureOff.c_str());
  touchedButtons.clear();
  SetResultText(builtWordString);
  if (builtWordText_temp) {
    if (builtWordSpr_temp) {
      const bool show = engine::text::CodePointCount(builtWordString) > 1;
      builtWordSpr_temp->gameObject().SetActive(show);
      builtWordSpr_temp->setWidth(builtWordText_temp->printedSize().x + static_cast<float>(builtWordOffset));
    }
  }
  if (builtWordSpr) {
    builtWordSpr->setWidth(0);
    builtWordSpr->gameObject().SetActive(false);
  }
  builtWord.clear();
  SetBuiltWordText(" ");
}

// Ends the entry at once, then waits for the verdict in wordType and shows it on the result label.
// An Unvalid word vanishes immediately; the other verdicts colour the background, then fade out.
engine::Routine WordPuzzleManager::ClearWord() {
  EndEntry();

  // A clearing routine still waiting since an ignored word takes the next verdict together
  // with that word's own routine, from the frame after its release: the verdict stays set for
  // one frame whichever routines wait on it.
  co_await engine::Until(
      [this] { return wordType != WordType::None && engine::Time::frameCount() != lastReleaseFrame_; });

  switch (wordType) {
    case WordType::Unvalid:
      ClearResultLabel();
      wordType = WordType::None;
      co_return;
    case WordType::Correct:
      if (builtWordSpr_temp) builtWordSpr_temp->setColor(correctColor);
      break;
    case WordType::Wrong:
      if (builtWordSpr_temp) builtWordSpr_temp->setColor(wrongColor);
      break;
    case WordType::Repeat:
      if (builtWordSpr_temp) builtWordSpr_temp->setColor(repeatColor);
      break;
    case WordType::None:
      break;
  }
  if (builtWordTween) {
    // The tween is reused for every word, so the previous handler is dropped first; otherwise each
    // word would add one more.
    builtWordTween->onFinished.Clear();
    builtWordTween->duration = builtWordWaitTime;
    engine::ui::TweenAlpha* fade = builtWordTween;
    // The label is emptied before the tween is rewound, so the old word does not flash up again at
    // its starting alpha.
    builtWordTween->onFinished.Add([this, fade] {
      ClearResultLabel();
      fade->ResetToBeginning();
    });
    builtWordTween->PlayForward();
  } else {
    ClearResultLabel();
  }
  // Reopens the wheel while the fade may still be running. A new word can be entered meanwhile
  // because it is shown in its own label.
  wordType = WordType::None;
}

// Returns the numbers 0 to count - 1 in random order, each once. A number may keep its own
// position, so the result can equal the starting order. Zero gives an empty list.
std::vector<int> WordPuzzleManager::Shuffle(int count) {
  std::vector<int> pool, out;
  for (int i = 0; i < count; ++i) pool.push_back(i);
  for (int i = 0; i < count; ++i) {
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    size_t k = pick(PuzzleRandom());
    out.push_back(pool[k]);
    pool.erase(pool.begin() + static_cast<long>(k));
  }
  return out;
}

void WordPuzzleManager::GetNewPlaces() {
  if (isHoroofRotate || !currentLevel || currentLevel->Horoof.empty()) return;
  const int n = static_cast<int>(currentLevel->Horoof.size());
  std::vector<int> p = Shuffle(n);
  // Flat list of button and target place. For p = {2, 0, 1} it is {0, 2, 1, 0, 2, 1}: button 0
  // goes to place 2, button 1 to place 0, button 2 to place 1.
  std::vector<int> pairs;
  for (int i = 0; i < n; ++i) {
    pairs.push_back(i);
    pairs.push_back(p[static_cast<size_t>(i)]);
  }
  if (host) host->PlaySound("rotationHandel");
  // Set before the routine starts, so a second tap is refused until SetNewPlaces clears it.
  isHoroofRotate = true;
  StartRoutine(SetNewPlaces(std::move(pairs)));
  if (rotationHandleAnimation) rotationHandleAnimation->Play("Rotate");
}

// Both ends equal the start while the tween is rewound, which leaves the button at `from`; the
// real target is set only afterwards.
void WordPuzzleManager::MoveHarf(engine::GameObject* button, engine::Vec2 from, engine::Vec2 to) {
  auto* tween = button->GetComponent<engine::ui::TweenPosition>();
  if (!tween) tween = button->AddComponent<engine::ui::TweenPosition>();
  tween->from = from;
  tween->to = from;
  tween->ResetToBeginning();
  tween->to = to;
  tween->duration = rotationTime;
  tween->PlayForward();
}

// Runs the shuffle in two legs, all buttons to the centre and then out to their new places, and
// finally records the new places. The buttons are checked again after each leg, since the wheel
// may be destroyed or replaced during the wait.
engine::Routine WordPuzzleManager::SetNewPlaces(std::vector<int> changedPlaces) {
  // The buttons of this wheel; a new level (or a cleared board) ends the shuffle.
  std::vector<std::weak_ptr<const void>> alive;
  for (WordButton* b : wordButtons) alive.push_back(b->lifetime());
  const int serial = puzzleSerial;
  auto buttonsExist = [this, alive, serial] {
    if (serial != puzzleSerial || wordButtons.empty() || alive.size() != wordButtons.size()) return false;
    for (auto& a : alive)
      if (!engine::Alive(a)) return false;
    return true;
  };
  auto button = [this](int i) -> engine::GameObject* {
    return i >= 0 && i < static_cast<int>(wordButtons.size()) ? &wordButtons[static_cast<size_t>(i)]->gameObject()
                                                              : nullptr;
  };
  const engine::Vec2 centre = centerPosition ? centerPosition->localPosition() : engine::Vec2{};
  if (buttonsExist()) {
    // Letters in motion must not take presses; the colliders come back once the buttons stand in
    // place.
    EnableDisableHoroofCollider(false, false);
    for (size_t k = 0; k + 1 < changedPlaces.size(); k += 2)
      if (auto* b = button(changedPlaces[k])) MoveHarf(b, b->localPosition(), centre);
    co_await engine::Seconds(rotationTime);
  }
  if (buttonsExist()) {
    for (size_t k = 0; k + 1 < changedPlaces.size(); k += 2) {
      int place = changedPlaces[k + 1];
      if (place < 0 || place >= static_cast<int>(wordButtonsPlaces.size())) continue;
      if (auto* b = button(changedPlaces[k])) MoveHarf(b, centre, wordButtonsPlaces[static_cast<size_t>(place)]);
    }
    co_await engine::Seconds(rotationTime);
  }
  if (buttonsExist()) {
    // Index i of the places is button i's place again.
    std::vector<engine::Vec2> places = wordButtonsPlaces;
    // Reads from the old list and writes to the copy, so no place is overwritten before it is
    // used. With the pairs {0, 2, 1, 0, 2, 1}, places P0, P1, P2 become P2, P0, P1. Setting the
    // position also puts each button exactly on its place, whatever the tween reached.
    for (size_t k = 0; k + 1 < changedPlaces.size(); k += 2) {
      int i = changedPlaces[k], place = changedPlaces[k + 1];
      if (i < 0 || i >= static_cast<int>(places.size()) || place < 0 ||
          place >= static_cast<int>(wordButtonsPlaces.size()))
        continue;
      places[static_cast<size_t>(i)] = wordButtonsPlaces[static_cast<size_t>(place)];
      if (auto* b = button(i)) b->setLocalPosition(places[static_cast<size_t>(i)]);
    }
    wordButtonsPlaces = places;
    EnableDisableHoroofCollider(true, false);
    const float clip = rotationHandleAnimation ? rotationHandleAnimation->ClipLength("Rotate") : rotationHandleClipLength;
    // Keeps further shuffles blocked until the handle's animation ends: a clip of 1 s with legs of
    // 0.3 s leaves 0.4 s.
    float rest = clip - 2 * rotationTime;
    if (rest > 0) co_await engine::Seconds(rest);
  }
  // Reached on every path, also when the wheel is gone; if it were skipped, GetNewPlaces would
  // refuse all later shuffles.
  isHoroofRotate = false;
}

// With changeColor false the letters keep their colour, so a short lock such as the shuffle's does
// not grey them out.
void WordPuzzleManager::EnableDisableHoroofCollider(bool enable, bool changeColor) {
  for (WordButton* b : wordButtons) {
    if (b->collider) b->collider->setEnabled(enable);
    if (changeColor && b->text) b->text->setColor(enable ? engine::Color::White() : disableColor);
  }
}

}  // namespace puzzle
