#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/HandlePool.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

// The pool behind every tween: records live in fixed chunks, so a record's
// address never changes while callbacks create more tweens. A released slot
// is reclaimed (its callbacks destroyed) only once no update pass or callback
// is running, so nothing frees a record that is still in use; it becomes
// reusable at the start of the next pass.
class TweenStore {
 public:
  // With its first chunk and room for its tweens: a level's first tweens grow nothing.
  TweenStore();
  TweenStore(const TweenStore&) = delete;
  TweenStore& operator=(const TweenStore&) = delete;

  // A fresh live record; its fields are reset, its extras block kept.
  uint32_t Acquire();
  TweenRecord& at(uint32_t slot) { return chunks_[slot / kChunkSize]->records[slot % kChunkSize]; }
  const TweenRecord& at(uint32_t slot) const { return chunks_[slot / kChunkSize]->records[slot % kChunkSize]; }
  // The live record of a handle, or null once it finished or was killed.
  TweenRecord* Find(uint32_t slot, uint32_t generation);
  const TweenRecord* Find(uint32_t slot, uint32_t generation) const;
  bool Alive(uint32_t slot, uint32_t generation) const { return handles_.Live({slot, generation}); }
  // The generation of a slot's current (or last) tween: what its handles carry.
  uint32_t generation(uint32_t slot) const { return handles_.HandleOf(slot).generation; }
  // Marks a record dead at once (handles read inactive); the slot is reclaimed later.
  void Release(uint32_t slot);

  // Live slots in creation order (a record created during a pass is appended).
  const std::vector<uint32_t>& order() const { return order_; }
  size_t liveCount() const { return handles_.liveCount(); }

  // Brackets an update pass or a callback; the outermost exit reclaims.
  class BusyScope {
   public:
    explicit BusyScope(TweenStore& store) : store_(store) { ++store_.busy_; }
    ~BusyScope() {
      if (--store_.busy_ == 0) store_.Reclaim();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    TweenStore& store_;
  };

  // Starts an update pass; records created during it are skipped by it.
  uint32_t BeginPass();
  void EndPass() { updating_ = false; }
  bool updating() const { return updating_; }

 private:
  static constexpr uint32_t kChunkSize = 256;
  struct Chunk {
    std::array<TweenRecord, kChunkSize> records;
  };

  void Reclaim();
  // Drops reclaimed slots from the order and makes them reusable. Done once per
  // pass, or between passes once half the order is reclaimed, rather than per
  // kill; a slot is never reused while still listed.
  void Compact();
  void ReserveLists();

  HandlePool handles_;  // a released slot is retired, and recycled once unlisted
  std::vector<std::unique_ptr<Chunk>> chunks_;

  std::vector<uint32_t> pending_;
  std::vector<uint32_t> batch_;
  std::vector<uint32_t> unlisted_;  // reclaimed, still in order_, not yet reusable
  std::vector<uint32_t> order_;
  int busy_ = 0;
  uint32_t stamp_ = 0;
  bool updating_ = false;
};

}  // namespace engine
