#pragma once
// A list of callbacks raised together (button clicks, value changes, tween ends). Callbacks may
// add or remove listeners, or destroy the sender's object, while the signal is being raised.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  Id Add(Handler handler) {
    Id id = ++lastId_;
    slots_->push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  void Remove(Id id) {
    std::erase_if(*slots_, [id](const Slot& s) { return s.id == id; });
  }
  void Clear() { slots_->clear(); }
  bool empty() const { return slots_->empty(); }
  int count() const { return static_cast<int>(slots_->size()); }

  void Invoke(Args... args) const {
    // The list is copied so that listeners changing it during the call are safe; the shared
    // state keeps it alive even if a listener destroys the owner of this signal.
    auto keep = slots_;
    std::vector<Slot> now = *keep;
    for (const Slot& s : now) {
      bool stillThere = std::any_of(keep->begin(), keep->end(),
                                    [&](const Slot& other) { return other.id == s.id; });
      if (stillThere) (*s.handler)(args...);
    }
  }

 private:
  struct Slot {
    Id id;
    std::shared_ptr<Handler> handler;
  };
  std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
  Id lastId_ = 0;
};

}  // namespace engine::ui
