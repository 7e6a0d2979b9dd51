#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskWait.h"
#include "support/CoroutineJournal.h"

namespace tasktest {

using testsupport::FrameMark;
using testsupport::Journal;
using testsupport::Notes;

// A by-value coroutine argument: its copy lives in the frame until the frame itself is freed,
// which a local (destroyed when the body ends) cannot show.
struct FrameToken {
  explicit FrameToken(int* f) : freed(f) {}
  FrameToken(FrameToken&& other) noexcept : freed(std::exchange(other.freed, nullptr)) {}
  FrameToken& operator=(FrameToken&&) = delete;
  ~FrameToken() {
    if (freed) ++*freed;
  }
  int* freed;
};

inline std::string At(const std::string& name, uint64_t frame) { return name + "@" + std::to_string(frame); }

// Its member coroutines are the tasks under test; each notes "name@frame".
class Worker final : public engine::Component {
  TR_COMPONENT(Worker)

 public:
  explicit Worker(Journal* j) : journal(j) {}

  engine::Task WaitThenNote(engine::TaskWait wait, std::string name) {
    FrameMark mark(journal);
    co_await std::move(wait);
    Note(name);
  }
  engine::Task Repeat(std::function<engine::TaskWait()> make, std::string name) {
    FrameMark mark(journal);
    for (;;) {
      co_await make();
      Note(name);
    }
  }
  engine::Task Ticks(int count, std::string name) {
    FrameMark mark(journal);
    for (int i = 0; i < count; ++i) {
      co_await engine::NextFrame();
      Note(name);
    }
  }
  engine::Task TinyWaits(int count, std::string name) {
    FrameMark mark(journal);
    for (int i = 0; i < count; ++i) {
      co_await engine::WaitSeconds(1e-9);
      Note(name);
    }
  }
  engine::Task Frames(FrameToken, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  }
  engine::Task AwaitFrames(FrameToken, int* freed) { co_await Frames(FrameToken(freed), 1); }
  // Awaits a chain of `depth` nested tasks whose innermost waits `frames` frames.
  engine::Task Nest(int depth, int frames) {
    FrameMark mark(journal);
    if (depth == 0) {
      for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
      Note("leaf");
    } else {
      co_await Nest(depth - 1, frames);
      Note("level" + std::to_string(depth));
    }
  }
  // Awaits a child run by another component.
  engine::Task AwaitHelper(Worker& helper, int frames) {
    FrameMark mark(journal);
    Note("parent:before");
    co_await helper.Nest(0, frames);
    Note("parent:after");
  }
  // Holds a child while doing other waits, then awaits it.
  engine::Task HoldThenAwait() {
    FrameMark mark(journal);
    engine::Task child = Nest(0, 1);
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
    Note(child.done() ? "child done" : "child running");
    co_await std::move(child);
    Note("after");
  }

  void Note(const std::string& name) { journal->notes.push_back(At(name, engine().time().frameCount())); }

  std::function<void(Worker&)> onUpdate;
  Journal* journal;

 protected:
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
};

// A free-function task owned by a game object.
inline engine::Task TicksOf(engine::GameObject& owner, Journal* journal, int count) {
  FrameMark mark(journal);
  for (int i = 0; i < count; ++i) {
    co_await engine::NextFrame();
    journal->notes.push_back(At(owner.name, owner.scene().engine().time().frameCount()));
  }
}

class TaskTest : public ::testing::Test {
 protected:
  engine::Scene& scene() { return engine.scenes().activeScene(); }
  uint64_t frame() { return engine.time().frameCount(); }
  void StepTo(uint64_t target) {
    while (frame() < target) engine.Step();
  }
  Worker& AddWorker(const std::string& name) { return scene().CreateGameObject(name).AddComponent<Worker>(&journal); }

  Journal journal;  // before the engine: its teardown frees frames that write here
  engine::Engine engine;
  engine::GameObject& object = scene().CreateGameObject("worker");
  Worker& worker = object.AddComponent<Worker>(&journal);
};

}  // namespace tasktest
