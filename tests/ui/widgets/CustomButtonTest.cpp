#include <gtest/gtest.h>

#include "platform/ui/UiFixture.h"
#include "ui/widgets/CustomButton.h"

namespace ui_test {
namespace {

// A 120x120 move button whose icon is the graphic that shrinks.
class CustomButtonTest : public UiFixture {
 protected:
  CustomButtonTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = ImageAt("Move", canvas, {0, 0}, {120, 120});
    icon = &ImageAt("Icon", image, {0, 0}, {60, 60}).transform();
    button = &image.gameObject().AddComponent<CustomButton>();
    button->targetGraphic = icon;
    button->onClick.AddListener([this] { log.push_back("click"); });
    button->onEnter.AddListener([this] { log.push_back("enter"); });
    button->onExit.AddListener([this] { log.push_back("exit"); });
    Frame();
  }
  float IconScale() const { return icon->localScale().x; }

  CustomButton* button;
  Transform* icon;
};

TEST_F(CustomButtonTest, HoldingClicksOnceAtThePress) {
  Press(kFinger, {0, 0});
  EXPECT_EQ(log, (Log{"enter", "click"})) << "the click comes with the touch, not the release";
  Frames(60);
  EXPECT_EQ(log, (Log{"enter", "click"}));
  EXPECT_FLOAT_EQ(IconScale(), 0.95f);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
  Release(kFinger, {0, 0});  // a finger leaves as it lifts
  Frames(10);
  EXPECT_EQ(log, (Log{"enter", "click", "exit"}));
  EXPECT_FLOAT_EQ(IconScale(), 1.0f);
}

// A hovering mouse that lets go over the button: no release handling, so the
// graphic stays small until the pointer leaves.
TEST_F(CustomButtonTest, AReleaseAloneLeavesTheGraphicSmall) {
  input().mouseHovers = true;
  Press(kMouse, {0, 0});
  Release(kMouse, {0, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(IconScale(), 0.95f);
  MoveTo(kMouse, {0, 300});
  Frames(10);
  EXPECT_FLOAT_EQ(IconScale(), 1.0f);
  EXPECT_EQ(log, (Log{"enter", "click", "exit"}));
}

TEST_F(CustomButtonTest, SlidingOntoTheButtonEntersWithoutClicking) {
  Press(kFinger, {0, 300});
  MoveTo(kFinger, {0, 0});
  MoveTo(kFinger, {0, -300});
  EXPECT_EQ(log, (Log{"enter", "exit"}));
}

TEST_F(CustomButtonTest, WithoutAGraphicItStillReports) {
  button->targetGraphic = nullptr;
  Tap(kFinger, {0, 0});
  EXPECT_EQ(log, (Log{"enter", "click", "exit"}));
}

}  // namespace
}  // namespace ui_test
