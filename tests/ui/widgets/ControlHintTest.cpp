/*
 * Checks that control names in braces turn into the words for the input in use, first through the
 * static ControlNames calls and then through ControlHint components on live objects. The table
 * cases compare whole strings, so the text around the braces counts as much as the name put in.
 * The component tests feed input events through Frame and read back the text the hint wrote. The
 * fixture's world hint exists in both of them, so the panel test has two hints answering the same
 * input.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/render/TextLabel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/ControlHint.h"
#include "ui/widgets/ControlNames.h"

namespace ui_test {
namespace {

struct FillCase {
  const char* name;
  InputKind kind;
  const char* format;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillCase; without it a failure would print the struct's raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ControlNamesFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ControlNamesFill, NamesEachControlAsTheInputInUseWorksIt) {
  EXPECT_EQ(ControlNames::Fill(GetParam().format, GetParam().kind), GetParam().expected);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. In the braces case only {jump} is replaced: the unknown name and the lone
// brace come out as they went in.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlNamesFill,
    ::testing::Values(
        FillCase{"Keys", InputKind::Keyboard, "{moveLeft} / {moveRight}: roll    {jump}: jump", "Left / Right: roll    Space: jump"},
        FillCase{"Touch", InputKind::Touch, "{moveLeft} / {moveRight}: roll    {jump}: jump",
                 "\u25C0 / \u25B6: roll    \u25B2: jump"},
        FillCase{"Pad", InputKind::Gamepad, "{changeTarget}: switch ball", "West button: switch ball"},
        FillCase{"TouchSwitch", InputKind::Touch, "switch with {changeTarget}", "switch with ball button"},
        FillCase{"UnknownAndUnclosedBracesStay", InputKind::Keyboard, "{nothing} {jump} {", "{nothing} Space {"},
        FillCase{"NoBraces", InputKind::Gamepad, "push the crate", "push the crate"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlNames, EveryLevelControlHasANameForEveryKindOfInput) {
  for (const char* control : {"moveLeft", "moveRight", "jump", "changeTarget", "pauseButton", "joyStick"})
    for (InputKind kind : {InputKind::Touch, InputKind::Keyboard, InputKind::Gamepad}) {
      // A name equal to the control's own identifier counts as missing, just like an empty one.
      const std::string_view name = ControlNames::Short(control, kind);
      EXPECT_FALSE(name.empty() || name == control) << control;
    }
  const std::string help = ControlNames::HelpText();
  for (const ControlNames::Row& row : ControlNames::Rows())
    EXPECT_NE(help.find(row.keyboard), std::string::npos) << row.control;
  EXPECT_NE(help.find("F11"), std::string::npos);
}

// A hint in the level follows the last input: a key, a touch, a pad.
class ControlHintTest : public UiFixture {
 protected:
  ControlHintTest() {
    GameObject& go = scene().CreateGameObject("Hint");
    label = &go.AddComponent<TextLabel>();
    auto& hint = go.AddComponent<ControlHint>();
    hint.format = "{jump}: jump";
    // This frame lets the hint write its text, which the first test reads before it sends any
    // input.
    Frame();
  }
  TextLabel* label = nullptr;
};

TEST_F(ControlHintTest, RewritesItsTextWhenTheKindOfInputChanges) {
  EXPECT_EQ(label->text, "\u25B2: jump") << "before any input the player may be touching";
  Frame({InputEvent::KeyChange(Key::Right, true)});
  EXPECT_EQ(label->text, "Space: jump");
  Frame({InputEvent::PadButtonChange(0, GamepadButton::DpadLeft, true)});
  EXPECT_EQ(label->text, "South button: jump");
  // The release belongs to the key pressed two steps earlier. Taking either event as fresh
  // keyboard or pad use is what this frame tells apart: the pad's name has to survive the keyboard
  // event.
  Frame({InputEvent::PadAxisChange(0, GamepadAxis::LeftX, 0.1f), InputEvent::KeyChange(Key::Right, false)});
  EXPECT_EQ(label->text, "South button: jump") << "a resting stick and a release change nothing";
  Tap(kFinger, {0, 0});
  EXPECT_EQ(label->text, "\u25B2: jump");
}

// On a lesson panel the hint writes the interface text on its object.
TEST_F(ControlHintTest, APanelHintWritesItsInterfaceText) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& panel = Element("Panel", canvas, {0, 0}, {400, 100});
  auto& text = panel.gameObject().AddComponent<Text>();
  panel.gameObject().AddComponent<ControlHint>().format = "{changeTarget}: switch";
  Frame();
  EXPECT_EQ(text.text, "ball button: switch");
  Frame({InputEvent::KeyChange(Key::Tab, true)});
  EXPECT_EQ(text.text, "Tab: switch");
  // One Tab press has to reach both hints, each with its own format and its own kind of text
  // component.
  EXPECT_EQ(label->text, "Space: jump") << "the world hint beside it still writes its label";
}

}  // namespace
}  // namespace ui_test
