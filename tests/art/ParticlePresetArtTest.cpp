/*
 * Plays each particle preset on an object of its own, checking that its texture resolves, that
 * particles appear within 30 frames and that a one-shot ends by itself.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixture.h"

namespace engine::test {
namespace {

// The engine's particle presets draw with pictures of the game's art library.
class ParticlePresetArtTest : public RenderFixture {
 protected:
  void Frames(int n) { engine.StepFrames(n); }
};

TEST_F(ParticlePresetArtTest, EveryPresetHasItsArtAndEveryOneShotRemovesItself) {
  for (std::string_view name : ParticlePresets::Names()) {
    SCOPED_TRACE(name);
    const ParticleSettings* preset = ParticlePresets::Find(name);
    ASSERT_NE(preset, nullptr);
    EXPECT_NE(preset->texture.Get(), nullptr) << preset->texture.name();
    auto& ps = Object({}, "Effect").AddComponent<ParticleSystem>();
    ASSERT_TRUE(ps.ApplyPreset(std::string(name)));
    ps.Play();
    Frames(30);
    EXPECT_GT(ps.particleCount(), 0);
    // A looping effect does not end, so it is switched off here to keep it out of the later
    // presets' frames.
    if (preset->looping) {
      ps.gameObject().SetActive(false);
      continue;
    }
    EXPECT_NE(preset->stopAction, ParticleStopAction::None);
    // The stop action may destroy the object, so a Ref is kept and tested before it is used.
    const Ref<GameObject> effect(ps.gameObject());
    Frames(5 * 60);
    EXPECT_TRUE(!effect || !effect->activeSelf());
  }
}

}  // namespace
}  // namespace engine::test
