/*
 * Plays a looping clip through a real audio thread, using SDL's dummy driver, and then closes the
 * device while the engine goes on stepping. The driver variable has to be set before the device is
 * opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace {

// SDL's silent driver runs the real device thread without a sound card.
TEST(AudioDeviceTest, MixerThreadHearsTheEnginesSourcesAndTheDeviceMayCloseFirst) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Engine engine;
  engine::AudioClip clip("tone", std::vector<float>(44100 * 5, 0.1f));
  auto& source = engine.scenes().activeScene().CreateGameObject("speaker").AddComponent<engine::AudioSource>();
  source.SetClip(&clip);
  source.loop = true;

  auto device = engine::AudioDevice::Open();
  ASSERT_NE(device, nullptr);
  device->Attach(engine);
  source.Play();
  engine.Step();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The audio thread runs on its own schedule, so the test polls for the voice and gives up after
  // five seconds instead of hanging.
  while (device->mixer().voiceCount() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(device->mixer().voiceCount(), 1u) << "the audio thread picked up the frame's voices";

  // Closed before the engine on purpose, as the attached hook is still called by later steps.
  device.reset();
  engine.StepFrames(3);  // the hook outlives the device and does nothing
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
