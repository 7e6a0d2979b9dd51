#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MethodRegistry.h"
#include "platform/object/Ref.h"

namespace engine::data {

// One editor-wired listener: a method called by name on a target object.
struct PersistentCall {
  Ref<Object> target;
  std::string method;
  Argument arg;  // the static argument; empty: none, or the event's own
  std::shared_ptr<const Method> bound;
};

// The untyped half of Event: its persistent calls, which data files fill and
// the method registry binds at load time.
class EventBase {
 public:
  virtual ~EventBase() = default;

  virtual ArgType argumentType() const = 0;
  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }

  // Binds `method` on target (or, for a GameObject, on its first component
  // that has it). The method gets `arg` when given, else the event's own
  // argument when the types match. False with a message when nothing fits.
  bool AddPersistentCall(Object& target, std::string method, Argument arg, const MethodRegistry& methods,
                         std::string& error);
  void ClearPersistentCalls() { calls_.clear(); }

 protected:
  // In editor order; a call whose target is gone is skipped.
  void InvokePersistent(const Argument& eventArgument) const;

 private:
  std::vector<PersistentCall> calls_;
};

}  // namespace engine::data

namespace engine {

// An event with editor-wired (persistent) calls and runtime listeners. Args is
// empty or one of bool, int, float, std::string. Invoke runs the persistent
// calls first, in editor order, then the runtime listeners in the order added.
template <class... Args>
class Event final : public data::EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  data::ArgType argumentType() const override { return data::ArgTypeFor<Args...>(); }

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    if constexpr (sizeof...(Args) == 0)
      InvokePersistent(data::Argument{});
    else
      InvokePersistent(data::Argument{args...});
    // A listener may add or remove listeners; this call runs the ones it started with.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners)
      if (listener) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
