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
  // In editor order; a call whose target is gone is skipped. Stops once
  // eventGone is set (a call freed the event).
  void InvokePersistent(const Argument& eventArgument, const bool& eventGone) const;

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
//
// Invoke runs the listeners it started with, in place (a frame's events copy
// nothing): what they add waits for the next Invoke, what they clear still
// runs this once, and the list changes when the outermost Invoke ends. A
// listener may free the event itself (unload the scene that holds it): the
// Invoke then returns at once. An Invoke from inside one runs on a copy.
template <class... Args>
class Event final : public data::EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) : data::EventBase(other), listeners_(other.Current()) {}
  Event& operator=(const Event& other) {
    if (this == &other) return *this;
    data::EventBase::operator=(other);
    auto copy = other.Current();
    if (depth_ > 0) {
      cleared_ = true;
      pending_ = std::move(copy);
    } else {
      listeners_ = std::move(copy);
    }
    return *this;
  }
  ~Event() override {
    Invocation* outermost = nullptr;
    for (Invocation* at = invocation_; at; at = at->outer) {
      at->eventGone = true;
      outermost = at;
    }
    // The running listener lives in this list: its buffer goes with the call
    // (a moved vector keeps its elements where they are).
    if (outermost) outermost->kept = std::move(listeners_);
  }

  data::ArgType argumentType() const override { return data::ArgTypeFor<Args...>(); }

  void AddListener(Listener listener) { Add(Entry{{}, false, std::move(listener)}); }
  void AddListener(Object& owner, Listener listener) { Add(Entry{Ref<Object>(owner), true, std::move(listener)}); }
  void RemoveAllListeners() {
    pending_.clear();
    if (depth_ > 0)
      cleared_ = true;  // the running ones are freed when the outermost Invoke ends
    else
      listeners_.clear();
  }
  // Listeners kept, including those of owners freed since the last prune.
  size_t listenerCount() const { return (cleared_ ? 0 : listeners_.size()) + pending_.size(); }

  void Invoke(Args... args) {
    Invocation invocation(*this);
    if constexpr (sizeof...(Args) == 0)
      InvokePersistent(data::Argument{}, invocation.eventGone);
    else
      InvokePersistent(data::Argument{args...}, invocation.eventGone);
    if (invocation.eventGone) return;
    if (depth_ > 1) {
      RunCopy(invocation, args...);
      return;
    }
    Settle();  // what the persistent calls changed counts for this call
    Prune();
    // Nothing reallocates the list while it runs: adds wait in pending_.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      const Entry& entry = listeners_[i];
      if (entry.listener && !entry.OwnerGone()) entry.listener(args...);
      if (invocation.eventGone) return;
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    bool bound = false;
    Listener listener;
    bool OwnerGone() const { return bound && !owner; }
  };

  // One running Invoke, on the stack; the event's destructor marks every one.
  struct Invocation {
    Event& event;
    Invocation* outer;
    bool eventGone = false;
    std::vector<Entry> kept;  // the freed event's listeners, freed with the call

    explicit Invocation(Event& e) : event(e), outer(e.invocation_) {
      e.invocation_ = this;
      ++e.depth_;
    }
    ~Invocation() {
      if (eventGone) return;
      event.invocation_ = outer;
      if (--event.depth_ == 0) event.Settle();
    }
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;
  };

  // The list as a new Invoke would start with it.
  std::vector<Entry> Current() const {
    std::vector<Entry> list = cleared_ ? std::vector<Entry>() : listeners_;
    list.insert(list.end(), pending_.begin(), pending_.end());
    return list;
  }
  void RunCopy(const Invocation& invocation, Args... args) {
    const std::vector<Entry> listeners = Current();
    for (const Entry& entry : listeners) {
      if (entry.listener && !entry.OwnerGone()) entry.listener(args...);
      if (invocation.eventGone) return;
    }
  }
  // After the outermost Invoke: the changes made while it ran.
  void Settle() {
    if (cleared_) listeners_.clear();
    cleared_ = false;
    if (pending_.empty()) return;
    for (Entry& entry : pending_) listeners_.push_back(std::move(entry));
    pending_.clear();
  }

  void Add(Entry entry) {
    if (depth_ > 0) {
      pending_.push_back(std::move(entry));
      return;
    }
    Prune();
    listeners_.push_back(std::move(entry));
  }
  void Prune() {
    std::erase_if(listeners_, [](const Entry& e) { return e.OwnerGone(); });
  }

  std::vector<Entry> listeners_;
  std::vector<Entry> pending_;  // added while an Invoke runs
  bool cleared_ = false;        // RemoveAllListeners while an Invoke runs
  int depth_ = 0;
  Invocation* invocation_ = nullptr;
};

}  // namespace engine
