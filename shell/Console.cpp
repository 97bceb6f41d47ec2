/*
 * Collects log lines and shows them in two ways: Redraw writes the newest into text labels, and
 * OnGUI draws a scrolling window with buttons. HandleLog adds lines under mutex_, and both
 * displays work on the copy that entries() returns. Update redraws the labels when the number of
 * lines has changed or isDirty_ is set.
 */
#include "shell/Console.h"

#include <algorithm>
#include <set>

#include "engine/ui/Label.h"
#include "engine/ui/UI.h"

namespace shell {

Console::Console() {
  Answers("Initial", [this] { Initial(); });
}

// The log's callback holds this, so it must be removed before the object goes.
Console::~Console() { Unsubscribe(); }

void Console::Awake() {
  Subscribe();
  // Only a console without a parent is kept across scenes; under a parent the flag has no effect.
  if (dontDestroy && !gameObject().parent()) engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void Console::OnEnable() { Subscribe(); }
void Console::OnDisable() { Unsubscribe(); }
void Console::Initial() { Subscribe(); }

void Console::Subscribe() {
  // Awake, OnEnable and Initial all come here; without this check each line would be stored
  // several times. 0 means not subscribed.
  if (subscription_) return;
  // Lines may come from any thread: they are only stored here and drawn in Update.
  subscription_ = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& text) { HandleLog(level, text); });
}

void Console::Unsubscribe() {
  if (!subscription_) return;
  engine::Log::Unsubscribe(subscription_);
  subscription_ = 0;
}

void Console::HandleLog(engine::LogLevel kind, const std::string& message) {
  std::lock_guard lock(mutex_);
  if (static_cast<int>(entries_.size()) > logLimit) entries_.erase(entries_.begin());
  // Filtered lines are not stored, so turning logAll on later does not bring them back.
  if (!logAll && kind == dontLog) return;
  entries_.push_back({message, kind});
}

std::vector<Console::Entry> Console::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

void Console::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  // Needed beside the size check: if 5 lines are cleared and 5 new ones arrive before the next
  // Update, the size looks unchanged.
  isDirty_ = true;
}

void Console::ShowConsole() {
  showConsole = !showConsole;
  for (engine::GameObject* o : activateList)
    if (o) o->SetActive(showConsole);
  if (window) window->gameObject().SetActive(showConsole);
  // Redraw skips the window while it is hidden, so its text may be old when it opens.
  isDirty_ = true;
}

void Console::Update() {
  if (engine::ui::UI::KeyPressedThisFrame(toggleKey)) ShowConsole();
  size_t size;
  {
    // Held only for the size; Redraw takes the lock itself through entries().
    std::lock_guard lock(mutex_);
    size = entries_.size();
  }
  if (size != lastSize_ || isDirty_) {
    lastSize_ = size;
    isDirty_ = false;
    Redraw();
  }
}

void Console::Redraw() {
  auto all = entries();
  auto marker = [](engine::LogLevel k) {
    switch (k) {
      case engine::LogLevel::Error: return "[E] ";
      case engine::LogLevel::Warning: return "[W] ";
      default: return "";
    }
  };
  if (window && showConsole) {
    std::string text = consoleName + "\n";
    // With 500 lines and shownLines at 40 this starts at 460. The comparison comes first because
    // the unsigned subtraction would wrap around with fewer lines.
    size_t from = all.size() > static_cast<size_t>(shownLines) ? all.size() - static_cast<size_t>(shownLines) : 0;
    std::string previous;
    for (size_t i = from; i < all.size(); ++i) {
      // Drops only neighbouring repeats: A, A, B, A shows A, B, A. shownEntries drops later
      // repeats too and gives A, B.
      if (collapse && all[i].message == previous) continue;
      previous = all[i].message;
      text += marker(all[i].kind) + all[i].message + "\n";
    }
    window->setText(text);
  }
  if (onScreen && debugOnScreen && !all.empty()) onScreen->setText(all.back().message);
}

}  // namespace shell

