#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/skeleton/TrackEntry.h"

namespace engine {

class Skeleton;
class SkeletonData;

// Plays animations of one skeleton data on numbered tracks. Tracks apply in
// index order, so a later track overrides (or, with alpha below 1, blends
// over) the bones and slots an earlier one keys and leaves the rest alone.
//
// Completion: a one-shot entry reports once when it reaches its end and then
// holds its last pose; a looping entry reports at the end of every loop.
// Reports are collected during Update and delivered after every track has
// advanced, first to the entry's own callback, then to the state's listeners,
// so a callback may set animations, clear tracks or drop the state itself.
//
// Unknown animation names and track numbers out of range are guards: a debug
// line, nothing changes, and an absent TrackEntry is returned.
class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;
  using CompleteListener = std::function<void(const TrackEntry&)>;

  // data must outlive the state (assets live as long as their database).
  explicit AnimationState(const SkeletonData& data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Replaces whatever the track plays (and its queue), starting at time 0.
  TrackEntry SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the track's current entry: it starts when that entry next
  // completes (at once when the track is empty or its one-shot has ended).
  TrackEntry AddAnimation(int track, std::string_view name, bool loop);
  TrackEntry GetCurrent(int track) const;
  // Stops the track (or all); a cleared entry never reports. The pose it left
  // is gone from the next Apply on.
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track by deltaSeconds times the time scales and delivers completion reports.
  void Update(float deltaSeconds);
  // Poses the skeleton from every track, over whatever pose it has (normally the setup pose).
  void Apply(Skeleton& skeleton) const;

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Completion reports of every track. Returns an id for RemoveCompleteListener.
  int AddCompleteListener(CompleteListener listener);
  void RemoveCompleteListener(int id);
  size_t completeListenerCount() const { return listeners_.size(); }

  const SkeletonData& data() const { return *data_; }

 private:
  using Record = std::shared_ptr<TrackRecord>;
  struct Track {
    Record current;
    std::vector<Record> queue;
  };

  Record Make(int track, std::string_view name, bool loop, std::string_view operation) const;
  Track& TrackAt(int track);
  bool Advance(Track& track, double delta, std::vector<Record>& reports) const;
  static void StartNext(Track& track);
  // False when a callback dropped the state.
  bool Deliver(const std::vector<Record>& reports);
  bool CallListener(int id, const TrackEntry& entry);

  const SkeletonData* data_;  // non-owning, see the constructor
  std::vector<Track> tracks_;
  std::vector<Record> reportBuffer_;  // kept between updates for its memory
  std::vector<std::pair<int, CompleteListener>> listeners_;
  int nextListenerId_ = 1;
  float timeScale_ = 1.0f;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read by Deliver after each callback
};

}  // namespace engine
