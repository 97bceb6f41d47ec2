// The debug console: keeps the engine's log lines (at most logLimit) and shows them, drawn by the
// immediate GUI, in a window over the screen: one line per entry coloured by its kind in a
// scroll view that follows the newest, the buttons "Clear" and "Close" and the toggle
// "Collapse" (each with its tooltip); a small button on the left edge and the toggle key open
// and close it. The loader hides it until a login finds the stored flag asking for it.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Gui.h"

namespace engine::ui {
class Label;
}

namespace shell {

class Console : public engine::Component, public engine::ui::GuiBehaviour {
 public:
  struct Entry {
    std::string message;
    engine::LogLevel kind;
  };

  std::string consoleName = "Console";
  char32_t toggleKey = 'a';
  // Sizes as fractions of the screen: the window, the toggle button and its place.
  float windowHeight = 1, windowWith = 1;
  float consoleKeyWith = 0.076f, consoleKeyHeight = 0.146f;
  float consoleKeyposX = 0, consoleKeyposY = 0.42f;
  int logLimit = 1000;
  bool showConsole = true;
  bool showKeys = true;
  bool dontDestroy = false;
  bool logAll = true;
  engine::LogLevel dontLog = engine::LogLevel::Info;  // the kind left out when logAll is off
  bool debugOnScreen = false;
  bool collapse = false;
  std::vector<engine::GameObject*> activateList;
  engine::ui::Label* window = nullptr;    // a retained list as well, when set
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
  void OnGUI() override;
  // The colour of an entry's line: errors red, warnings yellow, the rest white.
  static engine::Color KindColor(engine::LogLevel kind);
  // The entries the window lists (with collapse, each message once).
  std::vector<Entry> shownEntries() const;

 private:
  void Subscribe();
  void Unsubscribe();
  void Redraw();

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  int subscription_ = 0;
  size_t lastSize_ = 0;
  bool isDirty_ = false;
  size_t scrolledSize_ = 0;
  engine::Vec2 scroll_{};
};

}  // namespace shell
