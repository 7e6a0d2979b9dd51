#include "platform/object/Object.h"

#include <vector>

namespace engine {
namespace {

struct Table {
  HandlePool handles;
  std::vector<Object*> objects;  // by slot; non-owning: an object releases its slot when freed
};

Table& table() {
  static Table t;
  return t;
}

uint64_t nextInstanceId = 1;

}  // namespace

Handle ObjectTable::Acquire(Object* object) {
  Table& t = table();
  const Handle handle = t.handles.Acquire();
  if (handle.slot == t.objects.size()) t.objects.push_back(nullptr);
  t.objects[handle.slot] = object;
  return handle;
}

void ObjectTable::Release(Handle handle) {
  Table& t = table();
  if (t.handles.Release(handle)) t.objects[handle.slot] = nullptr;
}

Object* ObjectTable::Lookup(Handle handle) {
  const Table& t = table();
  return t.handles.Live(handle) ? t.objects[handle.slot] : nullptr;
}

size_t ObjectTable::LiveCount() { return table().handles.liveCount(); }

void ObjectTable::ForEach(const std::function<bool(Object&)>& visit) {
  const Table& t = table();
  // By index: a visit may create objects.
  for (size_t i = 0; i < t.objects.size(); ++i)
    if (Object* o = t.objects[i]; o && !visit(*o)) return;
}

uint64_t Object::InstancesMade() { return nextInstanceId - 1; }

Object::Object() : handle_(ObjectTable::Acquire(this)), instanceId_(nextInstanceId++) {}

Object::~Object() { ObjectTable::Release(handle_); }

}  // namespace engine
