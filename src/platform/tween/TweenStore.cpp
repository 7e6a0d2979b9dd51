#include "platform/tween/TweenStore.h"

#include <algorithm>

namespace engine {

TweenStore::TweenStore() {
  chunks_.reserve(8);
  chunks_.push_back(std::make_unique<Chunk>());
  // Extras are kept by their slot once made: made for the first chunk now, a
  // tween's callbacks cost nothing in a frame.
  for (TweenRecord& r : chunks_.front()->records) {
    r.extras = std::make_unique<TweenExtras>();
    r.extras->items.reserve(4);  // a sequence's usual few
  }
  handles_.Reserve(kChunkSize);
  for (std::vector<uint32_t>* list : {&pending_, &batch_, &unlisted_, &order_}) list->reserve(kChunkSize);
}

uint32_t TweenStore::Acquire() {
  const uint32_t slot = handles_.Acquire().slot;
  if (slot == chunks_.size() * kChunkSize) chunks_.push_back(std::make_unique<Chunk>());
  if (slot + 1 == handles_.size()) ReserveLists();
  TweenRecord& r = at(slot);
  std::unique_ptr<TweenExtras> extras = std::move(r.extras);
  r = TweenRecord{};
  r.extras = std::move(extras);
  r.state = TweenState::Live;
  r.bornStamp = updating_ ? stamp_ : 0;
  order_.push_back(slot);
  return slot;
}

// Each list holds a slot at most once: with room for every slot, killing,
// reclaiming and reusing tweens never grows one.
void TweenStore::ReserveLists() {
  const size_t slots = handles_.size();
  for (std::vector<uint32_t>* list : {&pending_, &batch_, &unlisted_, &order_})
    if (list->capacity() < slots) list->reserve(std::max(slots, list->capacity() * 2));
}

TweenRecord* TweenStore::Find(uint32_t slot, uint32_t generation) {
  return handles_.Live({slot, generation}) ? &at(slot) : nullptr;
}

const TweenRecord* TweenStore::Find(uint32_t slot, uint32_t generation) const {
  return const_cast<TweenStore*>(this)->Find(slot, generation);
}

void TweenStore::Release(uint32_t slot) {
  TweenRecord& r = at(slot);
  if (!handles_.Retire(handles_.HandleOf(slot))) return;
  r.state = TweenState::Dead;
  pending_.push_back(slot);
  if (busy_ == 0) Reclaim();
}

void TweenStore::Reclaim() {
  if (pending_.empty()) return;
  // Destroying callbacks runs destructors of their captures; anything they
  // release meanwhile is queued and picked up by the loop.
  ++busy_;
  while (!pending_.empty()) {
    batch_.swap(pending_);
    for (uint32_t slot : batch_) {
      TweenRecord& r = at(slot);
      r.state = TweenState::Free;
      r.target.Reset();
      if (r.extras) r.extras->Clear();
      unlisted_.push_back(slot);
    }
    batch_.clear();
  }
  --busy_;
  // Outside an update pass nothing compacts, so a burst of kills between two
  // frames (a thousand presses in one input phase) would leave each later kill
  // scanning every dead slot before it; compacting once half are dead keeps
  // the scans linear.
  if (unlisted_.size() * 2 > order_.size()) Compact();
}

void TweenStore::Compact() {
  if (unlisted_.empty()) return;
  std::erase_if(order_, [this](uint32_t slot) { return at(slot).state == TweenState::Free; });
  for (uint32_t slot : unlisted_) handles_.Recycle(slot);
  unlisted_.clear();
}

uint32_t TweenStore::BeginPass() {
  Compact();
  updating_ = true;
  return ++stamp_;
}

}  // namespace engine
