/*
 * Opens the default sound output through SDL as 32-bit float stereo and starts it playing. From
 * then on SDL calls Output::Render from its audio thread for each buffer, and that passes the
 * buffer to the AudioMixer, which the engine also reaches once Attach has handed it over.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <span>

#include "platform/app/Engine.h"

namespace engine {

struct AudioDevice::Output {
  SDL_AudioDeviceID id = 0;

  ~Output() {
    if (id != 0) SDL_CloseAudioDevice(id);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static void Render(void* mixer, Uint8* stream, int bytes) {
    // SDL counts in bytes, the mixer in floats: 1024 stereo frames arrive as 8192 bytes and become
    // a span of 2048.
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    static_cast<AudioMixer*>(mixer)->Render(out);
  }
};

AudioDevice::AudioDevice(std::shared_ptr<AudioMixer> mixer, std::unique_ptr<Output> output)
    : mixer_(std::move(mixer)), output_(std::move(output)) {}

AudioDevice::~AudioDevice() { output_.reset(); }

std::unique_ptr<AudioDevice> AudioDevice::Open(Options options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // Made right after the subsystem starts, so its destructor also shuts SDL audio down when
  // opening the device fails below.
  auto output = std::make_unique<Output>();
  auto mixer = std::make_shared<AudioMixer>(options.sampleRate);
  SDL_AudioSpec want{};
  want.freq = options.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = static_cast<Uint16>(options.bufferFrames);
  want.callback = &Output::Render;
  want.userdata = mixer.get();  // non-owning: the device closes before the mixer goes
  SDL_AudioSpec have{};
  output->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the card takes
  if (output->id == 0) return nullptr;
  SDL_PauseAudioDevice(output->id, 0);
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(mixer), std::move(output)));
}

void AudioDevice::Attach(Engine& engine) {
  engine.SetAudioOutput(mixer_);
}

}  // namespace engine
