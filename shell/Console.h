// The debug console: keeps the engine's log lines (at most logLimit) and shows them in a
// window over the screen, coloured by kind through a marker; a small button toggles it. The
// loader hides it until a login finds the stored flag asking for it.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::ui {
class Label;
}

namespace shell {

class Console : public engine::Component {
 public:
  struct Entry {
    std::string message;
    engine::LogLevel kind;
  };

  std::string consoleName = "Console";
  int logLimit = 1000;
  bool showConsole = true;
  bool showKeys = true;
  bool dontDestroy = false;
  bool logAll = true;
  engine::LogLevel dontLog = engine::LogLevel::Info;  // the kind left out when logAll is off
  bool debugOnScreen = false;
  bool collapse = false;
  std::vector<engine::GameObject*> activateList;
  engine::ui::Label* window = nullptr;    // the list
  engine::ui::Label* onScreen = nullptr;  // the newest entry, with debugOnScreen
  int shownLines = 30;

  Console();
  ~Console() override;

  void Initial();
  void HandleLog(engine::LogLevel kind, const std::string& message);
  void ShowConsole();
  void Clear();
  std::vector<Entry> entries() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void Redraw();

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  int subscription_ = 0;
  size_t lastSize_ = 0;
  bool isDirty_ = false;
};

}  // namespace shell
