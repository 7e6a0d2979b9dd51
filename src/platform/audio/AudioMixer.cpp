/*
 * Mixes mono voices into a stereo buffer. Commit only parks the newest voice list; the next Render
 * merges it into the live voices, mixes each one, drops those that were leaving and soft-clips the
 * sum. Merge matches voices by id and lets Follow decide whether a voice continues from its own
 * cursor or jumps to the engine's position. If several commits arrive between two renders, only
 * the last takes effect.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kKnee = 0.8f;

// Panning only lowers the far side: pan 0.5 gives left half the gain and right all of it, and
// centre leaves both at full gain.
float LeftGain(float gain, float pan) { return gain * std::min(1.0f, 1.0f - pan); }
float RightGain(float gain, float pan) { return gain * std::min(1.0f, 1.0f + pan); }

}  // namespace

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

void AudioMixer::Commit(std::vector<VoiceState> voices) {
  std::lock_guard lock(mutex_);
  pending_.swap(voices);  // the previous list leaves with `voices`, freed on the main thread
  hasPending_ = true;
}

size_t AudioMixer::voiceCount() {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

float AudioMixer::SoftClip(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  // Above the knee, tanh squeezes the excess into the remaining 0.2: an input of 1.0 comes out at
  // about 0.95. The slope is 1 at the knee, so the curve joins without a kink.
  const float shaped = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return std::copysign(shaped, x);
}

bool AudioMixer::Drifted(const Voice& voice, const VoiceState& state) const {
  const double length = static_cast<double>(state.pcm->size());
  double d = std::fabs(voice.cursor - static_cast<double>(state.position));
  if (state.loop && length > 0.0) {  // around the loop, whichever way is shorter
    // In a 1000-sample loop, cursor 990 and position 10 are 980 apart directly but only 20 around
    // the end.
    d = std::fmod(d, length);
    d = std::min(d, length - d);
  }
  return d > kMaxDriftSeconds * state.sampleRate;
}

AudioMixer::Voice AudioMixer::Follow(const VoiceState& state, const Voice* previous) const {
  Voice v;
  v.state = state;
  // A voice that ran out stays out until the engine starts it again: the engine
  // may still count the last few milliseconds of the same play.
  if (previous && previous->state.serial == state.serial && (previous->ended || !Drifted(*previous, state))) {
    v.cursor = previous->cursor;
    v.gainL = previous->gainL;
    v.gainR = previous->gainR;
    v.ended = previous->ended;
    return v;
  }
  // Starting at a non-zero position leaves both gains at 0, so Mix ramps the voice in from
  // silence.
  v.cursor = static_cast<double>(state.position);
  if (state.position == 0) {  // a fresh start begins at full gain: clips carry their own attack
    v.gainL = LeftGain(state.gain, state.pan);
    v.gainR = RightGain(state.gain, state.pan);
  }
  return v;
}

void AudioMixer::Merge() {
  std::vector<Voice> next;
  next.reserve(pending_.size() + voices_.size());
  for (const VoiceState& s : pending_) {
    if (!s.pcm || s.pcm->empty()) continue;
    auto old = std::find_if(voices_.begin(), voices_.end(), [&s](const Voice& v) { return v.state.id == s.id; });
    next.push_back(Follow(s, old == voices_.end() ? nullptr : &*old));
  }
  // Voices missing from the new list get one last buffer, ramping to zero, before Render erases
  // them. Ended voices have nothing left to fade.
  for (Voice& v : voices_) {
    const bool kept = std::any_of(next.begin(), next.end(), [&v](const Voice& n) { return n.state.id == v.state.id; });
    if (kept || v.ended) continue;
    v.leaving = true;
    v.state.gain = 0.0f;
    next.push_back(std::move(v));
  }
  voices_.swap(next);
  hasPending_ = false;
}

float AudioMixer::SampleAt(const Voice& voice, const std::vector<float>& pcm) {
  const auto length = static_cast<int64_t>(pcm.size());
  const auto index = static_cast<int64_t>(voice.cursor);
  const float frac = static_cast<float>(voice.cursor - static_cast<double>(index));
  // The last sample blends towards the first when looping, otherwise towards silence.
  const float next = index + 1 < length ? pcm[index + 1] : (voice.state.loop ? pcm[0] : 0.0f);
  return pcm[index] + (next - pcm[index]) * frac;
}

void AudioMixer::Mix(Voice& voice, std::span<float> out) const {
  const std::vector<float>& pcm = *voice.state.pcm;
  const auto length = static_cast<double>(pcm.size());
  // Clip samples per output frame: a 22050 Hz clip at 44100 Hz output advances by 0.5.
  const double step = static_cast<double>(voice.state.sampleRate) / outputRate_;
  const size_t frames = out.size() / kChannels;
  // A buffer shorter than the ramp compresses it, so the target gain is still reached by the
  // buffer's end.
  const size_t ramp = std::min<size_t>(frames, kRampFrames);
  const float fromL = voice.gainL, fromR = voice.gainR;
  const float toL = LeftGain(voice.state.gain, voice.state.pan);
  const float toR = RightGain(voice.state.gain, voice.state.pan);
  for (size_t i = 0; i < frames; ++i) {
    if (voice.cursor >= length) {
      if (!voice.state.loop) {
        voice.ended = true;
        break;
      }
      // Keeps the fractional overshoot, so looping does not shift the timing.
      voice.cursor = std::fmod(voice.cursor, length);
    }
    const float t = i < ramp ? static_cast<float>(i + 1) / static_cast<float>(ramp) : 1.0f;
    const float s = SampleAt(voice, pcm);
    out[2 * i] += s * (fromL + (toL - fromL) * t);
    out[2 * i + 1] += s * (fromR + (toR - fromR) * t);
    voice.cursor += step;
  }
  if (frames > 0) {
    voice.gainL = toL;
    voice.gainR = toR;
  }
}

void AudioMixer::Render(std::span<float> interleaved) {
  std::fill(interleaved.begin(), interleaved.end(), 0.0f);
  {
    std::lock_guard lock(mutex_);
    if (hasPending_) Merge();
    for (Voice& v : voices_) Mix(v, interleaved);
    std::erase_if(voices_, [](const Voice& v) { return v.leaving; });
  }
  // Works on the caller's buffer alone, so the lock is already released.
  for (float& s : interleaved) s = SoftClip(s);
}

}  // namespace engine
