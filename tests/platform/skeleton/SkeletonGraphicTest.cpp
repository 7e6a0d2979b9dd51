#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SkeletonFixture.h"
#include "platform/render/Screenshot.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFixture.h"

namespace skeleton_test {
namespace {

using engine::Rgba;
using engine::SkeletonGraphic;
using engine::Vec2;

// Pictures of a 320x180 screen (no camera: black) of the totem skeleton, red
// head over green body, one unit high in an 80-pixel rect at the middle.
class SkeletonGraphicPicture : public ::testing::Test, public ui_test::UiHarness {
 protected:
  // The same size as the picture taken in Shot, so positions on the screen are also pixel
  // coordinates in the image.
  SkeletonGraphicPicture() { Resize(320, 180); }

  SkeletonGraphic& Dress(engine::GameObject& go) {
    auto& view = go.AddComponent<SkeletonGraphic>();
    view.skeletonData = assets->Load<engine::SkeletonData>("skeletons/totem");
    view.skeletonHeight = 1.0f;
    // Initialize takes no arguments, so the data and height it works from have to be set before
    // it.
    view.Initialize();
    return view;
  }
  // On a canvas at one pixel per unit; rectSize stays at its 200 px default, so
  // a view sized by it instead of its RectTransform spills outside the rect.
  SkeletonGraphic& OnCanvas(engine::ui::Canvas& canvas) {
    return Dress(Element("view", canvas, {0, 0}, {80, 80}).gameObject());
  }
  engine::Image Shot() {
    Frame();
    std::string error;
    std::optional<engine::Image> image = engine::Screenshot(engine, 320, 180, error);
    EXPECT_TRUE(image.has_value()) << error;
    // After a failed capture the test goes on with an image of the same size, so the samples still
    // fall inside it.
    return image ? *image : engine::Image(320, 180);
  }

  std::unique_ptr<engine::data::AssetDatabase> assets = TestAssets();
};

enum class Setup { Canvas, NoCanvas, HalfFadedGroup, DisabledCanvas };

struct Case {
  const char* name;
  Setup setup;
  Rgba top, bottom;  // 20 px above and below the rect's centre
};

constexpr Rgba kBlack{0, 0, 0, 255};

::testing::AssertionResult Near(Rgba got, Rgba want) {
  // Allows three levels per channel for rounding: half of 255 is 127.5, which may come out as 127
  // or 128. Alpha is not compared.
  auto close = [](int a, int b) { return a - b <= 3 && b - a <= 3; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") is not ("
                                       << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

TEST_F(SkeletonGraphicPicture, DrawsUprightInItsRectFadedAndHiddenByItsCanvas) {
  const Case cases[] = {
      {"under a canvas", Setup::Canvas, {255, 0, 0, 255}, {0, 255, 0, 255}},
      {"outside a canvas (pixels, y down)", Setup::NoCanvas, {255, 0, 0, 255}, {0, 255, 0, 255}},
      {"under a canvas group at half alpha", Setup::HalfFadedGroup, {128, 0, 0, 255}, {0, 128, 0, 255}},
      {"under a disabled canvas", Setup::DisabledCanvas, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one engine, so a view left over from the last case would show up in this
    // picture.
    engine.scenes().activeScene().Clear();
    switch (c.setup) {
      case Setup::NoCanvas: {
        auto& go = scene().CreateGameObject("view");
        // With no canvas to place it, the view is put at the centre of the 320x180 screen in
        // pixels, and rectSize sets its size.
        go.transform().SetLocalPosition({160, 90, 0});
        Dress(go).rectSize = {80, 80};
        break;
      }
      case Setup::Canvas: OnCanvas(MakeCanvas("canvas")); break;
      case Setup::HalfFadedGroup: OnCanvas(MakeCanvas("canvas")).gameObject().AddComponent<engine::ui::CanvasGroup>().alpha = 0.5f; break;
      case Setup::DisabledCanvas: {
        engine::ui::Canvas& canvas = MakeCanvas("canvas");
        OnCanvas(canvas);
        canvas.SetEnabled(false);
        break;
      }
    }
    const engine::Image shot = Shot();
    // An 80 px rect centred on y = 90 spans 50 to 130, so 70 falls in the head and 110 in the
    // body. The sample at 40 lies just above it, yet inside the area from -10 to 190 that the
    // default 200 px size would cover.
    EXPECT_TRUE(Near(shot.At(160, 70), c.top)) << "top";
    EXPECT_TRUE(Near(shot.At(160, 110), c.bottom)) << "bottom";
    EXPECT_TRUE(Near(shot.At(160, 40), kBlack)) << "drawn beyond its 80 px rect";
  }
}

// A mask over the upper half of the rect shows the head and hides the body.
TEST_F(SkeletonGraphicPicture, AMaskAboveClipsTheView) {
  engine::ui::Canvas& canvas = MakeCanvas("canvas");
  engine::ui::RectTransform& mask = Element("mask", canvas, {0, 20}, {80, 40});
  mask.gameObject().AddComponent<engine::ui::RectMask>();
  Dress(Element("view", mask, {0, -20}, {80, 80}).gameObject());
  const engine::Image shot = Shot();
  EXPECT_TRUE(Near(shot.At(160, 70), {255, 0, 0, 255})) << "the head, inside";
  EXPECT_TRUE(Near(shot.At(160, 110), kBlack)) << "the body, clipped";
}

}  // namespace
}  // namespace skeleton_test
