#include "platform/object/Object.h"

#include <vector>

namespace engine {

// The storage behind ObjectTable's inline view.
struct ObjectTableStorage {
  using Entry = ObjectTable::Entry;
  HandlePool handles;
  std::vector<Entry> entries;  // non-owning: an object releases its slot when freed

  void Publish() {
    ObjectTable::entries_ = entries.data();
    ObjectTable::size_ = static_cast<uint32_t>(entries.size());
  }
};

namespace {

// Never destroyed: objects freed during the process's exit still release their slot.
ObjectTableStorage& table() {
  static ObjectTableStorage& t = *new ObjectTableStorage;
  return t;
}

uint64_t nextInstanceId = 1;

}  // namespace

Handle ObjectTable::Acquire(Object* object) {
  ObjectTableStorage& t = table();
  const Handle handle = t.handles.Acquire();
  if (handle.slot == t.entries.size()) t.entries.emplace_back();
  t.entries[handle.slot] = {object, handle.generation};
  t.Publish();
  return handle;
}

void ObjectTable::Release(Handle handle) {
  ObjectTableStorage& t = table();
  if (t.handles.Release(handle)) t.entries[handle.slot] = {};
}

size_t ObjectTable::LiveCount() { return table().handles.liveCount(); }

void ObjectTable::ForEach(const std::function<bool(Object&)>& visit) {
  const ObjectTableStorage& t = table();
  // By index: a visit may create objects.
  for (size_t i = 0; i < t.entries.size(); ++i)
    if (Object* o = t.entries[i].object; o && !visit(*o)) return;
}

uint64_t Object::InstancesMade() { return nextInstanceId - 1; }

Object::Object() : handle_(ObjectTable::Acquire(this)), instanceId_(nextInstanceId++) {}

Object::~Object() { ObjectTable::Release(handle_); }

}  // namespace engine
