#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// The software mixer behind an audio device: float mixing of mono clips into
// interleaved stereo, with gain ramps against clicks and a soft limiter so the
// sum never leaves [-1, 1].
//
// Threads: the main thread hands over the voices to be heard once per frame
// (Commit); the audio thread renders (Render). The two meet only under one
// mutex, held by Commit for a move and by Render for one buffer.
class AudioMixer {
 public:
  static constexpr int kChannels = 2;
  // Further apart than this, the mixer's cursor jumps to the engine's position.
  static constexpr double kMaxDriftSeconds = 0.15;
  // Gain changes, starts after a seek and removals are ramped over this many frames.
  static constexpr int kRampFrames = 256;

  struct VoiceState {
    uint64_t id = 0;  // the source's instance id
    std::shared_ptr<const std::vector<float>> pcm;
    int sampleRate = 44100;
    int64_t position = 0;  // clip samples, as the engine sees them this frame
    uint32_t serial = 0;   // a new value makes the mixer jump to position
    float gain = 1.0f;     // 0 when muted
    float pan = 0.0f;      // -1 left .. 1 right
    bool loop = false;
  };

  explicit AudioMixer(int outputRate = 44100);

  // Main thread: every voice that should be heard now; voices left out fade away.
  void Commit(std::vector<VoiceState> voices);
  // Audio thread: fills interleaved stereo frames (the span's size is 2 × frames).
  void Render(std::span<float> interleaved);

  int outputRate() const { return outputRate_; }
  // Voices the mixer is rendering, fading ones included.
  size_t voiceCount();

  static float SoftClip(float x);

 private:
  struct Voice {
    VoiceState state;
    double cursor = 0.0;  // clip samples
    float gainL = 0.0f, gainR = 0.0f;
    bool leaving = false;
    bool ended = false;
  };

  void Merge();
  Voice Follow(const VoiceState& state, const Voice* previous) const;
  bool Drifted(const Voice& voice, const VoiceState& state) const;
  void Mix(Voice& voice, std::span<float> out) const;
  static float SampleAt(const Voice& voice, const std::vector<float>& pcm);

  std::mutex mutex_;
  std::vector<VoiceState> pending_;
  bool hasPending_ = false;
  std::vector<Voice> voices_;  // audio thread, under mutex_
  int outputRate_;
};

}  // namespace engine
