// A level's popups with only a keyboard or a pad: the back key pauses, the
// pause screen opens on CONTINUE, and the arrows or the d-pad reach RESTART
// and HOME.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "GameSceneFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "support/FocusedName.h"
#include "platform/ui/Text.h"
#include "ui/popups/HowToPlayPopup.h"

namespace popups_test {
namespace {

using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;

// One input device, as a set of event makers. Each takes true for the press and false for the
// release, so a test written against this struct runs unchanged on the keyboard and on the pad.
// They are plain function pointers, which the lambdas below can fill because they capture nothing.
struct Device {
  const char* name;
  InputEvent (*pause)(bool down);
  InputEvent (*down)(bool down);
  InputEvent (*left)(bool down);
  InputEvent (*right)(bool down);
  InputEvent (*press)(bool down);
  InputEvent (*back)(bool down);
};
// GoogleTest finds this by argument-dependent lookup and prints the device's name for a parameter
// instead of its raw bytes.
void PrintTo(const Device& c, std::ostream* os) { *os << c.name; }
const Device kKeyboard{"Keyboard", [](bool d) { return InputEvent::KeyChange(Key::Escape, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Down, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Left, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Right, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Space, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Escape, d); }};
// The pad pauses with Start and goes back with East, whereas the keyboard uses Escape for both;
// hence the separate `pause` and `back` fields.
const Device kPad{"Pad", [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::Start, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::DpadDown, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::DpadLeft, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::DpadRight, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::South, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::East, d); }};

class LevelKeysTest : public GameSceneFixture, public ::testing::WithParamInterface<Device> {
 protected:
  // Press and release go into separate frames, so the game sees the key held for a frame before it
  // comes up. Two frames have passed when this returns.
  void Gesture(InputEvent (*event)(bool)) {
    engine::Input(engine).Push(event(true));
    Steps(1);
    engine::Input(engine).Push(event(false));
    Steps(1);
  }
  std::string Focused() { return FocusedName(engine); }
  // Waits out the opening animation, so a test that reads the focus next finds the pause screen
  // fully open.
  void PauseNow() {
    Gesture(GetParam().pause);
    Steps(kOpenFrames);
    ASSERT_EQ(level().gameState(), GameState::Pause);
  }
};

TEST_P(LevelKeysTest, WhilePlayingNoButtonHasTheFocus) {
  OpenLevel(3, 3);
  EXPECT_EQ(Focused(), "<none>") << "the arrows and Space move and jump the ball";
}

TEST_P(LevelKeysTest, ThePauseScreenOpensOnContinueAndAPressResumes) {
  OpenLevel(3, 3);
  PauseNow();
  EXPECT_EQ(Focused(), "Continue");
  Gesture(GetParam().press);
  // The level plays again within the gesture's two frames, but the popup still needs its closing
  // animation before it leaves the stack.
  EXPECT_EQ(level().gameState(), GameState::Playing);
  Steps(kOpenFrames);
  EXPECT_EQ(popups().StackCount(), 0);
}

TEST_P(LevelKeysTest, DownAndASideReachRestartAndHome) {
  OpenLevel(3, 3);
  PauseNow();
  Gesture(GetParam().down);
  EXPECT_EQ(Focused(), "Home") << "the row under CONTINUE, not the ad below it";
  Gesture(GetParam().right);
  EXPECT_EQ(Focused(), "Restart");
  // The reloaded scene has the same name, so the name can't prove a restart. This reference turns
  // false once the old controller is destroyed, which does.
  const engine::Ref<GamePlayController> before(level());
  Gesture(GetParam().press);
  Steps(2);
  EXPECT_FALSE(before) << "restarted";
  // OpenLevel clears the recorded calls when it ends, so the one report counted here comes from
  // the restart.
  EXPECT_EQ(Reported("Lv_3_L"), 1);
  EXPECT_EQ(SceneName(), "Level 3");

  Steps(60);
  PauseNow();
  Gesture(GetParam().down);
  Gesture(GetParam().left);
  EXPECT_EQ(Focused(), "Home") << "nothing in line left of HOME; the switches above are too far aside";
  Gesture(GetParam().press);
  Steps(2);
  EXPECT_EQ(SceneName(), "Menu");
}

// The pause screen's "?" opens the how to play page over it, on its OK, with
// the table of controls; OK or the back key closes it and leaves the pause open.
TEST_P(LevelKeysTest, HowToPlayOpensOverThePauseAndClosesBackToIt) {
  OpenLevel(3, 3);
  PauseNow();
  // Both rounds run over the same open pause, so the second also shows that the page opens again
  // after OK has closed it.
  for (const bool viaOk : {true, false}) {
    popups().pausePopup->howToPlayButton->onClick.Invoke();
    Steps(kOpenFrames);
    HowToPlayPopup& page = *popups().howToPlayPopup;
    ASSERT_EQ(popups().TopPopup(), &page);
    EXPECT_EQ(Focused(), "Close");
    EXPECT_NE(page.keyboardText->text.find("Tab or Q"), std::string::npos);
    EXPECT_NE(page.gamepadText->text.find("South button"), std::string::npos);
    EXPECT_NE(page.touchText->text.find("drag the screen"), std::string::npos);
    // On the keyboard, back is the same Escape that pauses. The checks below prove that one stroke
    // closes the page and doesn't go on to resume the level.
    Gesture(viaOk ? GetParam().press : GetParam().back);
    Steps(kOpenFrames);
    EXPECT_EQ(popups().TopPopup(), popups().pausePopup.get()) << (viaOk ? "OK" : "back");
    EXPECT_EQ(level().gameState(), GameState::Pause);
    EXPECT_EQ(Focused(), "Continue");
  }
}

// The name of the device becomes the suffix of the test's name, so it must be unique and made of
// letters, digits or underscores. The four tests above run once per device, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Devices, LevelKeysTest, ::testing::Values(kKeyboard, kPad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace popups_test
