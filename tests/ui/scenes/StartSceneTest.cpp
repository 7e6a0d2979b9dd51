// The real start scene: logo, title, jingle, then the menu.
#include <gtest/gtest.h>

#include "SceneFileFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes_test {
namespace {

class StartSceneTest : public SceneFileFixture {
 protected:
  StartSceneTest() {
    RecordLoadsOf({"Menu"});
    Load("Title");
  }
  float LogoY() { return Find("Logo")->transform().localPosition().y; }
  float TitleAlpha() { return Get<engine::ui::Text>("Title")->color.a; }
  bool JinglePlaying() { return Get<engine::AudioSource>("Jingle")->isPlaying(); }
};

TEST_F(StartSceneTest, TheLogoDropsTheTitleFadesUpAndTheMenuOpensAfterFiveSeconds) {
  EXPECT_FLOAT_EQ(LogoY(), 800.0f);
  EXPECT_FLOAT_EQ(TitleAlpha(), 0.0f);
  EXPECT_EQ(engine.time().targetFrameRate(), 300) << "set when the scene starts";

  Frames(62);  // the drop's second, and the frame its tween waits to start
  EXPECT_FLOAT_EQ(LogoY(), 110.0f);
  EXPECT_LT(TitleAlpha(), 0.05f);
  Frames(60);  // halfway through the in-cubic fade: still mostly clear
  EXPECT_GT(TitleAlpha(), 0.0f);
  EXPECT_LT(TitleAlpha(), 0.3f);
  Frames(62);
  EXPECT_FLOAT_EQ(TitleAlpha(), 1.0f);

  Frames(110);  // about 4.9 s in
  EXPECT_TRUE(loaded.empty());
  Frames(20);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
}

TEST_F(StartSceneTest, TheJinglePlaysAbout450MillisecondsIn) {
  Frames(25);
  EXPECT_FALSE(JinglePlaying());
  Frames(5);
  EXPECT_TRUE(JinglePlaying());
}

}  // namespace
}  // namespace scenes_test
