#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/HandlePool.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineWait.h"

namespace engine {

class Component;
class GameObject;
class Time;

// Names a routine for Kill and IsRunning; reads as not running once it has ended.
struct RoutineHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no routine
  bool operator==(const RoutineHandle&) const = default;
  explicit operator bool() const { return generation != 0; }
};

// Steps routines once per frame, after the tasks.
//
// A routine is run for an owner: a GameObject, or a Component (and with it its
// GameObject). It ends silently, its frame destroyed, once the owner is
// destroyed or its object is inactive in the hierarchy; that is checked every
// frame before the step, so reactivating the object does not bring it back.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once. An inactive owner starts nothing (the handle
  // reads as not running), as an inactive object cannot run routines.
  RoutineHandle Run(GameObject& owner, Routine routine, std::string tag = {});
  RoutineHandle Run(Component& owner, Routine routine, std::string tag = {});
  // When a routine of this tag runs for exactly this owner, returns it and drops
  // `routine` unstarted; otherwise runs `routine` under the tag.
  RoutineHandle RunIfNotRunning(GameObject& owner, const std::string& tag, Routine routine);
  RoutineHandle RunIfNotRunning(Component& owner, const std::string& tag, Routine routine);

  bool IsRunning(RoutineHandle handle) const;
  // A routine that kills itself stops at its next wait.
  void Kill(RoutineHandle handle);
  // Every routine run with exactly this owner, GameObject or Component.
  void KillAll(const Object& owner);

  // Pauses the routines that exist now; routines run afterwards are not paused
  // (a cut-scene runs while the level stands still). Paused waits do not count down.
  // Returns those it stopped that were running, for Resume.
  std::vector<RoutineHandle> PauseAll();
  void ResumeAll();
  void Resume(const std::vector<RoutineHandle>& routines);

  void Update(const Time& time);
  size_t count() const;

 private:
  struct Entry {
    Routine::Handle frame;  // null while the slot is free
    Ref<Object> owner;
    Ref<GameObject> object;  // its activity keeps the routine running
    uint32_t objectDeactivations = 0;  // at the start: any later deactivation ends the routine
    std::string tag;
    RoutineWait wait = RoutineWait::NextFrame();
    double remaining = 0.0;
    uint64_t armedFrame = 0;  // the frame the wait began in, which never counts
    bool paused = false;
    bool killed = false;
    bool running = false;
  };

  RoutineHandle Start(Object& owner, GameObject& object, Routine routine, std::string tag);
  template <class Owner>
  RoutineHandle RunOnce(Owner& owner, const std::string& tag, Routine routine);
  RoutineHandle Find(const Object& owner, const std::string& tag) const;
  bool Valid(RoutineHandle handle) const;
  static bool Active(const Entry& entry);
  static bool WaitOver(Entry& entry, const Time& time);
  void Step(uint32_t slot, const Time& time);
  void End(uint32_t slot);

  RoutineHandle HandleOf(uint32_t slot) const;

  HandlePool handles_;
  std::vector<Entry> entries_;  // by slot of handles_
};

}  // namespace engine
