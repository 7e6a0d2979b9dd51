#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

// A multicast callback of one sound switch. Each listener is filed under the
// object that added it, so that object can take it away again when it goes.
class SoundSettingEvent {
 public:
  using Listener = std::function<void(bool isOn)>;

  void Add(const engine::Object& owner, Listener listener);
  // Every listener the owner added.
  void Remove(const engine::Object& owner);
  // Calls the listeners present when the call began, in the order they were added.
  void Invoke(bool isOn) const;
  bool HasListeners() const { return !listeners_.empty(); }
  size_t size() const { return listeners_.size(); }

 private:
  std::vector<std::pair<uint64_t, Listener>> listeners_;  // by the owner's instance id
};
