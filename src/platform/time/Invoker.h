#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {

class Time;

// Delayed and repeating calls of a component operation, keyed by the
// operation's name so they can be cancelled by it. Runs in scaled game time;
// a call whose component is gone is dropped silently.
class Invoker {
 public:
  explicit Invoker(const Time& time) : time_(time) {}

  void Invoke(Component& owner, std::string method, float delay, std::function<void()> call);
  void InvokeRepeating(Component& owner, std::string method, float delay, float rate, std::function<void()> call);
  // An empty method name cancels every call of the owner.
  void CancelInvoke(const Component& owner, const std::string& method = {});
  bool IsInvoking(const Component& owner, const std::string& method = {}) const;
  // As cancelling the owner's pending one-off call of method and invoking it
  // again after delay, keeping its function (nothing allocated): for calls
  // pushed back every frame. False, changing nothing, when there is no such
  // call or the calls are running.
  bool Reschedule(const Component& owner, const std::string& method, float delay);

  void Update();
  size_t pendingCount() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> owner;
    std::string method;
    double due;
    float rate;  // <= 0: once
    std::function<void()> call;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  bool running_ = false;
  const Time& time_;
};

}  // namespace engine
