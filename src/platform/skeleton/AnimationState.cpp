/*
 * Keeps one playing entry and a queue per track, moves their times on, and reports completions.
 * Update advances each track, hands over to queued entries, and only then lets Deliver call out;
 * Apply separately turns the current times into a pose. Records are shared with the TrackEntry
 * handles given to callers, while the alive_ flag tells Deliver whether a callback destroyed the
 * state.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonLog.h"

namespace engine {
namespace {

// Frame steps are floats summed in doubles; this keeps 60 steps of 1/60 s "one second".
constexpr double kTimeSlack = 1e-6;
// A very short loop under a long frame would otherwise report thousands of times.
constexpr int kMaxReportsPerUpdate = 64;

double PoseTime(const TrackRecord& r) {
  const double duration = r.animation->duration;
  if (duration <= 0.0) return 0.0;
  // A 1 s loop at time 2.25 poses at 0.25. The slack matches the one in Advance, so a loop whose
  // end was just reported poses at its start and not at its last instant.
  if (r.loop) return std::fmod(r.time + kTimeSlack, duration);
  return std::min(r.time, duration);
}

}  // namespace

AnimationState::AnimationState(const SkeletonData& data) : data_(&data) {}

// Deliver holds its own reference to the flag, so it can still read it once this object is gone.
AnimationState::~AnimationState() { *alive_ = false; }

AnimationState::Record AnimationState::Make(int track, std::string_view name, bool loop,
                                            std::string_view operation) const {
  if (track < 0 || track >= kMaxTracks) {
    SkeletonDebugLine(*data_, std::string(operation) + " on track " + std::to_string(track) + ": no such track (0 to " +
                                  std::to_string(kMaxTracks - 1) + ")");
    return nullptr;
  }
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) {
    SkeletonDebugLine(*data_, std::string(operation) + " on track " + std::to_string(track) + ": no animation \"" +
                                  std::string(name) + "\"");
    return nullptr;
  }
  auto record = std::make_shared<TrackRecord>();
  record->animation = animation;
  record->track = track;
  record->loop = loop;
  return record;
}

// Grows the list up to the asked track, leaving idle ones in between. The index must have passed
// Make's range check, and a later growth may move the tracks, so the reference is for immediate
// use.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  Record record = Make(track, name, loop, "SetAnimation");
  if (!record) return {};
  Track& t = TrackAt(track);
  t.queue.clear();
  t.current = record;
  return TrackEntry(record);
}

TrackEntry AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
  Record record = Make(track, name, loop, "AddAnimation");
  if (!record) return {};
  Track& t = TrackAt(track);
  // Advance sets completed only on one-shots, so behind a loop a new entry always queues and waits
  // for that loop's next end.
  if (!t.current || (t.queue.empty() && t.current->completed))
    t.current = record;
  else
    t.queue.push_back(record);
  return TrackEntry(record);
}

TrackEntry AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
  return TrackEntry(tracks_[static_cast<size_t>(track)].current);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(track)] = {};
}

void AnimationState::ClearTracks() { tracks_.clear(); }

// Moves the track's time on; true when its entry completed during this step.
bool AnimationState::Advance(Track& track, double delta, std::vector<Record>& reports) const {
  TrackRecord& r = *track.current;
  // delta already includes the state's own time scale; the entry's multiplies on top.
  r.time += delta * r.timeScale;
  const double duration = r.animation->duration;
  bool reported = false;
  if (r.loop) {
    // Every loop end passed reports; a zero-length loop reports once per update.
    auto due = [&] { return duration <= 0.0 ? !reported : r.time + kTimeSlack >= (r.loopsReported + 1) * duration; };
    // A 1 s loop stepping from 0.9 to 2.1 reports twice, for the ends at 1 and 2. Ends beyond the
    // cap are not lost: loopsReported stays behind, so later updates catch up.
    for (int n = 0; n < kMaxReportsPerUpdate && due(); ++n) {
      ++r.loopsReported;
      reports.push_back(track.current);
      reported = true;
    }
  } else if (!r.completed && r.time + kTimeSlack >= duration) {
    r.completed = true;
    reports.push_back(track.current);
    reported = true;
  }
  return reported;
}

// A queued entry takes over from a completed one, keeping the time that ran past the end.
void AnimationState::StartNext(Track& track) {
  const TrackRecord& done = *track.current;
  const double end = done.loop ? done.loopsReported * static_cast<double>(done.animation->duration)
                               : static_cast<double>(done.animation->duration);
  Record next = track.queue.front();
  track.queue.erase(track.queue.begin());
  // A 1 s one-shot that reached 1.25 starts the next entry at 0.25; a 0.5 s loop with 3 reports at
  // time 1.6 starts it at about 0.1. The max covers an end accepted through the slack slightly
  // early.
  next->time = std::max(0.0, done.time - end);
  // Comes last because done refers to the old current record, which this may free.
  track.current = std::move(next);
}

void AnimationState::Update(float deltaSeconds) {
  // A negative step counts as zero.
  const double delta = static_cast<double>(std::max(deltaSeconds, 0.0f)) * timeScale_;
  std::vector<Record> reports;
  for (Track& track : tracks_) {
    if (!track.current) continue;
    const bool completedNow = Advance(track, delta, reports);
    // completedNow catches the end of a loop, completed a one-shot that ended in an earlier
    // Update. At most one handover happens per track and Update; the new entry first advances in
    // the next one.
    if (!track.queue.empty() && (completedNow || track.current->completed)) StartNext(track);
  }
  // Waits until the loop is over, since a callback may resize tracks_ or destroy the state.
  if (!reports.empty()) Deliver(reports);
}

void AnimationState::Deliver(const std::vector<Record>& reports) {
  const std::shared_ptr<bool> alive = alive_;
  const auto listeners = listeners_;  // a listener added by a report hears the next Update's
  auto stillListening = [this](int id) {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
  };
  for (const Record& record : reports) {
    const TrackEntry entry(record);
    if (record->onComplete) {
      const auto callback = record->onComplete;  // it may replace itself
      callback(entry);
      // Must precede any further use of members, including the listener lookup below.
      if (!*alive) return;
    }
    for (const auto& [id, listener] : listeners) {
      // Asks the live list, so a listener removed by an earlier callback is skipped although the
      // copy still holds it.
      if (!stillListening(id)) continue;
      listener(entry);
      if (!*alive) return;
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Timelines address bones and slots by index, so a skeleton built on another data object is left
  // untouched.
  if (&skeleton.data() != data_) return;
  for (const Track& track : tracks_)
    if (track.current)
      track.current->animation->Apply(skeleton, static_cast<float>(PoseTime(*track.current)), track.current->alpha);
}

int AnimationState::AddCompleteListener(CompleteListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  // Ids count up and are not handed out again after a removal.
  return nextListenerId_++;
}

void AnimationState::RemoveCompleteListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
