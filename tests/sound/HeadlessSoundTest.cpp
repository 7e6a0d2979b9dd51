// A run without a sound device never synthesizes: it plays its clips by their
// lengths alone, and every wait on a sound still ends on time.
#include <gtest/gtest.h>

#include "game/GameRegistration.h"
#include "platform/app/Application.h"
#include "platform/app/PlatformComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/object/SceneManager.h"
#include "platform/storage/ScratchDir.h"
#include "services/GameServices.h"
#include "support/TestPaths.h"

namespace {

TEST(HeadlessSoundTest, AWonLevelRunsOnClipLengthsAndSynthesizesNothing) {
  engine::RegisterPlatformComponents();
  RegisterGameComponents();
  ScratchDir scratch;
  // A player who reached level 3 the ordinary way: its win goes back to the menu.
  ScratchDir::Write(scratch.path() / "save.json", R"({"user_info": {"currentLevel": 3, "tutorialStep": 2}})");
  GameServices::Install(scratch.path());
  engine::Settings settings;
  settings.headless = true;
  settings.scene = "Level 3";
  settings.inputFile = (TestsDir() / "replays" / "Level 3.jsonl").string();
  settings.frames = 1600;
  settings.dataDir = scratch.path().string();
  engine::Application app(settings, "Level 3");

  const int64_t rendersBefore = engine::ClipLibrary::RenderCount();
  ASSERT_EQ(app.Run(), 0);
  EXPECT_EQ(engine::ClipLibrary::RenderCount(), rendersBefore);
  EXPECT_EQ(app.engine().scenes().activeSceneName(), "Menu") << "the level was won: its sounds ran to their ends";
  EXPECT_FALSE(engine::ClipLibrary::Get("jump")->samplesMade());
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / engine::Application::kSoundCacheFolder));
  GameServices::Install({});
}

}  // namespace
