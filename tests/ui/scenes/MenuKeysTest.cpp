// The real menu with only a keyboard or a pad: the focus starts on PLAY, every
// popup opens on its primary button, and the back key asks "Quit?".
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "SceneFileFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "support/FocusedName.h"
#include "ui/popups/MenuPopupController.h"

namespace scenes_test {
namespace {

using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;

// The same three gestures from a keyboard and from a pad.
struct Device {
  const char* name;
  // Plain function pointers that build the event for a press (true) or a release (false), so
  // Gesture can send both halves without knowing the device.
  InputEvent (*next)(bool down);    // moves the focus to the right
  InputEvent (*down)(bool down);
  InputEvent (*press)(bool down);   // presses the focused button
  InputEvent (*back)(bool down);
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const Device& c, std::ostream* os) { *os << c.name; }
const Device kKeyboard{"Keyboard", [](bool d) { return InputEvent::KeyChange(Key::Right, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Down, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Enter, d); },
                       [](bool d) { return InputEvent::KeyChange(Key::Escape, d); }};
const Device kPad{"Pad", [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::DpadRight, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::DpadDown, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::South, d); },
                  [](bool d) { return InputEvent::PadButtonChange(0, GamepadButton::Back, d); }};

class MenuKeysTest : public SceneFileFixture {
 protected:
  // Half a second is 30 frames at 60 a second; the rest is for the late start and a frame to
  // spare. The same wait serves for closing.
  static constexpr int kOpenFrames = 32;  // a popup's 0.5 s opening and the frame it waits to start

