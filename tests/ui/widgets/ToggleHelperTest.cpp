#include <gtest/gtest.h>

#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/ToggleHelper.h"

namespace ui_test {
namespace {

// A sound switch: a toggle with an "on" and an "off" picture.
class ToggleHelperTest : public UiFixture {
 protected:
  ToggleHelperTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = ImageAt("Sound", canvas, {0, 0}, {100, 100});
    toggle = &image.gameObject().AddComponent<Toggle>();
    on = &ImageAt("On", image, {0, 0}, {100, 100});
    off = &ImageAt("Off", image, {0, 0}, {100, 100});
  }
  // Created after its references are set, as a scene file binds them.
  ToggleHelper& MakeHelper() {
    scene().BeginConstruction();
    auto& helper = toggle->gameObject().AddComponent<ToggleHelper>();
    helper.onGroup = on;
    helper.offGroup = off;
    helper.toggle = toggle;
    scene().EndConstruction();
    return helper;
  }
  void ExpectPictures(float onAlpha, float offAlpha) const {
    EXPECT_FLOAT_EQ(on->fadeAlpha(), onAlpha);
    EXPECT_FLOAT_EQ(off->fadeAlpha(), offAlpha);
  }

  Toggle* toggle;
  Image* on;
  Image* off;
};

TEST_F(ToggleHelperTest, ShowsTheStateItIsCreatedWith) {
  toggle->SetIsOnWithoutNotify(true);
  MakeHelper();
  Frames(7);
  ExpectPictures(1, 0);
}

TEST_F(ToggleHelperTest, CrossFadesOverATenthOfASecondWhileTheGameIsPaused) {
  MakeHelper();
  Frames(7);
  engine.time().SetTimeScale(0.0f);
  Tap(kFinger, {0, 0});
  EXPECT_GT(on->fadeAlpha(), 0.0f);
  EXPECT_LT(on->fadeAlpha(), 1.0f);
  EXPECT_NEAR(on->fadeAlpha() + off->fadeAlpha(), 1.0f, 1e-5f);
  Frames(6);
  ExpectPictures(1, 0);
}

// The pause popup sets its switches and announces them again at every opening.
TEST_F(ToggleHelperTest, TheSameValueAnnouncedAgainKeepsThePictures) {
  MakeHelper();
  toggle->SetIsOn(true);
  Frames(7);
  toggle->SetIsOn(true);
  toggle->onValueChanged.Invoke(toggle->isOn());
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    ExpectPictures(1, 0);
    Frame();
  }
}

TEST_F(ToggleHelperTest, AQuietChangeLeavesThePicturesAsTheyWere) {
  MakeHelper();
  Frames(7);
  toggle->SetIsOnWithoutNotify(true);
  Frames(7);
  ExpectPictures(0, 1);
}

}  // namespace
}  // namespace ui_test
