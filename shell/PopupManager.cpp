/*
 * Runs the popup stack and what goes with a change of it: card objects, fade tween, dark layer,
 * blur ramp, sounds and hit areas. OpenPopup looks the kind up and calls PushPopups, which hides
 * the old top through ClosePopup(false); ClosePopup(true) ends in PopPopups, which shows the card
 * beneath by calling OpenPopup again. Stack entries point at table rows, so rows are added through
 * Add, which rebuilds those pointers. A blurRoutine of 0 means that no ramp runs for that row.
 */
#include "shell/PopupManager.h"

#include "shell/BlackBG.h"

#include <algorithm>
#include <exception>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/ui/Collider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widget.h"

namespace shell {

using engine::ui::UI;

// Scene buttons reach the stack by name: a popup kind as its number, a close with its flag.
PopupManager::PopupManager() {
  Answers("OpenPopup", [this](const engine::MessageArg& a) {
    if (auto* v = std::get_if<int>(&a)) OpenPopup(static_cast<PopupType>(*v));
    else engine::Log::Error("OpenPopup: the argument is not a popup kind");
  });
  Answers("ClosePopup", [this](const engine::MessageArg& a) {
    auto* v = std::get_if<bool>(&a);
    ClosePopup(v ? *v : true);
  });
}

// Builds the entries once more, so colours and close flags set on the rows after Add reach what
// gets pushed.
void PopupManager::Start() {
  for (auto& p : popups) p.popupProperties = {&p, p.backGroundColor, p.manualCloseActive};
}

Popups& PopupManager::Add(PopupType type, engine::GameObject* popup, bool blurIt, bool fade, bool manualCloseActive) {
  Popups row;
  row.name = popup ? popup->name() : std::string("popup ") + std::to_string(static_cast<int>(type));
  row.type = type;
  row.popup = popup;
  row.blur = blurIt;
  row.fade = fade;
  row.manualCloseActive = manualCloseActive;
  popups.push_back(row);
  // Rows hold pointers into the table: refresh them all after it may have moved.
  for (auto& p : popups) p.popupProperties = {&p, p.backGroundColor, p.manualCloseActive};
  // Entries already on the stack find their row again by kind, not by address.
  for (auto& s : popupsProperties)
    for (auto& p : popups)
      if (s.popup && s.popup->type == p.type) s.popup = &p;
  if (popup) popup->SetActive(false);
  return popups.back();
}

Popups* PopupManager::Entry(PopupType type) {
  for (auto& p : popups)
    if (p.type == type) return &p;
  return nullptr;
}

PopupType PopupManager::topType() const {
  if (popupsProperties.empty() || !popupsProperties.back().popup) return PopupType::exit;
  return popupsProperties.back().popup->type;
}

bool PopupManager::IsOpen(PopupType type) const {
  for (auto& s : popupsProperties)
    if (s.popup && s.popup->type == type) return true;
  return false;
}

// A left hook may open another popup during a close, so the number of tries is bounded: with 3
// open, at most 4 closes run.
void PopupManager::CloseAll() {
  int guard = count() + 1;
  while (count() > 0 && guard-- > 0) ClosePopup(true);
}

void PopupManager::PlaySound(bool open) {
  auto* gm = core::GameManager::instance;
  if (!gm || !gm->audioManager) return;
  if (open) gm->audioManager->PlaySoundeffects(gm->audioManager->popupsOpen);
  else gm->audioManager->PlayNormalSoundeffects(gm->audioManager->popupsClose);
}

void PopupManager::StopBlur(Popups& entry) {
  if (entry.blurRoutine) StopRoutine(entry.blurRoutine);
  entry.blurRoutine = 0;
}

void PopupManager::MuteTouches(engine::GameObject* popup) {
  std::vector<engine::ui::Collider*> colliders;
  popup->GetComponentsInChildren(colliders, true);
  // Adds to what is recorded already. A collider that is off is skipped below, so one that was off
  // before the fade stays off after RestoreTouches.
  auto& list = muted_[popup];
  for (auto* c : colliders)
    if (c->enabled()) {
      c->setEnabled(false);
      list.emplace_back(c, c->lifetime());
    }
}

void PopupManager::RestoreTouches(engine::GameObject* popup) {
  auto it = muted_.find(popup);
  if (it == muted_.end()) return;
  for (auto& [c, alive] : it->second)
    if (!alive.expired()) c->setEnabled(true);
  muted_.erase(it);
}

void PopupManager::OpenPopup(PopupType type) {
  Popups* entry = Entry(type);
  if (!entry) {
    // A kind the scene has no row for: the stack, the background and the blur stay as they are.
    engine::Log::Error("PopupManager: no popup of kind " + std::to_string(static_cast<int>(type)));
    return;
  }
  StopBlur(*entry);
  // Pushing comes before showing: PushPopups hides the old top, which is this same popup when
  // PopPopups reopens it.
  PushPopups(entry->popupProperties);
  if (entry->popup) {
    RestoreTouches(entry->popup);
    if (entry->fade) {
      if (!entry->tweenAlpha) {
        entry->tweenAlpha = entry->popup->GetComponent<engine::ui::TweenAlpha>();
        if (!entry->tweenAlpha) entry->tweenAlpha = entry->popup->AddComponent<engine::ui::TweenAlpha>();
      }
      auto* t = entry->tweenAlpha;
      t->duration = popupShowTime;
      t->from = 0;
      t->to = 1;
      // Drops the hide hook of an interrupted closing fade, which would otherwise switch this
      // popup off when the fade-in ends.
      t->onFinished.Clear();
      t->ResetToBeginning();
      t->PlayForward();
    }
    entry->popup->SetActive(true);
  }
  if (blur && entry->blur) {
    // One screen blur for all: the fall of a popup closed a moment ago must not switch it off
    // under this one.
    for (auto& other : popups) StopBlur(other);
    UI::setBlurEnabled(true);
    float total = popupShowTime;
    Popups* e = entry;
    // Ramps the blur by elapsed over total: 0.15 s of 0.3 gives 0.5. A total of 0 counts as fully
    // blurred.
    entry->blurRoutine = core::Utils::TimerStart(
        this, total,
        [total](float elapsed) { UI::setBlur(std::clamp(total > 0 ? elapsed / total : 1.0f, 0.0f, 1.0f)); },
        [e] {
          UI::setBlur(1);
          e->blurRoutine = 0;
        });
  }
}

void PopupManager::PushPopups(const PopupsProperties& properties) {
  try {
    if (popupsProperties.empty()) {
      if (blackBg) blackBg->FadeIn(properties.backColor);
    } else {
      Popups* top = popupsProperties.back().popup;
      if (top && top->tweenAlpha) top->tweenAlpha->onFinished.Clear();
      ClosePopup(false);
    }
    // A kind that is on the stack already gets neither a second entry nor a second sound.
    for (auto& s : popupsProperties)
      if (s.popup && properties.popup && s.popup->type == properties.popup->type) return;
    popupsProperties.push_back(properties);
    PlaySound(true);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PushPopups: ") + e.what());
  }
}

void PopupManager::ClosePopup(bool close) {
  if (popupsProperties.empty()) return;
  Popups* top = popupsProperties.back().popup;
  // Taken before the pop: just the last popup fades out, since one beneath is shown again straight
  // away and the two would overlap.
  bool only = popupsProperties.size() == 1;
  engine::GameObject* fadingOut = nullptr;
  if (top) {
    StopBlur(*top);
    if (top->popup) {
      if (top->fade && close && only && top->tweenAlpha) {
        engine::GameObject* obj = top->popup;
        auto alive = obj->lifetime();
        // One hook at a time: it hides the object after the fade. The lifetime tokens cover the
        // popup or this manager being destroyed before then.
        top->tweenAlpha->onFinished.Clear();
        auto self = lifetime();
        top->tweenAlpha->onFinished.Add([this, self, obj, alive] {
          if (alive.expired()) return;
          obj->SetActive(false);
          if (!self.expired()) RestoreTouches(obj);
        });
        MuteTouches(obj);
        top->tweenAlpha->PlayReverse();
        fadingOut = obj;
      } else {
        top->popup->SetActive(false);
      }
    }
    if (blur && top->blur && close && only) {
      float total = popupShowTime;
      Popups* e = top;
      top->blurRoutine = core::Utils::TimerStart(
          this, total,
          [total](float elapsed) { UI::setBlur(std::clamp(1.0f - (total > 0 ? elapsed / total : 1.0f), 0.0f, 1.0f)); },
          [e] {
            UI::setBlur(0);
            UI::setBlurEnabled(false);
            e->blurRoutine = 0;
          });
    } else if (blur) {
      // No ramp down here: the blur drops at once, and OpenPopup ramps it up again for a next
      // popup that wants it.
      UI::setBlur(0);
      UI::setBlurEnabled(false);
    }
  }
  if (close) PopPopups();
  // Sweeps up cards left visible once the stack is empty, save the one still fading, which its own
  // hook hides.
  if (popupsProperties.empty())
    for (auto& p : popups)
      if (p.popup && p.popup != fadingOut) p.popup->SetActive(false);
}

void PopupManager::PopPopups() {
  if (popupsProperties.empty()) return;
  Popups* gone = popupsProperties.back().popup;
  // Popped before the reopening and the hook, so both see the stack without it.
  popupsProperties.pop_back();
  PlaySound(false);
  if (popupsProperties.empty()) {
    if (blackBg) blackBg->FadeOut();
  } else if (Popups* top = popupsProperties.back().popup) {
    OpenPopup(top->type);
  }
  if (gone && gone->left) {
    auto run = gone->left;  // the hook may open or close popups, this kind again included
    run();
  }
}

}  // namespace shell