  MenuKeysTest() { RecordLoadsOf({"Level 1", "Level 3"}); }
  // Press and release each get a frame of their own, so the game sees the button down and then up.
  // One gesture therefore costs two frames.
  void Gesture(InputEvent (*event)(bool)) {
    engine::Input(engine).Push(event(true));
    Frames(1);
    engine::Input(engine).Push(event(false));
    Frames(1);
  }
  std::string Focused() { return FocusedName(engine); }
  // Dereferences the scene's manager, so the menu has to be loaded before this or QuitOpen is
  // used.
  MenuPopupController& popups() { return *MenuPopupController::Instance(); }
  bool QuitOpen() { return popups().TopPopup() == popups().quitPopup.get(); }
};

TEST_F(MenuKeysTest, EnterOnTheFocusedPlayButtonStartsTheLevel) {
  // Set before the menu loads, and to a level other than 1, so that PLAY must follow the player's
  // progress to give "Level 3".
  ReachLevel(3);
  ASSERT_TRUE(Load("Menu"));
  Frames(1);
  EXPECT_EQ(Focused(), "Play");
  Gesture(kKeyboard.press);
  Frames(8);
  // Compares the whole list: a second load, or one of Level 1, would fail too.
  EXPECT_EQ(loaded, std::vector<std::string>{"Level 3"});
}

class MenuQuitTest : public MenuKeysTest, public ::testing::WithParamInterface<Device> {};

TEST_P(MenuQuitTest, TheBackKeyAsksAndYesQuits) {
  ASSERT_TRUE(Load("Menu"));
  Gesture(GetParam().back);
  Frames(kOpenFrames);
  ASSERT_TRUE(QuitOpen());
  EXPECT_EQ(Focused(), "Yes");
  Gesture(GetParam().press);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_P(MenuQuitTest, NoOrTheBackKeyAgainStays) {
  ASSERT_TRUE(Load("Menu"));
  // Both answers are tried in the same loaded menu, so the second pass also proves that the
  // question can be asked again after NO.
  for (const bool viaNo : {true, false}) {
    Gesture(GetParam().back);
    Frames(kOpenFrames);
    ASSERT_TRUE(QuitOpen());
    if (viaNo) {
      Gesture(GetParam().next);
      EXPECT_EQ(Focused(), "No");
      Gesture(GetParam().press);
    } else {
      Gesture(GetParam().back);
    }
    // Lets the question finish closing before the stack and the focus are read.
    Frames(kOpenFrames);
    EXPECT_EQ(popups().StackCount(), 0) << (viaNo ? "NO" : "back");
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_EQ(Focused(), "Play") << "the menu keeps its focus under the question";
  }
}

// The names become part of the test names, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, MenuQuitTest, ::testing::Values(kKeyboard, kPad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuKeysTest, WhereTheGameCannotEndItselfTheBackKeyAsksNothing) {
  // Set before the menu loads, so the menu never runs with quitting allowed.
  engine.canQuit = false;
  ASSERT_TRUE(Load("Menu"));
  Gesture(kKeyboard.back);
  Frames(kOpenFrames);
  EXPECT_EQ(popups().StackCount(), 0);
  // Asking the engine directly must be refused as well, not only the popup left out.
  engine.RequestQuit();
  EXPECT_FALSE(engine.quitRequested());
}

// Every menu popup × both devices: it opens on its primary button, the focus
// moves to another of its buttons, and a press works the focused one.
struct PopupCase {
  const char* name;
  // Shows the popup through the manager, with the arguments that its show call needs.
  std::function<void(MenuPopupController&)> open;
  const char* primary;
  bool downward;      // its buttons stand in a column: the step goes down, else right
  const char* next;   // focused after that step
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

// Each parameter is a pair of popup and device, taken apart at the start of the test.
class MenuPopupKeysTest : public MenuKeysTest,
                          public ::testing::WithParamInterface<std::tuple<PopupCase, Device>> {};

TEST_P(MenuPopupKeysTest, OpensOnItsPrimaryAndPressesTheFocusedButton) {
  const auto& [popup, device] = GetParam();
  ASSERT_TRUE(Load("Menu"));
  popup.open(popups());
  // The focus is read only once the popup has finished opening.
  Frames(kOpenFrames);
  EXPECT_EQ(Focused(), popup.primary);
  Gesture(popup.downward ? device.down : device.next);
  EXPECT_EQ(Focused(), popup.next);

  // The button is looked up through the active focus group, so the press is checked against the
  // object that really holds the focus and not one found by name.
  auto* group = engine::ui::Focus(engine).ActiveGroup();
  ASSERT_NE(group, nullptr);
  auto* button = dynamic_cast<engine::ui::Button*>(group->focused());
  ASSERT_NE(button, nullptr);
  int pressed = 0;
  // Added beside the popup's own listeners, which still run. The count must end at exactly 1: the
  // release must not click a second time.
  button->onClick.AddListener([&pressed] { ++pressed; });
  Gesture(device.press);
  EXPECT_EQ(pressed, 1);
}

// Combine pairs each of the five popups with both devices, which gives ten tests.
INSTANTIATE_TEST_SUITE_P(
    PopupsAndDevices, MenuPopupKeysTest,
    ::testing::Combine(
        ::testing::Values(PopupCase{"Quit", [](MenuPopupController& p) { p.ShowQuitPopup(); }, "Yes", false, "No"},
                          PopupCase{"Notice", [](MenuPopupController& p) { p.ShowNotification("T", "D", {}); }, "OK", false, "X"},
                          PopupCase{"Rating", [](MenuPopupController& p) { p.ShowRatingPopup(); }, "Rate", false, "Later"},
                          PopupCase{"NotEnoughCoin", [](MenuPopupController& p) { p.ShowNotEnoughCoinPopup({}); },
                                    "WatchAd", true, "NoThanks"},
                          PopupCase{"DoubleReward",
                                    [](MenuPopupController& p) { p.ShowPurchaseSuccessDoubleValue(PurchaseType::FreeCoin, 50, {}); },
                                    "Collect", false, "Double"}),
        ::testing::Values(kKeyboard, kPad)),
    [](const auto& info) {
      // Joins both names, as in "QuitKeyboard". std::get is used because the comma in a structured
      // binding would split the macro's arguments.
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace scenes_test
