#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Animation;
class TrackEntry;

// What an animation state keeps per playing animation. Reached through TrackEntry.
struct TrackRecord {
  const Animation* animation = nullptr;  // non-owning: lives in the skeleton data
  int track = 0;
  bool loop = false;
  double time = 0.0;  // seconds since it started, never wrapped
  float timeScale = 1.0f;
  float alpha = 1.0f;
  int loopsReported = 0;    // looping: completion reports so far
  bool completed = false;   // one-shot: reported and holding its last pose
  std::function<void(const TrackEntry&)> onComplete;
  uint32_t onCompleteSets = 0;  // OnComplete calls: whether a running callback was replaced
};

// A weak handle to an animation playing (or queued) on a track. It reads as
// absent once the entry is replaced, cleared, or its state is re-created, and
// every call on an absent handle does nothing, so keeping one is always safe.
class TrackEntry {
 public:
  TrackEntry() = default;

  bool valid() const { return !record_.expired(); }
  explicit operator bool() const { return valid(); }

  int trackIndex() const;  // -1 when absent
  std::string_view animationName() const;
  bool loop() const;
  float trackTime() const;
  float duration() const;
  // A one-shot entry that reached its end (it keeps showing its last pose).
  bool IsComplete() const;

  TrackEntry& SetLoop(bool loop);
  TrackEntry& SetTimeScale(float scale);
  // Blend weight over what earlier tracks posed: 1 replaces, 0.5 mixes halfway.
  TrackEntry& SetAlpha(float alpha);
  // Runs at each completion of this entry (every loop of a looping one),
  // before the state's own listeners. Replaces any earlier callback.
  TrackEntry& OnComplete(std::function<void(const TrackEntry&)> callback);

  friend bool operator==(const TrackEntry& a, const TrackEntry& b) {
    return a.record_.lock() == b.record_.lock();
  }

 private:
  friend class AnimationState;
  explicit TrackEntry(std::weak_ptr<TrackRecord> record) : record_(std::move(record)) {}

  std::weak_ptr<TrackRecord> record_;
};

}  // namespace engine
