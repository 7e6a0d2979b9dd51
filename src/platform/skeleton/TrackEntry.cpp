/*
 * Each call locks the weak record for its own duration and falls back to a neutral value, or does
 * nothing, once the record is gone. Setters write into the shared record, so copies of a handle
 * see the same change, and they return the handle so that calls can be chained.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>

#include "platform/skeleton/Animation.h"

namespace engine {

int TrackEntry::trackIndex() const {
  auto r = record_.lock();
  return r ? r->track : -1;
}

std::string_view TrackEntry::animationName() const {
  auto r = record_.lock();
  return r ? std::string_view(r->animation->name) : std::string_view{};
}

bool TrackEntry::loop() const {
  auto r = record_.lock();
  return r && r->loop;
}

float TrackEntry::trackTime() const {
  auto r = record_.lock();
  return r ? static_cast<float>(r->time) : 0.0f;
}

float TrackEntry::duration() const {
  auto r = record_.lock();
  return r ? r->animation->duration : 0.0f;
}

bool TrackEntry::IsComplete() const {
  auto r = record_.lock();
  return r && r->completed;
}

TrackEntry& TrackEntry::SetLoop(bool loop) {
  if (auto r = record_.lock()) r->loop = loop;
  return *this;
}

TrackEntry& TrackEntry::SetTimeScale(float scale) {
  // A negative scale is stored as 0, so -0.5 stops the entry rather than running it backwards.
  if (auto r = record_.lock()) r->timeScale = std::max(scale, 0.0f);
  return *this;
}

TrackEntry& TrackEntry::SetAlpha(float alpha) {
  if (auto r = record_.lock()) r->alpha = std::clamp(alpha, 0.0f, 1.0f);
  return *this;
}

TrackEntry& TrackEntry::OnComplete(std::function<void(const TrackEntry&)> callback) {
  if (auto r = record_.lock()) {
    r->onComplete = std::move(callback);
    ++r->onCompleteSets;
  }
  return *this;
}

}  // namespace engine
