/*
 * Keeps the process-wide table behind weak handles. An Object acquires a slot when constructed and
 * releases it when destroyed; Lookup returns it only while the handle's generation matches the
 * slot's, so a slot can be reused without reviving old handles.
 */
#include "platform/object/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;  // non-owning: the object releases its slot when freed
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays null
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

// Built on first use, so an Object constructed during static initialization finds it ready.
Table& table() {
  static Table t;
  return t;
}

uint64_t nextInstanceId = 1;

}  // namespace

Handle ObjectTable::Acquire(Object* object) {
  Table& t = table();
  uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].object = object;
  ++t.live;
  return Handle{index, t.slots[index].generation};
}

void ObjectTable::Release(Handle handle) {
  Table& t = table();
  if (handle.slot == 0 || handle.slot >= t.slots.size()) return;
  Slot& slot = t.slots[handle.slot];
  // A stale handle must not free the slot's present occupant.
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // After {5, 1} is released, slot 5 is next issued as {5, 2}, and the old handle finds nothing.
  ++slot.generation;
  t.freeSlots.push_back(handle.slot);
  --t.live;
}

Object* ObjectTable::Lookup(Handle handle) {
  const Table& t = table();
  if (handle.slot == 0 || handle.slot >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() { return table().live; }

void ObjectTable::ForEach(const std::function<bool(Object&)>& visit) {
  const Table& t = table();
  // The size is read again each step, so objects appended during the visit are visited too.
  for (size_t i = 1; i < t.slots.size(); ++i)
    if (Object* o = t.slots[i].object; o && !visit(*o)) return;
}

Object::Object() : handle_(ObjectTable::Acquire(this)), instanceId_(nextInstanceId++) {}

Object::~Object() { ObjectTable::Release(handle_); }

}  // namespace engine
