#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/ButtonEffect.h"

namespace ui_test {
namespace {

class ButtonEffectTest : public UiFixture {
 protected:
  ButtonEffectTest() : canvas(MakeCanvas("Canvas")) {}

  // A 200x100 button in the middle of the screen.
  ButtonEffect& MakeButton(bool interactable = true) {
    Image& image = ImageAt("Button", canvas, {0, 0}, {200, 100});
    image.gameObject().AddComponent<Button>().interactable = interactable;
    ButtonEffect& effect = image.gameObject().AddComponent<ButtonEffect>();
    Frame();
    return effect;
  }
  static float Scale(const Component& c) { return c.transform().localScale().x; }
  static Button& ButtonOf(const Component& c) { return *c.GetComponent<Button>(); }

  Canvas& canvas;
};

TEST_F(ButtonEffectTest, PressAndHoverShrinkOnlyAnInteractableButton) {
  struct Case {
    const char* name;
    bool interactable;
    float held;  // the scale while pressed or hovered
  };
  for (const Case c : {Case{"interactable", true, 0.95f}, Case{"disabled", false, 1.0f}}) {
    SCOPED_TRACE(c.name);
    ButtonEffect& effect = MakeButton(c.interactable);
    Press(kFinger, {0, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(effect), c.held);
    Release(kFinger, {0, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(effect), 1.0f);

    input().mouseHovers = true;
    MoveTo(kMouse, {50, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(effect), c.held) << "hovered";
    MoveTo(kMouse, {400, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(effect), 1.0f);
    input().mouseHovers = false;
    effect.gameObject().SetActive(false);
  }
}

// Disabled while hovered (a button spent by a rewarded ad): leaving still
// brings it back to full size.
TEST_F(ButtonEffectTest, ADisabledButtonStillGrowsBackWhenThePointerLeaves) {
  ButtonEffect& effect = MakeButton();
  input().mouseHovers = true;
  MoveTo(kMouse, {0, 0});
  Frames(10);
  ASSERT_FLOAT_EQ(Scale(effect), 0.95f);
  ButtonOf(effect).interactable = false;
  Press(kMouse, {0, 0});
  Release(kMouse, {0, 0});
  MoveTo(kMouse, {400, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(Scale(effect), 1.0f);
}

// At time scale 0 (a paused level) the 0.1 s ease-in tween still runs, and
// it first stops whatever else was scaling the button.
TEST_F(ButtonEffectTest, ScalesInUnscaledTimeWithAnEaseInReplacingOtherTweens) {
  ButtonEffect& effect = MakeButton();
  engine.tweens().Scale(effect.transform(), 3.0f, 10.0f).SetUpdate(true);
  engine.time().SetTimeScale(0.0f);
  Press(kFinger, {0, 0});
  Frames(2);
  // Half-way through an ease-in the scale has gone a quarter of the way.
  EXPECT_NEAR(Scale(effect), 1.0f - 0.05f * 0.25f, 0.004f);
  Frames(5);
  EXPECT_FLOAT_EQ(Scale(effect), 0.95f);
  Frames(30);
  EXPECT_FLOAT_EQ(Scale(effect), 0.95f) << "the long tween was stopped";
}

}  // namespace
}  // namespace ui_test
