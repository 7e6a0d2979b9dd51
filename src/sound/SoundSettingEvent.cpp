/*
 * Keeps a switch's listeners in the order they were added and calls them from a copy of the list.
 */
#include "sound/SoundSettingEvent.h"

#include <algorithm>

void SoundSettingEvent::Add(const engine::Object& owner, Listener listener) {
  // An empty std::function would throw when Invoke called it.
  if (listener) listeners_.emplace_back(owner.InstanceId(), std::move(listener));
}

void SoundSettingEvent::Remove(const engine::Object& owner) {
  std::erase_if(listeners_, [id = owner.InstanceId()](const auto& entry) { return entry.first == id; });
}

void SoundSettingEvent::Invoke(bool isOn) const {
  const auto snapshot = listeners_;  // a listener may add or remove listeners
  for (const auto& [owner, listener] : snapshot) listener(isOn);
}
