// Ordered lists of handlers: button presses, tween finishing actions, scroll notices.
// Handlers run in the order they were added. A handler may add, remove or clear handlers of
// the list that is running it: the run goes over the list as it was when it started, and a
// handler removed meanwhile (or cleared away) is skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <typename... Args>
class EventList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  // Appends a handler; the id removes it later.
  Id Add(Handler handler) {
    Id id = ++nextId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
    return id;
  }
  // Replaces every handler by this one.
  Id Set(Handler handler) {
    Clear();
    return Add(std::move(handler));
  }
  bool Remove(Id id) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i]->id == id) {
        entries_[i]->live = false;
        entries_.erase(entries_.begin() + static_cast<long>(i));
        return true;
      }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->live && e->handler) e->handler(args...);
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 0;
};

// The common case: actions without arguments.
using Actions = EventList<>;

}  // namespace engine::ui
