// The real start scene: logo, title, jingle, then the menu.
#include <gtest/gtest.h>

#include <ostream>

#include "SceneFileFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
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

// A tap, a key or a pad button skips the wait: the record is loaded when the
// scene starts, so the menu opens at the next scene change, once.
struct SkipCase {
  const char* name;
  engine::InputEvent press;
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class StartSceneSkipTest : public StartSceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(StartSceneSkipTest, APressOpensTheMenuAtOnce) {
  Frames(2);
  engine::Input(engine).Push(GetParam().press);
  Frames(1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
  Frames(320);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"}) << "the timed opening does not load it again";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, StartSceneSkipTest,
    ::testing::Values(SkipCase{"Tap", engine::InputEvent::PointerDown(1, {640, 360})},
                      SkipCase{"MouseClick", engine::InputEvent::PointerDown(0, {100, 100})},
                      SkipCase{"Key", engine::InputEvent::KeyChange(engine::Key::Enter, true)},
                      SkipCase{"PadButton", engine::InputEvent::PadButtonChange(0, engine::GamepadButton::South, true)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartSceneTest, AReleaseOrAMoveDoesNotSkip) {
  engine::Input(engine).Push(engine::InputEvent::PointerMove(0, {200, 200}));
  Frames(2);
  engine::Input(engine).Push(engine::InputEvent::PadAxisChange(0, engine::GamepadAxis::LeftX, 0.2f));
  Frames(2);
  EXPECT_TRUE(loaded.empty());
}

}  // namespace
}  // namespace scenes_test
