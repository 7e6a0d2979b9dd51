#include "platform/object/HandlePool.h"

#include <cassert>

namespace engine {

Handle HandlePool::Acquire() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = size();
    slots_.emplace_back();
    // The free list never holds more than every slot: room for them all now,
    // so freeing (often in a frame that makes nothing) never grows it.
    if (free_.capacity() < slots_.size()) free_.reserve(slots_.capacity());
  }
  slots_[index].live = true;
  ++live_;
  return {index, slots_[index].generation};
}

bool HandlePool::Live(Handle handle) const {
  if (handle.slot >= slots_.size()) return false;
  const Slot& slot = slots_[handle.slot];
  return slot.live && slot.generation == handle.generation;
}

bool HandlePool::Retire(Handle handle) {
  if (!Live(handle)) return false;
  Slot& slot = slots_[handle.slot];
  slot.live = false;
  // Skips 0 on wrapping, which would make default handles live.
  if (++slot.generation == 0) slot.generation = 1;
  --live_;
  return true;
}

bool HandlePool::Release(Handle handle) {
  if (!Retire(handle)) return false;
  Recycle(handle.slot);
  return true;
}

void HandlePool::Recycle(uint32_t slot) {
  assert(slot < slots_.size() && !slots_[slot].live && "recycled a live slot");
  free_.push_back(slot);
}

}  // namespace engine
