#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/ControlBindings.h"
#include "platform/input/InputKind.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Viewport.h"

namespace engine {

class Engine;
class InputRecorder;

// The input of one Engine (see Input()). Events are queued as they arrive, from
// the window, a test or a replayed script, and applied at the frame boundary:
// in the engine's input phase, once per frame after the fixed steps and before
// Update, in arrival order. Applying an event updates the state, routes
// pointers to their targets, works the key bindings of the on-screen controls
// and raises the back key; then every pointer is hit-tested again.
//
// The mouse is a finger by default: it reaches targets only while its left
// button is held (so resting it on a move button does not move the ball); set
// mouseHovers for desktop-style hovering.
class InputSystem {
 public:
  using BackHandler = std::function<bool()>;

  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  Engine& engine() const { return engine_; }

  // Queues an event for the next input phase.
  void Push(const InputEvent& e);
  // The same for a device's events, which are dropped while a script plays.
  void PushFromDevice(const InputEvent& e);

  const InputState& state() const { return state_; }
  // The back key (Escape, the system back key, a pad's Back or East button)
  // was released this frame: it acts on release, not while held.
  bool backReleased() const { return backReleased_; }
  float screenAspect() const;
  // The kind of the last press: a finger or mouse button (Touch, also before any
  // input), a key, or a pad button or stick pushed past kPadKindThreshold.
  InputKind lastInputKind() const { return lastKind_; }
  static constexpr float kPadKindThreshold = 0.5f;
  // Through the main camera; without one, through a camera of size 5 at the origin.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // That camera's view of the screen (see also ui::ScreenSpace).
  Viewport MainViewport() const;

  PointerRouter& pointers() { return router_; }
  ControlBindings& bindings() { return bindings_; }
  bool mouseHovers = false;

  // The back key goes to the newest handler first; the first that returns true
  // takes it. When none does, the control named backControl is tapped (in a
  // level: the pause button). Handlers are removed by the id Add returned.
  int AddBackHandler(BackHandler handler);
  void RemoveBackHandler(int id);
  std::string backControl = "pauseButton";

  // Replays a script: each event is applied in the input phase of its frame
  // (or the next one, if that frame has passed). Device input is ignored
  // until the script's last event has been applied.
  void Play(InputScript script);
  bool PlayFile(const std::string& path, std::string& error);
  bool playing() const { return !script_.empty(); }

  // Writes every event applied from now on to an input script file.
  bool RecordTo(const std::string& path, std::string& error);
  void StopRecording();
  // Called for every applied event, with its frame.
  std::function<void(const TimedInputEvent&)> onApplied;

 private:
  friend class Engine;
  struct BackEntry {
    int id;
    BackHandler handler;
  };

  explicit InputSystem(Engine& engine);
  void RunInputPhase();
  void Apply(const InputEvent& e);
  void Route(const InputEvent& e);
  void RoutePointer(const InputEvent& e);
  static bool IsBackRelease(const InputEvent& e);
  void NoteKind(const InputEvent& e);
  void HandleBack();

  Engine& engine_;
  InputState state_;
  PointerRouter router_;
  ControlBindings bindings_;
  std::vector<InputEvent> queue_;
  std::deque<TimedInputEvent> script_;
  std::vector<BackEntry> backHandlers_;
  int nextBackId_ = 1;
  bool backReleased_ = false;
  InputKind lastKind_ = InputKind::Touch;
  std::unique_ptr<InputRecorder> recorder_;
};

// The input system of an engine: one of its members, destroyed after its
// scenes (so every target unregisters first).
InputSystem& Input(Engine& engine);

}  // namespace engine
