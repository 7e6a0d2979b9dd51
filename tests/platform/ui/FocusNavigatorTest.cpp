/*
 * Drives keyboard, gamepad and touch events through whole frames and checks which control holds
 * the focus, what gets pressed and when the highlight shows. The fixture builds a screen with one
 * focus group and lets a frame pass, so a test body starts with the focus already placed. Each
 * button writes its name to the shared log when clicked, so the log tells a press from a mere
 * move. Tests send input with the small helpers, then read the group's focused control, the log or
 * the highlight child.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Toggle.h"

namespace ui_test {
namespace {

// A screen of four buttons in a square, 200 units apart, with the focus group
// on the canvas:   A  B
//                  C  D
class FocusNavigatorTest : public UiFixture {
 public:
  FocusNavigatorTest() {
    Canvas& canvas = MakeCanvas("Screen");
    group = &canvas.gameObject().AddComponent<FocusGroup>();
    for (const auto& [name, at] : std::vector<std::pair<std::string, Vec2>>{
             {"A", {-100, 100}}, {"B", {100, 100}}, {"C", {-100, -100}}, {"D", {100, -100}}})
      buttons.push_back(&MakeButton(name, canvas, at));
    // The order of the list above fixes the indices the tests use: 0 is A, 1 is B, 2 is C and 3 is
    // D, so the primary is D.
    group->primary = Ref<Selectable>(buttons[3]);
    Frame();
  }
  Button& MakeButton(const std::string& name, Component& parent, Vec2 at) {
    Image& image = ImageAt(name, parent, at, {120, 80});
    auto& button = image.gameObject().AddComponent<Button>();
    // The name is captured by value because the callback outlives this call and the caller's
    // string.
    button.onClick.AddListener([this, name] { log.push_back(name); });
    return button;
  }
  std::string Focused() const {
    const Selectable* s = group->focused();
    // With nothing focused this gives an empty string, so a comparison with a button's name fails
    // instead of reading through null.
    return s ? s->gameObject().name : "";
  }
  // One press and release of a key (or pad button), a frame each.
  void PressKey(engine::Key k) {
    Frame({InputEvent::KeyChange(k, true)});
    Frame({InputEvent::KeyChange(k, false)});
  }
  void Pad(GamepadButton b) {
    Frame({InputEvent::PadButtonChange(0, b, true)});
    Frame({InputEvent::PadButtonChange(0, b, false)});
  }
  void Stick(GamepadAxis axis, float value) {
    Frame({InputEvent::PadAxisChange(0, axis, value)});
    // Back to the centre in a frame of its own, so the next push starts from rest instead of
    // continuing this one.
    Frame({InputEvent::PadAxisChange(0, axis, 0.0f)});
  }
  // Looks among the direct children of the focused control for one named "Focus". No focus or no
  // such child counts as hidden, and so does a child whose parent is inactive.
  bool HighlightShown() const {
    const Selectable* s = group->focused();
    if (!s) return false;
    for (int i = 0; i < s->transform().childCount(); ++i) {
      const GameObject& child = s->transform().GetChild(i)->gameObject();
      if (child.name == "Focus") return child.activeInHierarchy();
    }
    return false;
  }

  FocusGroup* group = nullptr;
  std::vector<Button*> buttons;
};

TEST_F(FocusNavigatorTest, TheFocusStartsOnThePrimaryControl) {
  EXPECT_EQ(Focused(), "D");
  EXPECT_EQ(Focus(engine).ActiveGroup(), group);
}

// Every way of moving, from D (bottom right), and where it lands; a way with
// nothing in it keeps the focus.
struct MoveCase {
  const char* name;
  std::function<void(FocusNavigatorTest&)> move;
  const char* lands;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FocusMoveTest : public FocusNavigatorTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoveTest, MovesToTheNearestControlThatWay) {
  GetParam().move(*this);
  EXPECT_EQ(Focused(), GetParam().lands);
  // The streamed message is evaluated on failure alone, when the log has an entry, so front() is
  // not called on an empty log.
  EXPECT_TRUE(log.empty()) << "moving pressed " << log.front();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FocusMoveTest,
    ::testing::Values(MoveCase{"LeftKey", [](FocusNavigatorTest& t) { t.PressKey(Key::Left); }, "C"},
                      MoveCase{"UpKey", [](FocusNavigatorTest& t) { t.PressKey(Key::Up); }, "B"},
                      MoveCase{"RightKeyAtTheEdge", [](FocusNavigatorTest& t) { t.PressKey(Key::Right); }, "D"},
                      MoveCase{"DownKeyAtTheEdge", [](FocusNavigatorTest& t) { t.PressKey(Key::Down); }, "D"},
                      MoveCase{"DpadLeft", [](FocusNavigatorTest& t) { t.Pad(GamepadButton::DpadLeft); }, "C"},
                      MoveCase{"DpadUp", [](FocusNavigatorTest& t) { t.Pad(GamepadButton::DpadUp); }, "B"},
                      MoveCase{"StickLeft", [](FocusNavigatorTest& t) { t.Stick(GamepadAxis::LeftX, -0.9f); }, "C"},
                      MoveCase{"StickUp", [](FocusNavigatorTest& t) { t.Stick(GamepadAxis::LeftY, -0.9f); }, "B"},
                      MoveCase{"StickBarelyPushed", [](FocusNavigatorTest& t) { t.Stick(GamepadAxis::LeftX, -0.3f); }, "D"},
                      // Shift + arrows looks around in a level; it does not move the focus.
                      MoveCase{"ShiftLeft",
                               [](FocusNavigatorTest& t) {
                                 // Shift gets no release event, so it is still down during both
                                 // frames of the arrow key.
                                 t.Frame({InputEvent::KeyChange(Key::LeftShift, true)});
                                 t.PressKey(Key::Left);
                               },
                               "D"},
                      MoveCase{"UpThenLeft",
                               [](FocusNavigatorTest& t) {
                                 t.PressKey(Key::Up);
                                 // Starts from B, where Up has just landed; from D the same key
                                 // would go to C.
                                 t.PressKey(Key::Left);
                               },
                               "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusNavigatorTest, AStickHeldOverSeveralFramesStepsOnce) {
  Frame({InputEvent::PadAxisChange(0, GamepadAxis::LeftY, -0.8f)});
  Frame({InputEvent::PadAxisChange(0, GamepadAxis::LeftY, -0.9f)});
  Frames(3);
  // A slight push sideways, too weak to count: a step left from B would land on A.
  Frame({InputEvent::PadAxisChange(0, GamepadAxis::LeftX, -0.2f)});
  EXPECT_EQ(Focused(), "B");
}

// Each press key presses the focused button once, as a tap would.
class FocusSubmitTest : public FocusNavigatorTest, public ::testing::WithParamInterface<int> {};

TEST_P(FocusSubmitTest, PressesTheFocusedButtonOnce) {
  // Moves off the primary first, so the log shows that the press goes to the focused button and
  // not to D.
  PressKey(Key::Left);  // to C
  switch (GetParam()) {
    case 0: PressKey(Key::Enter); break;
    case 1: PressKey(Key::Space); break;
    default: Pad(GamepadButton::South); break;
  }
  // Idle frames give a repeated press time to show up as a second log entry.
  Frames(3);
  EXPECT_EQ(log, (Log{"C"}));
}

INSTANTIATE_TEST_SUITE_P(EnterSpaceSouth, FocusSubmitTest, ::testing::Values(0, 1, 2));

TEST_F(FocusNavigatorTest, AToggleFlipsOnAPress) {
  Image& image = ImageAt("T", *group, {0, 250}, {80, 80});
  auto& toggle = image.gameObject().AddComponent<Toggle>();
  // Starts on, so one flip ends off, while a press counted twice would end on again.
  toggle.SetIsOn(true);
  Frame();
  ASSERT_TRUE(group->Focus(toggle));
  PressKey(Key::Enter);
  EXPECT_FALSE(toggle.isOn());
}

TEST_F(FocusNavigatorTest, ControlsThatCannotBePressedAreSkipped) {
  buttons[2]->SetInteractable(false);  // C
  PressKey(Key::Left);
  EXPECT_EQ(Focused(), "A") << "C is off; A is the nearest control left of D that takes the focus";
  // A focused control that stops taking presses hands the focus back to the primary.
  buttons[0]->gameObject().SetActive(false);
  // The focus is handed back during a frame, so one must pass before it is read.
  Frame();
  EXPECT_EQ(Focused(), "D");
  // With A hidden and C off, B is the other control left, and it stands straight above D, not to
  // its left.
  PressKey(Key::Left);
  EXPECT_EQ(Focused(), "D") << "nothing left of D takes it";
}

// A popup's group on a canvas above takes the keys; the screen below keeps its
// focus for when the popup goes, and a popup opened again starts on its primary.
TEST_F(FocusNavigatorTest, TheTopMostGroupTakesTheKeysAndTheOneBelowKeepsItsFocus) {
  // Leaves the screen on C rather than its primary, so the later "C" in the log proves the focus
  // was kept and not reset to D.
  PressKey(Key::Left);  // screen: C
  Canvas& popupCanvas = MakeCanvas("Popup", 10);
  auto& popup = popupCanvas.gameObject().AddComponent<FocusGroup>();
  Button& yes = MakeButton("Yes", popupCanvas, {-100, 0});
  MakeButton("No", popupCanvas, {100, 0});
  popup.primary = Ref<Selectable>(&yes);
  Frame();
  EXPECT_EQ(Focus(engine).ActiveGroup(), &popup);
  // Moves the popup from its primary to "No", which makes the return to "Yes" after reopening
  // visible.
  PressKey(Key::Right);
  PressKey(Key::Enter);
  EXPECT_EQ(log, (Log{"No"}));

  popupCanvas.gameObject().SetActive(false);
  PressKey(Key::Enter);
  EXPECT_EQ(log, (Log{"No", "C"}));

  popupCanvas.gameObject().SetActive(true);
  Frame();
  ASSERT_NE(popup.focused(), nullptr);
  EXPECT_EQ(popup.focused()->gameObject().name, "Yes");
}

TEST_F(FocusNavigatorTest, OneNavigatorPerEngineHookedOnce) {
  // Counted before this test asks for the navigator, so the equality below means that asking again
  // adds no hook.
  const size_t hooks = engine.hooks().input.size();
  FocusNavigator& first = Focus(engine);
  EXPECT_EQ(&Focus(engine), &first);
  EXPECT_EQ(engine.hooks().input.size(), hooks);
  Engine another;
  EXPECT_NE(&Focus(another), &first);
}

TEST_F(FocusNavigatorTest, ANestedGroupKeepsItsControlsToItself) {
  RectTransform& panel = Element("Panel", *group, {0, 300}, {400, 100});
  panel.gameObject().AddComponent<FocusGroup>();
  MakeButton("Inner", panel, {0, 0});
  panel.gameObject().SetActive(false);
  Frame();
  // The first Up goes from D to B; the second must find nothing and stay there.
  PressKey(Key::Up);
  PressKey(Key::Up);
  EXPECT_EQ(Focused(), "B") << "the inner button, above B, belongs to the inner group";
}

TEST_F(FocusNavigatorTest, TheHighlightShowsAfterAKeyOrAPadAndHidesAtATouch) {
  EXPECT_FALSE(HighlightShown()) << "before any key, the player may be touching";
  PressKey(Key::Left);
  EXPECT_TRUE(HighlightShown());
  // This point lies outside all four buttons, so the touch hides the highlight without pressing
  // anything. The focus stays on C, which is why DpadUp then lands on A.
  Tap(kFinger, {500, -300});
  EXPECT_FALSE(HighlightShown());
  Pad(GamepadButton::DpadUp);
  EXPECT_TRUE(HighlightShown());
  EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, WithoutAGroupTheKeysPressNothing) {
  // The buttons themselves stay active, so an Enter that still reached D would appear in the log.
  group->SetEnabled(false);
  Frame();
  PressKey(Key::Enter);
  EXPECT_EQ(Focus(engine).ActiveGroup(), nullptr);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace ui_test
