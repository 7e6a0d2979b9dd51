#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A slot plus the generation it was issued in. Generations start at 1, so a
// default handle never names anything.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
};

// The slot bookkeeping behind every weak handle of the engine: objects, tasks,
// routines and tweens. Each owner keeps its values in its own storage, indexed
// by slot. A handle is live from Acquire until its slot is freed; from then on
// it reads as absent for good, even once the slot is reused, because freeing
// moves the slot's generation on. Freed slots are reused newest first.
class HandlePool {
 public:
  // A fresh handle; its slot is new when slot == size() - 1 after the call.
  Handle Acquire();
  // Room for n slots, made before the first frames that need them.
  void Reserve(size_t n) {
    slots_.reserve(n);
    free_.reserve(n);
  }
  bool Live(Handle handle) const;
  // Ends a live handle and frees its slot for reuse. A stale handle changes nothing (false).
  bool Release(Handle handle);
  // Ends a live handle but keeps its slot from reuse until Recycle: for owners
  // whose value must outlive the handle a little (callbacks still running).
  bool Retire(Handle handle);
  void Recycle(uint32_t slot);

  // The handle a slot would be named by now (live or not).
  Handle HandleOf(uint32_t slot) const { return {slot, slots_[slot].generation}; }
  bool IsLive(uint32_t slot) const { return slots_[slot].live; }
  // Slots ever made; an owner's storage holds this many values.
  uint32_t size() const { return static_cast<uint32_t>(slots_.size()); }
  size_t liveCount() const { return live_; }

 private:
  struct Slot {
    uint32_t generation = 1;
    bool live = false;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

}  // namespace engine
