#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/input/IPointerTarget.h"

namespace engine {

// Sends each pointer's events to the top-most registered target under it (see
// IPointerTarget for which events go where). Pointers are tracked one by one,
// so two fingers on two buttons press both, and a finger that slides from one
// button onto another leaves the first (Exit) and enters the second (Enter).
//
// A target may unregister itself, or any other, from inside an event: the
// router looks every target up again before it calls it. Unregistering sends
// nothing; a target that only hides (its hit test says no) gets its Exit at
// the next Refresh.
class PointerRouter {
 public:
  // Screen pixels to world units; empty: the same numbers.
  using Projection = std::function<Vec2(Vec2 screen)>;

  void SetProjection(Projection projection) { projection_ = std::move(projection); }

  // Registering twice keeps one entry.
  void Register(IPointerTarget& target);
  void Unregister(IPointerTarget& target);
  bool IsRegistered(const IPointerTarget& target) const { return IdOf(target) != 0; }
  size_t targetCount() const { return entries_.size(); }

  // The top-most target whose hit test takes the point; null when none.
  IPointerTarget* TargetAt(Vec2 screen) const;
  // The top-most target that has this control name, wherever it is.
  IPointerTarget* FindControl(std::string_view name) const;

  void Move(int pointer, Vec2 screen);
  void Down(int pointer, Vec2 screen);
  // hovers: the pointer stays on screen after the release (the mouse);
  // otherwise it leaves with an Exit and is forgotten (a finger).
  void Up(int pointer, Vec2 screen, bool hovers);
  // Presses `target` with a pointer of its own, as a key binding does: the target
  // is entered and pressed whatever its hit test says, and stays the one under
  // this pointer until Up, which then always clicks it.
  void PressOn(int pointer, IPointerTarget& target, Vec2 screen);
  // A wheel turn of `notches` (x right, y up) with the pointer at `screen`:
  // OnScroll to the top-most target there.
  void Scroll(int pointer, Vec2 screen, Vec2 notches);
  // Hands a pressed pointer over to `target` (a scroll view taking a drag that
  // began on one of its buttons): the target that had it gets its Up (and no
  // Click), and from now on `target` gets the drags and the Up. Nothing
  // happens when the pointer is not pressed or `target` is not registered.
  void Transfer(int pointer, IPointerTarget& target);
  // Hit-tests every pointer again where it is, since what lies under it may have
  // moved, shown or hidden. The input system calls it once per frame.
  void Refresh();

  IPointerTarget* hoveredBy(int pointer) const;
  IPointerTarget* pressedBy(int pointer) const;
  bool tracks(int pointer) const { return FindTrack(pointer) != nullptr; }

 private:
  using TargetId = uint64_t;  // 0: none
  struct Entry {
    TargetId id;
    IPointerTarget* target;  // non-owning: targets unregister before they go
  };
  struct Track {
    TargetId hovered = 0;
    TargetId pressed = 0;
    bool isPressed = false;
    bool pinned = false;  // a binding's pointer: its target is given, not hit-tested
    Vec2 screen;
    Vec2 pressScreen;
  };
  using Handler = void (IPointerTarget::*)(const PointerEventData&);

  TargetId IdOf(const IPointerTarget& target) const;
  TargetId IdAt(Vec2 screen) const;
  IPointerTarget* Lookup(TargetId id) const;
  PointerPoint PointAt(Vec2 screen) const;
  PointerEventData Data(int pointer, const Track& track, Vec2 delta) const;
  Track& TrackAt(int pointer, Vec2 screen);
  Track* Find(int pointer);
  const Track* FindTrack(int pointer) const;
  void Hover(int pointer, TargetId id);
  void Press(int pointer);
  void Send(TargetId id, Handler handler, const PointerEventData& data) const;

  std::vector<Entry> entries_;  // in registration order
  // By pointer; a list, kept with its room: a press and release allocate nothing.
  std::vector<std::pair<int, Track>> tracks_;
  std::vector<std::pair<int, Vec2>> idle_;  // Refresh's, kept with its room
  TargetId nextId_ = 1;
  Projection projection_;
};

}  // namespace engine
