// The popup stack of the game scene. One popup shows at a time: opening one hides the popup on
// top (it stays on the stack) and shows the new kind, pushed unless it is on the stack already;
// closing with true takes the top off and shows the one beneath again. A dark background fades
// in under the first popup and out after the last; the screen blur follows each entry's flag.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "shell/PopupType.h"

namespace engine::ui {
class Collider;
class TweenAlpha;
}

namespace shell {

class BlackBG;
struct Popups;

// One stack entry.
struct PopupsProperties {
  Popups* popup = nullptr;
  engine::Color backColor{};
  bool manualClose = true;
};

// One row of the table set in the scene: a kind and how it shows.
struct Popups {
  std::string name;
  PopupType type = PopupType::exit;
  engine::GameObject* popup = nullptr;  // may be absent: only the stack and the background change
  bool blur = false;
  bool fade = false;
  engine::Color backGroundColor{0, 0, 0, 0.7f};
  bool manualCloseActive = true;
  engine::ui::TweenAlpha* tweenAlpha = nullptr;
  engine::RoutineId blurRoutine = 0;
  PopupsProperties popupProperties;
  // Runs each time this kind leaves the stack, whatever took it off (its own button, the back
  // key, a close of every popup), after the popup beneath is shown again.
  std::function<void()> left;
};

class PopupManager : public engine::Component {
 public:
  // ---- set in the scene ----
  bool blur = true;  // the screen blur effect exists
  float popupShowTime = 0.3f;
  BlackBG* blackBg = nullptr;  // the dark layer behind the popups
  std::deque<Popups> popups;  // rows keep their addresses as rows are added

  // The stack, bottom first.
  std::vector<PopupsProperties> popupsProperties;

  void OpenPopup(PopupType type);
  void ClosePopup(bool close);
  void PushPopups(const PopupsProperties& properties);
  void PopPopups();

  // The kind on top; only meaningful while the stack is not empty.
  PopupType topType() const;
  bool IsOpen(PopupType type) const;
  int count() const { return static_cast<int>(popupsProperties.size()); }
  // Closes every popup, top first.
  void CloseAll();

  Popups* Entry(PopupType type);
  // Adds a row to the table (the scene builder's way of filling it).
  Popups& Add(PopupType type, engine::GameObject* popup, bool blur = true, bool fade = true,
              bool manualCloseActive = true);

  PopupManager();
  void Start() override;

 private:
  void StopBlur(Popups& entry);
  void PlaySound(bool open);
  // A popup fading out takes no taps (they belong to what shows through it); its hit areas
  // come back when the fade ends or the popup opens again.
  void MuteTouches(engine::GameObject* popup);
  void RestoreTouches(engine::GameObject* popup);
  std::map<engine::GameObject*, std::vector<std::pair<engine::ui::Collider*, std::weak_ptr<const void>>>> muted_;
};

}  // namespace shell
