/*
 * Checks how a slider turns set values and pointer positions into its value, which changes it
 * announces, and where it puts its fill and handle. The fixture builds the slider and records each
 * announced value in heard, so a test can tell a change from a set that altered nothing. Pointer
 * positions count from the middle of the screen, which puts the track's ends at x -200 and 200.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Slider.h"

namespace ui_test {
namespace {

// A 400-unit slider across the middle of the screen, 0 to 5, with a fill and a handle.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& background = ImageAt("Slider", canvas, {0, 0}, {400, 40});
    slider = &background.gameObject().AddComponent<Slider>();
    // Stretched over the whole background, so the anchors of the fill and handle inside it are
    // fractions of the slider's own size.
    RectTransform& area = Element("Area", background, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    fill = &Element("Fill", area, {0, 0}, {0, 0}, {0, 0}, {0, 1});
    handle = ImageAt("Handle", area, {0, 0}, {30, 0}).rectTransform();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 0.0f;
    slider->maxValue = 5.0f;
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }

  Slider* slider;
  RectTransform* fill;
  RectTransform* handle;
  // Values passed to onValueChanged, in order; googletest builds a new fixture for each test, so
  // it starts empty.
  std::vector<float> heard;
};

TEST_F(SliderTest, WholeNumbersRoundEveryWayTheValueIsSet) {
  slider->wholeNumbers = true;
  struct Case {
    float set, expected;
  };
  // -1 and 9 lie outside the range and end at its limits, 0 and 5.
  for (const Case c : {Case{2.4f, 2}, Case{2.6f, 3}, Case{-1.0f, 0}, Case{9.0f, 5}, Case{4.5f, 5}}) {
    SCOPED_TRACE(c.set);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.expected);
  }
  EXPECT_EQ(heard, (std::vector<float>{2, 3, 0, 5})) << "4.5 rounds to 5 again: no change, no word";

  heard.clear();
  Frame();
  // From the left edge at -200: 37% along is 1.85, which rounds to 2.
  Press(kFinger, {-200 + 0.37f * 400, 0});
  MoveTo(kFinger, {-200 + 0.45f * 400, 0});   // 2.25: still 2
  MoveTo(kFinger, {-200 + 0.95f * 400, 10});  // 4.75: 5
  MoveTo(kFinger, {500, 300});                // far off the slider: clamped
  Release(kFinger, {500, 300});
  EXPECT_EQ(heard, (std::vector<float>{2, 5}));
}

TEST_F(SliderTest, QuietSetsAndContinuousValues) {
  slider->SetValueWithoutNotify(1.25f);
  EXPECT_EQ(slider->value(), 1.25f);
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  Frame();
  // 100 units from the left edge is 100 / 400 = 0.25 of the track, or 1.25; the move to 100 then
  // gives 0.75 * 5 = 3.75.
  Press(kMouse, {-100, 0});
  EXPECT_TRUE(heard.empty()) << "the same value again tells nobody";
  MoveTo(kMouse, {100, 0});
  EXPECT_EQ(heard, (std::vector<float>{3.75f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValueInEachDirection) {
  struct Case {
    SliderDirection direction;
    Vec2 fillMin, fillMax, handleMin, handleMax;
  };
  // The value 1 is 1 / 5 = 0.2 of the range. From right to left the fill spans 0.8 to 1, and the
  // handle's two anchors meet at 0.8.
  const Case cases[] = {
      {SliderDirection::LeftToRight, {0, 0}, {0.2f, 1}, {0.2f, 0}, {0.2f, 1}},
      {SliderDirection::RightToLeft, {0.8f, 0}, {1, 1}, {0.8f, 0}, {0.8f, 1}},
      {SliderDirection::BottomToTop, {0, 0}, {1, 0.2f}, {0, 0.2f}, {1, 0.2f}},
  };
  for (const Case& c : cases) {
    slider->direction = c.direction;
    slider->SetValue(1.0f);
    // After the first case the value is already 1, so going through 0 makes the last set a real
    // change under the new direction.
    slider->SetValue(0.0f);
    slider->SetValue(1.0f);
    EXPECT_EQ(fill->anchorMin(), c.fillMin);
    EXPECT_EQ(fill->anchorMax(), c.fillMax);
    EXPECT_EQ(handle->anchorMin(), c.handleMin);
    EXPECT_EQ(handle->anchorMax(), c.handleMax);
  }
}

TEST_F(SliderTest, RightToLeftReadsThePointerFromTheRight) {
  slider->direction = SliderDirection::RightToLeft;
  Frame();
  Press(kFinger, {100, 0});  // 75% from the left: 25% from the right
  EXPECT_EQ(heard, (std::vector<float>{1.25f}));
}

}  // namespace
}  // namespace ui_test
