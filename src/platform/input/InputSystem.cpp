/*
 * Collects input events and applies them once per frame. RunInputPhase clears the last frame's
 * changes, applies the script events that are due, then the queued ones, and finally has the
 * router hit-test its pointers again. Each event passes through Apply, where InputState decides
 * whether it changes anything. Only accepted events are recorded, reported and routed to pointer
 * targets, back handlers and bindings.
 */
#include "platform/input/InputSystem.h"

#include "platform/app/Engine.h"
#include "platform/input/InputRecorder.h"
#include "platform/render/Camera.h"

namespace engine {

InputSystem& Input(Engine& engine) { return engine.input(); }

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  router_.SetProjection([this](Vec2 screen) { return ScreenToWorld(screen); });
}

// Defined here because the header only declares InputRecorder, and the unique_ptr needs the full
// type to delete it.
InputSystem::~InputSystem() = default;

void InputSystem::Push(const InputEvent& e) { queue_.push_back(e); }

void InputSystem::PushFromDevice(const InputEvent& e) {
  if (!playing()) Push(e);
}

float InputSystem::screenAspect() const {
  return static_cast<float>(state_.screenWidth()) / static_cast<float>(state_.screenHeight());
}

Viewport InputSystem::MainViewport() const {
  const int w = state_.screenWidth();
  const int h = state_.screenHeight();
  const Camera* camera = Camera::Main(engine_);
  return camera ? camera->ViewportFor(w, h) : Viewport{{}, 5.0f, w, h};
}

Vec2 InputSystem::ScreenToWorld(Vec2 screen) const { return MainViewport().PixelToWorld(screen); }
Vec2 InputSystem::WorldToScreen(Vec2 world) const { return MainViewport().WorldToPixel(world); }

int InputSystem::AddBackHandler(BackHandler handler) {
  backHandlers_.push_back({nextBackId_, std::move(handler)});
  return nextBackId_++;
}

void InputSystem::RemoveBackHandler(int id) {
  std::erase_if(backHandlers_, [id](const BackEntry& e) { return e.id == id; });
}

void InputSystem::Play(InputScript script) {
  // Replaces whatever was left of an earlier script.
  script_.assign(script.events.begin(), script.events.end());
}

bool InputSystem::PlayFile(const std::string& path, std::string& error) {
  InputScript script;
  // When loading fails, a script that is already playing carries on.
  if (!InputScript::Load(path, script, error)) return false;
  Play(std::move(script));
  return true;
}

bool InputSystem::RecordTo(const std::string& path, std::string& error) {
  // A failed open also ends a recording in progress, since the null result replaces the recorder.
  recorder_ = InputRecorder::Open(path, error);
  return recorder_ != nullptr;
}

void InputSystem::StopRecording() { recorder_.reset(); }

void InputSystem::RunInputPhase() {
  state_.BeginFrame();
  backReleased_ = false;
  const uint64_t frame = engine_.time().frameCount();
  // Only the front is checked, which relies on frames never decreasing. An event for frame 10 in a
  // script started at frame 12 is applied at once.
  while (!script_.empty() && script_.front().frame <= frame) {
    // Copied and removed before Apply, because a handler called from there may start another
    // script and replace the queue.
    const InputEvent e = script_.front().event;
    script_.pop_front();
    Apply(e);
  }
  // Events pushed while these apply wait for the next frame.
  std::vector<InputEvent> queued;
  queued.swap(queue_);
  for (const InputEvent& e : queued) Apply(e);
  router_.Refresh();
}

void InputSystem::Apply(const InputEvent& e) {
  if (!state_.Apply(e)) return;
  // Stamped with the frame that applies it, not the script's: an event for frame 10 applied in
  // frame 12 is recorded as 12.
  const TimedInputEvent timed{engine_.time().frameCount(), e};
  if (recorder_) recorder_->Write(timed);
  if (onApplied) onApplied(timed);
  NoteKind(e);
  Route(e);
}

void InputSystem::NoteKind(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::Key:
      if (e.down) lastKind_ = InputKind::Keyboard;
      break;
    case InputEventType::PointerDown: lastKind_ = InputKind::Touch; break;
    case InputEventType::PadButton:
      if (e.down) lastKind_ = InputKind::Gamepad;
      break;
    // Exactly 0.5 does not count; 0.6 and -0.6 do.
    case InputEventType::PadAxis:
      // A resting stick drifts a little; only a real push counts.
      if (e.value > kPadKindThreshold || e.value < -kPadKindThreshold) lastKind_ = InputKind::Gamepad;
      break;
    default: break;
  }
}

void InputSystem::Route(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp: RoutePointer(e); break;
    case InputEventType::Wheel: router_.Scroll(InputEvent::kMousePointer, e.position, e.scroll); break;
    default:
      if (IsBackRelease(e)) HandleBack();
      break;
  }
  // Runs after each accepted event, pointer events included, and after the back key has been
  // handled.
  bindings_.Update(state_, router_);
}

void InputSystem::RoutePointer(const InputEvent& e) {
  const bool mouse = e.pointer == InputEvent::kMousePointer;
  // Other mouse buttons only move the mouse; a finger always reads Left.
  const bool primary = e.button == MouseButton::Left;
  // The state is already updated here, so on a left release the button no longer reads as held,
  // and the last condition lets that release through. Without it the target would stay pressed.
  const bool reaches = !mouse || mouseHovers || state_.GetMouseButton(MouseButton::Left) ||
                       (primary && e.type == InputEventType::PointerUp);
  if (!reaches) return;
  if (e.type == InputEventType::PointerDown && primary)
    router_.Down(e.pointer, e.position);
  else if (e.type == InputEventType::PointerUp && primary)
    router_.Up(e.pointer, e.position, mouse && mouseHovers);
  else
    router_.Move(e.pointer, e.position);
}

// On release, as a phone's back key works: holding the key does nothing yet,
// and a press that began before this system saw it (state refuses the
// unmatched release) never counts.
bool InputSystem::IsBackRelease(const InputEvent& e) {
  if (e.down) return false;
  if (e.type == InputEventType::Key) return e.key == Key::Escape || e.key == Key::Back;
  return e.type == InputEventType::PadButton &&
         (e.padButton == GamepadButton::Back || e.padButton == GamepadButton::East);
}

void InputSystem::HandleBack() {
  // Set even when a handler takes the key.
  backReleased_ = true;
  // Newest first; a handler may add or remove handlers, so walk a copy.
  const std::vector<BackEntry> handlers = backHandlers_;
  // A handler added during the walk waits for the next release. Empty handlers are skipped, as
  // calling an empty std::function throws.
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
    if (it->handler && it->handler()) return;
  if (!backControl.empty()) bindings_.Tap(backControl, router_);
}

}  // namespace engine
