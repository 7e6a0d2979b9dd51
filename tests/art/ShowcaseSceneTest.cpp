/*
 * Loads the showcase scene once per test and examines what it contains and how it runs. One test
 * gathers the texture and preset names used by the renderers and compares them with the library's
 * list; the other plays the scene for 600 frames and looks at a screenshot.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/ArtLibrary.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteShapeRenderer.h"

namespace engine::test {
namespace {

// The showcase is the art library's contact sheet as players see it: the
// real scene file, loaded as the game loads it.
class ShowcaseSceneTest : public ::testing::Test {
 protected:
  // Component types are registered before the load, which has to create them from the file. The
  // result is stored because a fatal assertion cannot be used in a constructor; each test asserts
  // it first.
  ShowcaseSceneTest() {
    RegisterRenderComponents();
    loaded = engine.scenes().LoadSceneNow("Showcase");
  }

  template <class T>
  std::vector<T*> All() {
    return engine.scenes().activeScene().FindObjectsOfType<T>();
  }

  Engine engine;
  bool loaded = false;
};

TEST_F(ShowcaseSceneTest, ShowsEveryPictureOfTheLibraryAndEveryPreset) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  std::set<std::string> shown, presets;
  bool grayscale = false;
  for (SpriteRenderer* s : All<SpriteRenderer>()) {
    shown.insert(s->sprite.name());
    // One sprite with the grayscale material anywhere in the scene is enough.
    grayscale |= s->material == Material::Grayscale;
  }
  for (SpriteShapeRenderer* s : All<SpriteShapeRenderer>()) shown.insert(s->fillTexture.name());
  for (LineRenderer* l : All<LineRenderer>()) shown.insert(l->texture.name());
  for (ParticleSystem* p : All<ParticleSystem>()) {
    shown.insert(p->settings.texture.name());
    presets.insert(p->preset);
  }
  EXPECT_TRUE(grayscale);
  // Parts drawn separately for code to move, and art the showcase shows combined.
  const std::set<std::string> notPlaced = {"lever_base", "lever_handle", "spring_base", "spring_coil", "fx/confetti"};
  // Walking the library's own list makes a newly added picture fail here until it is placed or
  // listed as an exception.
  for (const std::string& name : ::art::ArtLibrary::Names()) {
    if (notPlaced.contains(name)) continue;
    EXPECT_TRUE(shown.contains(name)) << name << " is not in the showcase";
  }
  for (const char* preset : {"RunDust", "Landing", "CoinCollect", "KeyPickup", "BallBurst", "ReviveSpawn", "Fireworks"})
    EXPECT_TRUE(presets.contains(preset)) << preset;
}

TEST_F(ShowcaseSceneTest, PlaysWithItsEffectsStillRunningAfterTenSeconds) {
  ASSERT_TRUE(loaded) << engine.scenes().lastError();
  engine.StepFrames(600);
  for (ParticleSystem* p : All<ParticleSystem>()) EXPECT_TRUE(p->isPlaying()) << p->gameObject().name;
  std::string error;
  const std::optional<Image> shot = Screenshot(engine, 320, 180, error);
  ASSERT_TRUE(shot) << error;
  std::set<uint32_t> colours;
  for (int y = 0; y < shot->height; y += 4)
    for (int x = 0; x < shot->width; x += 4) {
      const Rgba c = shot->At(x, y);
      // Each channel keeps its top four bits, so close shades count as one: (232, 69, 60) becomes
      // 14, 4, 3, or 0xE43. Every fourth pixel both ways gives 80 x 45 = 3600 samples.
      colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
    }
  EXPECT_GT(colours.size(), 150u);  // a picture, not a cleared screen
}

}  // namespace
}  // namespace engine::test
