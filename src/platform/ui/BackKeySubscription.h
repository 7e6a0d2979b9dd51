#pragma once
#include <functional>

namespace engine {
class Engine;
class InputSystem;
}  // namespace engine

namespace engine::ui {

// A handler of the device's back key (Escape, a phone's back key, a pad's
// Back button) for as long as the subscription lives. The newest live handler
// hears the key first; returning true takes it, false passes it on to older
// ones (and, if none takes it, to the input system's back control: in a
// level, the pause button). Keep one as a member of the component it serves:
// it is released with the component, while the input system still exists.
class BackKeySubscription {
 public:
  using Handler = std::function<bool()>;

  BackKeySubscription() = default;
  BackKeySubscription(Engine& engine, Handler handler);
  ~BackKeySubscription() { Reset(); }
  BackKeySubscription(BackKeySubscription&& other) noexcept;
  BackKeySubscription& operator=(BackKeySubscription&& other) noexcept;
  BackKeySubscription(const BackKeySubscription&) = delete;
  BackKeySubscription& operator=(const BackKeySubscription&) = delete;

  bool active() const { return input_ != nullptr; }
  void Reset();

 private:
  InputSystem* input_ = nullptr;  // non-owning: the engine's input system outlives its scenes' components
  int id_ = 0;
};

}  // namespace engine::ui
