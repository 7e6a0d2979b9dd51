#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/object/HandlePool.h"

namespace engine {

// Base of everything a weak Ref can point at: game objects, components, assets.
// Each live Object owns one handle slot; freeing the object bumps the slot's
// generation, so every Ref issued before reads as absent from then on.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // Unique for the whole run, never reused.
  uint64_t InstanceId() const { return instanceId_; }
  // How many objects were ever made: a frame that makes none shows no change.
  static uint64_t InstancesMade();

  // Marked for destruction at the end of the frame; still readable until then.
  bool IsDestroying() const { return destroying_; }

  std::string name;

 protected:
  void MarkDestroying() { destroying_ = true; }
  friend class Scene;

 private:
  Handle handle_;
  uint64_t instanceId_;
  bool destroying_ = false;
};

// The process-wide handle table. Single-threaded: all game code runs on the main thread.
class ObjectTable {
 public:
  static Handle Acquire(Object* object);
  static void Release(Handle handle);
  // Inline: every Ref read comes here, many times a frame.
  static Object* Lookup(Handle handle) {
    if (handle.slot >= size_) return nullptr;
    const Entry& e = entries_[handle.slot];
    return e.generation == handle.generation ? e.object : nullptr;
  }
  static size_t LiveCount();
  // Visits every live object in slot order until visit returns false.
  static void ForEach(const std::function<bool(Object&)>& visit);

 private:
  // By slot: the live object and the generation its handle carries (0 and null
  // when free; a live handle's generation is never 0). A view of the table's own
  // storage, kept in step by Acquire and Release.
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  static inline const Entry* entries_ = nullptr;
  static inline uint32_t size_ = 0;
  friend struct ObjectTableStorage;
};

}  // namespace engine
