#pragma once
#include <cstdint>

namespace engine {

class TweenManager;
struct TweenRecord;

// The untyped part of a tween or sequence handle: a manager, a slot and the
// generation the slot had when the tween was made. It never dangles: once
// the tween finishes or is killed its slot's generation moves on and every
// operation becomes a guard that does nothing. A handle must not outlive the
// manager that made it (game code gets both from its Engine).
class TweenControl {
 public:
  TweenControl() = default;

  // Live: neither finished nor killed (nested tweens live as long as their sequence).
  bool IsActive() const;
  // Live and not paused (a nested tween follows its outermost sequence).
  bool IsPlaying() const;
  // One run, or every run (infinity when endless); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  // Time played since the start, delay excluded; without loops, inside the current run.
  float Elapsed(bool includeLoops = true) const;
  // Stops the tween where it is, or first jumps to its end and fires OnComplete.
  // A tween nested in a sequence is only removed from it.
  void Kill(bool complete = false);
  void Complete();

  friend bool operator==(const TweenControl&, const TweenControl&) = default;

 protected:
  TweenControl(TweenManager* manager, uint32_t slot, uint32_t generation)
      : manager_(manager), slot_(slot), generation_(generation) {}

  TweenRecord* record() const;
  void PauseImpl();
  void PlayImpl();

  TweenManager* manager_ = nullptr;  // non-owning: the manager outlives its handles
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;

 private:
  friend class Sequence;
  friend class TweenManager;
};

}  // namespace engine