namespace shell {

engine::Color Console::KindColor(engine::LogLevel kind) {
  switch (kind) {
    case engine::LogLevel::Error: return {1, 0.35f, 0.3f, 1};
    case engine::LogLevel::Warning: return {1, 0.9f, 0.3f, 1};
    default: return engine::Color::White();
  }
}

std::vector<Console::Entry> Console::shownEntries() const {
  auto all = entries();
  if (!collapse) return all;
  std::vector<Entry> out;
  std::set<std::string> seen;
  // The set gets its own copy of the message before the entry is moved out.
  for (auto& e : all)
    if (seen.insert(e.message).second) out.push_back(std::move(e));
  return out;
}

void Console::OnGUI() {
  using engine::ui::Gui;
  using engine::ui::GuiRect;
  const float W = engine::ui::UI::kDesignWidth, H = engine::ui::UI::kDesignHeight;
  if (showKeys &&
      Gui::Button({consoleKeyposX * W, consoleKeyposY * H, consoleKeyWith * W, consoleKeyHeight * H},
                  "Log", "Show or hide the console."))
    ShowConsole();
  if (!showConsole) return;

  // The window begins right of the key's column, and windowWith counts from the screen's left
  // edge: with W 1000, a key of 0.1 and a window of 1 it is 900 wide from x 100.
  const GuiRect frame{consoleKeyWith * W, 0, windowWith * W - consoleKeyWith * W, windowHeight * H};
  Gui::Box(frame, consoleName, {0.05f, 0.05f, 0.08f, 0.85f});
  constexpr float kLine = 26, kTop = 40, kBar = 70;
  const std::vector<Entry> shown = shownEntries();
  const GuiRect view{frame.x + 8, frame.y + kTop, frame.width - 16, frame.height - kTop - kBar - 40};
  const float contentHeight = kLine * static_cast<float>(shown.size());
  // New lines since the last look: follow them to the bottom.
  if (shown.size() != scrolledSize_) {
    scrolledSize_ = shown.size();
    // Stays at 0 when all lines fit, as 10 lines of 26 do in a view 400 high.
    scroll_.y = std::max(0.0f, contentHeight - view.height);
  }
  scroll_ = Gui::BeginScrollView(view, scroll_, {0, 0, view.width, contentHeight});
  const size_t first = static_cast<size_t>(std::max(0.0f, scroll_.y / kLine));
  // Draws only rows near the view. Scrolled by 130 in a view 260 high, rows 5 to 16 are drawn; the
  // two extra cover rows cut at the edges.
  const size_t last = std::min(shown.size(), first + static_cast<size_t>(view.height / kLine) + 2);
  for (size_t i = first; i < last; ++i) {
    engine::ui::GuiStyle style;
    style.fontSize = 18;
    style.textColor = KindColor(shown[i].kind);
    Gui::Label({0, kLine * static_cast<float>(i), view.width, kLine}, shown[i].message, style);
  }
  Gui::EndScrollView();

  const float barY = frame.y + frame.height - kBar - 30;
  const float third = (frame.width - 32) / 3;
  if (Gui::Button({frame.x + 8, barY, third, kBar}, "Clear", "Clear the contents of the console.")) Clear();
  if (Gui::Button({frame.x + 16 + third, barY, third, kBar}, "Close", "Close the console.")) ShowConsole();
  const bool collapsed = Gui::Toggle({frame.x + 24 + 2 * third, barY, third, kBar}, collapse, "Collapse",
                                     "Hide repeated messages.");
  if (collapsed != collapse) {
    collapse = collapsed;
    // The switch leaves the number of stored lines as it is, so Update needs this to rebuild the
    // label.
    isDirty_ = true;
  }
  if (!Gui::tooltip().empty()) {
    engine::ui::GuiStyle tip;
    tip.fontSize = 20;
    tip.textColor = {0.8f, 0.9f, 1, 1};
    Gui::Label({frame.x + 8, barY + kBar + 2, frame.width - 16, 28}, Gui::tooltip(), tip);
  }
}

}  // namespace shell
