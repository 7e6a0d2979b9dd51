#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Moves work from the services' own threads onto the main thread, where all
// game code runs. Any thread may Post; the main thread runs what was posted
// once per frame (PlatformServices does it in the engine's input phase, so an
// action posted during frame N runs before the Update of frame N + 1, or of
// frame N when it was posted before that point).
//
// An action that captures an object must guard it itself (a Ref, a weak_ptr):
// it runs later, when that object may be gone.
class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  // The constructing thread is the main thread.
  MainThreadDispatcher();
  ~MainThreadDispatcher();
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Any thread. Dropped once Close has run.
  void Post(Action action);

  // Main thread. Runs, in the order they were posted, the actions waiting when
  // it is called; actions they post wait for the next call, so a re-posting
  // action cannot stall the frame. Returns how many ran. A call from inside an
  // action does nothing.
  size_t RunPending();

  // Stops accepting actions and drops the waiting ones unrun, as at shutdown.
  void Close();

  size_t pendingCount() const;
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  mutable std::mutex mutex_;
  std::vector<Action> pending_;
  bool closed_ = false;
  std::vector<Action> running_;  // main thread only
  bool runningNow_ = false;      // main thread only
  const std::thread::id mainThread_;
};

}  // namespace engine
