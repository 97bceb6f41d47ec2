#include "shell/Console.h"

#include "engine/ui/Label.h"

namespace shell {

Console::Console() {
  Answers("Initial", [this] { Initial(); });
}

Console::~Console() { Unsubscribe(); }

void Console::Awake() {
  Subscribe();
  if (dontDestroy && !gameObject().parent()) engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void Console::OnEnable() { Subscribe(); }
void Console::OnDisable() { Unsubscribe(); }
void Console::Initial() { Subscribe(); }

void Console::Subscribe() {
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
  isDirty_ = true;
}

void Console::ShowConsole() {
  showConsole = !showConsole;
  for (engine::GameObject* o : activateList)
    if (o) o->SetActive(showConsole);
  if (window) window->gameObject().SetActive(showConsole);
  isDirty_ = true;
}

void Console::Update() {
  size_t size;
  {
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
    size_t from = all.size() > static_cast<size_t>(shownLines) ? all.size() - static_cast<size_t>(shownLines) : 0;
    std::string previous;
    for (size_t i = from; i < all.size(); ++i) {
      if (collapse && all[i].message == previous) continue;
      previous = all[i].message;
      text += marker(all[i].kind) + all[i].message + "\n";
    }
    window->setText(text);
  }
  if (onScreen && debugOnScreen && !all.empty()) onScreen->setText(all.back().message);
}

}  // namespace shell
