#include "platform/time/Invoker.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace engine {
namespace {
bool Matches(const Ref<Component>& owner, const Component& c, const std::string& name, const std::string& method) {
  return owner.get() == &c && (method.empty() || name == method);
}
}  // namespace

void Invoker::Invoke(Component& owner, std::string method, float delay, std::function<void()> call) {
  calls_.push_back({Ref<Component>(owner), std::move(method), time_.time() + std::max(0.0f, delay), 0.0f, std::move(call)});
}

void Invoker::InvokeRepeating(Component& owner, std::string method, float delay, float rate,
                              std::function<void()> call) {
  calls_.push_back({Ref<Component>(owner), std::move(method), time_.time() + std::max(0.0f, delay), rate, std::move(call)});
}

void Invoker::CancelInvoke(const Component& owner, const std::string& method) {
  for (Call& c : calls_)
    if (Matches(c.owner, owner, c.method, method)) c.cancelled = true;
}

bool Invoker::IsInvoking(const Component& owner, const std::string& method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && Matches(c.owner, owner, c.method, method); });
}

bool Invoker::Reschedule(const Component& owner, const std::string& method, float delay) {
  if (running_) return false;
  const auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.rate <= 0.0f && Matches(c.owner, owner, c.method, method);
  });
  if (it == calls_.end()) return false;
  it->due = time_.time() + std::max(0.0f, delay);
  std::rotate(it, it + 1, calls_.end());  // last, where a new call would be
  return true;
}

void Invoker::Update() {
  const double now = time_.time();
  running_ = true;
  // Calls added while running wait for the next frame, as a delay of 0 means "next frame".
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || !calls_[i].owner || calls_[i].due > now + 1e-9) continue;
    // Moved out of the vector, which may grow during the call (indices stay:
    // nothing is erased before the end); a repeating call still wanted after
    // it ran is moved back, so running it never copies its function.
    std::function<void()> call = std::move(calls_[i].call);
    const bool repeating = calls_[i].rate > 0.0f;
    if (repeating)
      calls_[i].due += calls_[i].rate;
    else
      calls_[i].cancelled = true;
    call();
    if (repeating && !calls_[i].cancelled) calls_[i].call = std::move(call);
  }
  running_ = false;
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine
