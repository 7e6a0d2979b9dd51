/*
 * Remembers which target each pointer hovers and presses, and calls the targets when that changes.
 * Tracks hold target ids instead of addresses, and Send resolves an id just before the call, so a
 * target that has unregistered is skipped. Down, Move, Up and Refresh hit-test through IdAt and
 * pass the result to Hover, which sends Exit and Enter; pinned pointers keep their given target.
 * Since a called target may change the tracks, a track pointer or reference must not be used after
 * a call without finding it again.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

namespace engine {

void PointerRouter::Register(IPointerTarget& target) {
  // Ids are not reused, so a target that registers again is a new entry: old tracks cannot reach
  // it, and it moves to the top among equal orders.
  if (!IsRegistered(target)) entries_.push_back({nextId_++, &target});
}

void PointerRouter::Unregister(IPointerTarget& target) {
  const TargetId id = IdOf(target);
  if (id == 0) return;
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  // isPressed stays set: the pointer is still down, but with no target its release sends neither
  // Up nor Click.
  for (auto& [pointer, track] : tracks_) {
    if (track.hovered == id) track.hovered = 0;
    if (track.pressed == id) track.pressed = 0;
  }
}

PointerRouter::TargetId PointerRouter::IdOf(const IPointerTarget& target) const {
  for (const Entry& e : entries_)
    if (e.target == &target) return e.id;
  return 0;
}

IPointerTarget* PointerRouter::Lookup(TargetId id) const {
  if (id == 0) return nullptr;
  for (const Entry& e : entries_)
    if (e.id == id) return e.target;
  return nullptr;
}

PointerPoint PointerRouter::PointAt(Vec2 screen) const { return {screen, projection_ ? projection_(screen) : screen}; }

PointerRouter::TargetId PointerRouter::IdAt(Vec2 screen) const {
  const PointerPoint point = PointAt(screen);
  const Entry* best = nullptr;
  PointerOrder bestOrder;
  for (const Entry& e : entries_) {
    if (!e.target->HitTest(point)) continue;
    const PointerOrder order = e.target->pointerOrder();
    if (!best || order >= bestOrder) {  // >=: the later registered wins a tie
      best = &e;
      bestOrder = order;
    }
  }
  return best ? best->id : 0;
}

IPointerTarget* PointerRouter::TargetAt(Vec2 screen) const { return Lookup(IdAt(screen)); }

IPointerTarget* PointerRouter::FindControl(std::string_view name) const {
  if (name.empty()) return nullptr;
  IPointerTarget* best = nullptr;
  // Ties go to the later registered, as in IdAt.
  for (const Entry& e : entries_)
    if (e.target->controlName() == name && (!best || e.target->pointerOrder() >= best->pointerOrder())) best = e.target;
  return best;
}

IPointerTarget* PointerRouter::hoveredBy(int pointer) const {
  const Track* track = FindTrack(pointer);
  return track ? Lookup(track->hovered) : nullptr;
}

IPointerTarget* PointerRouter::pressedBy(int pointer) const {
  const Track* track = FindTrack(pointer);
  return track ? Lookup(track->pressed) : nullptr;
}

PointerEventData PointerRouter::Data(int pointer, const Track& track, Vec2 delta) const {
  // Both points are projected anew for each event, so their world positions follow the camera as
  // it is now.
  return {pointer, PointAt(track.screen), PointAt(track.pressScreen), delta, track.isPressed, track.pinned, {}};
}

void PointerRouter::Send(TargetId id, Handler handler, const PointerEventData& data) const {
  if (IPointerTarget* target = Lookup(id)) (target->*handler)(data);
}

PointerRouter::Track& PointerRouter::TrackAt(int pointer, Vec2 screen) {
  if (tracks_.capacity() == 0) tracks_.reserve(4);
  auto it = std::lower_bound(tracks_.begin(), tracks_.end(), pointer,
                             [](const auto& entry, int p) { return entry.first < p; });
  if (it != tracks_.end() && it->first == pointer) return it->second;
  // Inserting at the lower bound keeps the list sorted by pointer, which the binary searches need.
  // It may also move the other tracks in memory.
  it = tracks_.insert(it, {pointer, Track{}});
  // Starting at the current position gives a new pointer's first Move a delta of zero, so it
  // causes no drag.
  it->second.screen = it->second.pressScreen = screen;
  return it->second;
}

// State first, calls after: a target that reacts by moving or unregistering
// something sees the router as it now is. Every call may change the tracks, so
// each step finds its pointer again.
PointerRouter::Track* PointerRouter::Find(int pointer) { return const_cast<Track*>(FindTrack(pointer)); }

const PointerRouter::Track* PointerRouter::FindTrack(int pointer) const {
  const auto it = std::lower_bound(tracks_.begin(), tracks_.end(), pointer,
                                   [](const auto& entry, int p) { return entry.first < p; });
  return it != tracks_.end() && it->first == pointer ? &it->second : nullptr;
}

void PointerRouter::Hover(int pointer, TargetId id) {
  Track* track = Find(pointer);
  if (!track || track->hovered == id) return;
  const TargetId old = track->hovered;
  // Changed before the calls, so a nested Hover with the same id returns at once instead of
  // sending Enter twice.
  track->hovered = id;
  // Built once before the calls, because track may no longer be valid after the first.
  const PointerEventData data = Data(pointer, *track, {});
  Send(old, &IPointerTarget::OnPointerExit, data);
  Send(id, &IPointerTarget::OnPointerEnter, data);
}

void PointerRouter::Move(int pointer, Vec2 screen) {
  Track& track = TrackAt(pointer, screen);
  // Taken before the stored position is overwritten: from x 200 to x 210 the delta is 10.
  const Vec2 delta = screen - track.screen;
  track.screen = screen;
  if (!track.pinned) Hover(pointer, IdAt(screen));
  const Track* now = Find(pointer);
  // Drags go to the target that was pressed, even when the pointer has slid off it.
  if (now && now->isPressed && delta != Vec2{}) Send(now->pressed, &IPointerTarget::OnDrag, Data(pointer, *now, delta));
}

void PointerRouter::Press(int pointer) {
  Track* track = Find(pointer);
  if (!track) return;
  track->isPressed = true;
  track->pressScreen = track->screen;
  // Takes what Hover left, which may be 0: a press on empty space stays without a target, even if
  // the pointer then slides onto one.
  track->pressed = track->hovered;
  Send(track->pressed, &IPointerTarget::OnPointerDown, Data(pointer, *track, {}));
}

void PointerRouter::Down(int pointer, Vec2 screen) {
  Track& track = TrackAt(pointer, screen);
  if (track.isPressed) return;
  track.screen = screen;
  track.pinned = false;
  Hover(pointer, IdAt(screen));
  Press(pointer);
}

void PointerRouter::PressOn(int pointer, IPointerTarget& target, Vec2 screen) {
  const TargetId id = IdOf(target);
  const Track* existing = Find(pointer);
  // Checked before TrackAt, so a refused press leaves no new track behind.
  if (id == 0 || (existing && existing->isPressed)) return;
  Track& track = TrackAt(pointer, screen);
  track.screen = screen;
  // Set before Hover calls out, so a Refresh from inside a handler does not hit-test this pointer
  // away from its target.
  track.pinned = true;
  Hover(pointer, id);
  Press(pointer);
}

void PointerRouter::Up(int pointer, Vec2 screen, bool hovers) {
  Track* track = Find(pointer);
  if (!track) return;
  track->screen = screen;
  // Hover is brought up to the release point first, because the click below depends on it.
  if (!track->pinned) Hover(pointer, IdAt(screen));
  if (!(track = Find(pointer))) return;
  const TargetId pressed = track->isPressed ? track->pressed : 0;
  // Cleared before the calls, so handlers already see the pointer as released.
  track->isPressed = false;
  track->pressed = 0;
  const PointerEventData data = Data(pointer, *track, {});
  Send(pressed, &IPointerTarget::OnPointerUp, data);
  track = Find(pointer);
  // A press on A released over B gives A its Up but no Click. If A unregisters during its Up,
  // hovered is cleared and the click is dropped as well.
  if (track && pressed != 0 && pressed == track->hovered) Send(pressed, &IPointerTarget::OnPointerClick, data);
  track = Find(pointer);
  // A pinned pointer is forgotten even when hovers is true.
  if (!track || (hovers && !track->pinned)) return;
  const TargetId hovered = track->hovered;
  // Erased before Exit is sent, so the handler sees the pointer as gone.
  std::erase_if(tracks_, [pointer](const auto& entry) { return entry.first == pointer; });
  Send(hovered, &IPointerTarget::OnPointerExit, data);
}

void PointerRouter::Scroll(int pointer, Vec2 screen, Vec2 notches) {
  const TargetId id = IdAt(screen);
  if (id == 0 || notches == Vec2{}) return;
  // Only looked up: scrolling neither creates a track nor moves one.
  const Track* track = Find(pointer);
  const PointerEventData data{pointer, PointAt(screen), PointAt(screen), {}, track && track->isPressed, false, notches};
  Send(id, &IPointerTarget::OnScroll, data);
}

void PointerRouter::Transfer(int pointer, IPointerTarget& target) {
  const TargetId id = IdOf(target);
  Track* track = Find(pointer);
  if (id == 0 || !track || !track->isPressed || track->pinned || track->pressed == id) return;
  const TargetId old = track->pressed;
  // The new owner is in place before the old one hears its Up. It gets no Down of its own.
  track->pressed = id;
  Send(old, &IPointerTarget::OnPointerUp, Data(pointer, *track, {}));
}

void PointerRouter::Refresh() {
  std::vector<std::pair<int, Vec2>> idle = std::move(idle_);  // taken: a target may refresh again
  idle.clear();
  for (const auto& [pointer, track] : tracks_)
    if (!track.pinned) idle.emplace_back(pointer, track.screen);
  // Walks a copy, since Hover calls targets that may add or remove tracks. A pointer gone by its
  // turn is skipped by Hover.
  for (const auto& [pointer, screen] : idle) Hover(pointer, IdAt(screen));
  idle_ = std::move(idle);
}

}  // namespace engine
