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
//
// A listener added with an owner is bound to the owner's lifetime: once the
// owner is freed it is skipped, and dropped at the next Invoke or AddListener.
template <class... Args>
class Event final : public data::EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  data::ArgType argumentType() const override { return data::ArgTypeFor<Args...>(); }

  void AddListener(Listener listener) { Add(Entry{{}, false, std::move(listener)}); }
  void AddListener(Object& owner, Listener listener) { Add(Entry{Ref<Object>(owner), true, std::move(listener)}); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Listeners kept, including those of owners freed since the last prune.
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    if constexpr (sizeof...(Args) == 0)
      InvokePersistent(data::Argument{});
    else
      InvokePersistent(data::Argument{args...});
    Prune();
    // A listener may add or remove listeners; this call runs the ones it started with.
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners)
      if (entry.listener && !entry.OwnerGone()) entry.listener(args...);
  }

 private:
  struct Entry {
    Ref<Object> owner;
    bool bound = false;
    Listener listener;
    bool OwnerGone() const { return bound && !owner; }
  };

  void Add(Entry entry) {
    Prune();
    listeners_.push_back(std::move(entry));
  }
  void Prune() {
    std::erase_if(listeners_, [](const Entry& e) { return e.OwnerGone(); });
  }

  std::vector<Entry> listeners_;
};

}  // namespace engine
