#pragma once
#include <memory>

#include "platform/audio/AudioMixer.h"

namespace engine {

class Engine;

// The sound card: an SDL output device fed by our own mixer. Only a windowed run
// opens one; a headless run never does, and sources behave the same without it.
class AudioDevice {
 public:
  struct Options {
    int sampleRate = 44100;
    int bufferFrames = 1024;  // about 23 ms at 44.1 kHz
  };

  // The default output, playing; null when there is none (the game runs silent).
  static std::unique_ptr<AudioDevice> Open(Options options);
  static std::unique_ptr<AudioDevice> Open() { return Open(Options{}); }
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Hands the engine's playing sources to the mixer at the end of every frame.
  // The engine holds the mixer weakly, so the device may close before the engine.
  void Attach(Engine& engine);

  AudioMixer& mixer() { return *mixer_; }

 private:
  struct Output;
  AudioDevice(std::shared_ptr<AudioMixer> mixer, std::unique_ptr<Output> output);

  std::shared_ptr<AudioMixer> mixer_;
  std::unique_ptr<Output> output_;  // closed first: it stops the thread that renders into mixer_
};

}  // namespace engine
