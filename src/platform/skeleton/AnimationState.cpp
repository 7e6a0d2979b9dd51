#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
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

// Hands out blocks of one size and keeps the freed ones for the next, so a
// state that sets animations all game long stops asking the heap once warm.
// Per thread; the blocks are kept for the program's life (a handful).
template <class T>
struct RecycledBlocks {
  using value_type = T;
  RecycledBlocks() = default;
  template <class U>
  RecycledBlocks(const RecycledBlocks<U>&) {}

  T* allocate(size_t n) {
    if (n != 1 || !free_) return static_cast<T*>(::operator new(n * sizeof(T)));
    Block* block = free_;
    free_ = block->next;
    return reinterpret_cast<T*>(block);
  }
  void deallocate(T* p, size_t n) {
    if (n != 1) return ::operator delete(p);
    auto* block = reinterpret_cast<Block*>(p);
    block->next = free_;
    free_ = block;
  }
  template <class U>
  bool operator==(const RecycledBlocks<U>&) const { return true; }

 private:
  struct Block {
    Block* next;
  };
  static_assert(sizeof(T) >= sizeof(Block) && alignof(T) <= alignof(std::max_align_t));
  static inline thread_local Block* free_ = nullptr;
};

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
  auto record = std::allocate_shared<TrackRecord>(RecycledBlocks<TrackRecord>{});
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
  const double delta = static_cast<double>(std::max(deltaSeconds, 0.0f)) * timeScale_;
  // Out of the state for the delivery, which may drop the state; back for its memory.
  std::vector<Record> reports = std::move(reportBuffer_);
  reports.clear();
  for (Track& track : tracks_) {
    if (!track.current) continue;
    const bool completedNow = Advance(track, delta, reports);
    if (!track.queue.empty() && (completedNow || track.current->completed)) StartNext(track);
  }
  if (!reports.empty() && !Deliver(reports)) return;
  reports.clear();
  reportBuffer_ = std::move(reports);
}

// Callbacks run in place, never copied: each is moved out of the state while
// it runs (so dropping the state or removing the listener cannot destroy it
// mid-call) and put back unless it was replaced or removed meanwhile.
bool AnimationState::Deliver(const std::vector<Record>& reports) {
  const std::shared_ptr<bool> alive = alive_;
  const int lastId = nextListenerId_ - 1;  // a listener added by a report hears the next Update's
  for (const Record& record : reports) {
    const TrackEntry entry(record);
    if (record->onComplete) {
      const uint32_t sets = record->onCompleteSets;
      auto callback = std::move(record->onComplete);
      record->onComplete = nullptr;
      callback(entry);
      if (!*alive) return false;
      if (record->onCompleteSets == sets) record->onComplete = std::move(callback);  // unless it replaced itself
    }
    // Ids grow along the list, which only appends and erases: the next is the first above the last called.
    for (int called = 0;;) {
      const auto next = std::find_if(listeners_.begin(), listeners_.end(), [called](const auto& l) { return l.first > called; });
      if (next == listeners_.end() || next->first > lastId) break;
      called = next->first;
      if (!CallListener(called, entry)) return false;
    }
  }
  return true;
}

bool AnimationState::CallListener(int id, const TrackEntry& entry) {
  const std::shared_ptr<bool> alive = alive_;
  auto find = [this, id] {
    return std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
  };
  CompleteListener listener = std::move(find()->second);
  if (!listener) return true;  // already running further up: an update inside a report
  listener(entry);
  if (!*alive) return false;
  if (const auto it = find(); it != listeners_.end()) it->second = std::move(listener);
  return true;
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
