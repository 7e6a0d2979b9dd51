#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/data/Instantiate.h"

namespace ui_test {
namespace {

class LayoutTest : public UiFixture {
 protected:
  // A canvas that scales a 1920x1080 design to the screen, halfway between width and height.
  Canvas& ScaledCanvas() {
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1920, 1080};
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
  }

  static void ExpectCorners(const RectTransform& rect, Vec2 topLeft, Vec2 bottomRight) {
    Vec2 c[4];
    rect.GetScreenCorners(c);  // bottom-left first, counter-clockwise
    EXPECT_NEAR(c[3].x, topLeft.x, 0.01f);
    EXPECT_NEAR(c[3].y, topLeft.y, 0.01f);
    EXPECT_NEAR(c[1].x, bottomRight.x, 0.01f);
    EXPECT_NEAR(c[1].y, bottomRight.y, 0.01f);
  }
};

// One layout seen at two window sizes: a 16:9 screen scales the design
// evenly; a 2:1 screen blends the two scales and the stretched bar widens.
TEST_F(LayoutTest, AnchorsAndPivotsPlaceElementsAtEveryWindowSize) {
  Canvas& canvas = ScaledCanvas();
  // A 200x100 badge 40 units in from the top-right corner, pivot on that corner.
  RectTransform& badge = Element("Badge", canvas, {-40, -40}, {200, 100}, {1, 1}, {1, 1}, {1, 1});
  // A bar across the bottom, 20 units from the sides, 80 high, pivot at its bottom.
  RectTransform& bar = Element("Bar", canvas, {0, 20}, {-40, 80}, {0, 0}, {1, 0}, {0.5f, 0});
  // A 300x300 panel in the middle, pivot at its left edge, shifted 100 left.
  RectTransform& panel = Element("Panel", canvas, {-100, 0}, {300, 300}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f});

  struct Size {
    int width, height;
    float scale;  // pixels per canvas unit
  };
  // 2560x1080: 2^((log2(4/3) + log2(1)) / 2) = sqrt(4/3).
  for (const Size s : {Size{1280, 720, 2.0f / 3.0f}, Size{2560, 1080, 1.1547005f}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Resize(s.width, s.height);
    const float k = s.scale, w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    EXPECT_NEAR(canvas.scale(), k, 1e-4f);
    EXPECT_NEAR(canvas.size().x, w / k, 0.01f);
    ExpectCorners(badge, {w - 240 * k, 40 * k}, {w - 40 * k, 140 * k});
    ExpectCorners(bar, {20 * k, h - 100 * k}, {w - 20 * k, h - 20 * k});
    ExpectCorners(panel, {w / 2 - 100 * k, h / 2 - 150 * k}, {w / 2 + 200 * k, h / 2 + 150 * k});
    EXPECT_EQ(badge.anchoredPosition(), Vec2(-40, -40)) << "a resize keeps anchored positions";
  }
}

// Expand fits the limiting side: the canvas holds the whole reference area at
// every shape, one way exactly, so a corner badge stays in its corner and a
// centred panel of the reference size stays whole.
TEST_F(LayoutTest, ExpandScalesByTheLimitingSide) {
  Canvas& canvas = MakeCanvas("Canvas");
  canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  canvas.screenMatchMode = ScreenMatchMode::Expand;
  canvas.referenceResolution = {1280, 720};
  RectTransform& badge = Element("Badge", canvas, {-40, -40}, {200, 100}, {1, 1}, {1, 1}, {1, 1});
  RectTransform& panel = Element("Panel", canvas, {0, 0}, {1280, 720});
  struct Size {
    int width, height;
    float scale;
  };
  for (const Size s : {Size{1280, 720, 1.0f}, Size{800, 600, 0.625f}, Size{2560, 1080, 1.5f}, Size{320, 180, 0.25f},
                       Size{1000, 1000, 0.78125f}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Resize(s.width, s.height);
    const float k = s.scale, w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    EXPECT_NEAR(canvas.scale(), k, 1e-5f);
    ExpectCorners(badge, {w - 240 * k, 40 * k}, {w - 40 * k, 140 * k});
    Vec2 c[4];
    panel.GetScreenCorners(c);
    EXPECT_GE(c[3].x, -0.01f);
    EXPECT_GE(c[3].y, -0.01f);
    EXPECT_LE(c[1].x, w + 0.01f);
    EXPECT_LE(c[1].y, h + 0.01f);
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRectangle) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& parent = Element("Parent", canvas, {0, 0}, {400, 200});
  // The left half, stretched, its bottom-left corner 10 units in from the parent's.
  RectTransform& child = Element("Child", parent, {10, 10}, {0, 0}, {0, 0}, {0.5f, 1}, {0, 0});
  Frame();
  ExpectCorners(child, Screen({-190, 110}), Screen({10, -90}));

  parent.SetSizeDelta({800, 200});
  parent.SetAnchoredPosition({100, 0});
  Frame();
  EXPECT_EQ(child.size(), Vec2(400, 200));
  ExpectCorners(child, Screen({-290, 110}), Screen({110, -90}));
}

// Tweens and code move the Transform; the anchored position is read from it,
// and a later change of the anchors keeps it.
TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = Element("Box", canvas, {0, 0}, {100, 100}, {0, 0}, {0, 0});
  EXPECT_EQ(rect.transform().localPosition().xy(), Vec2(-640, -360));
  engine.tweens().LocalMove(rect.transform(), {-540, -260, 0}, 0.1f);
  Frames(10);
  EXPECT_EQ(rect.anchoredPosition(), Vec2(100, 100));
  rect.SetAnchors({1, 1}, {1, 1});
  Frame();
  EXPECT_EQ(rect.anchoredPosition(), Vec2(100, 100));
  EXPECT_EQ(rect.transform().localPosition().xy(), Vec2(740, 460));
}

TEST_F(LayoutTest, ReparentingKeepsTheScreenPlace) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& a = Element("A", canvas, {-300, 0}, {200, 200});
  RectTransform& b = Element("B", canvas, {300, 100}, {200, 200});
  RectTransform& item = Element("Item", a, {20, 0}, {50, 50});
  Frame();
  const Vec2 before = item.ScreenCenter();
  item.transform().SetParent(&b.transform());
  Frame();
  EXPECT_NEAR(item.ScreenCenter().x, before.x, 0.01f);
  EXPECT_NEAR(item.ScreenCenter().y, before.y, 0.01f);
  EXPECT_EQ(item.anchoredPosition(), Vec2(-580, -100));
}

// Elements read from a file are placed by their anchored position, whatever
// order the fields of the hierarchy are bound in.
TEST_F(LayoutTest, AnchoredPositionFromFieldsIsAppliedWhenTheElementWakes) {
  scene().BeginConstruction();
  Canvas& canvas = MakeCanvas("Canvas");
  GameObject& go = scene().CreateGameObject("Corner", &canvas.transform());
  auto& rect = go.AddComponent<RectTransform>();
  rect.SetAnchoredPosition({30, -30});
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({100, 40});
  EXPECT_EQ(rect.anchoredPosition(), Vec2(30, -30));
  scene().EndConstruction();
  ExpectCorners(rect, {30, 30}, {130, 70});
}

// A list item copied from a live template into another container is placed by
// its anchored position there, not by where the template stood.
TEST_F(LayoutTest, ACopiedElementKeepsItsAnchoredPositionInItsNewParent) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& left = Element("Left", canvas, {-300, 0}, {200, 400});
  RectTransform& right = Element("Right", canvas, {300, 0}, {200, 400});
  RectTransform& item = Element("Item", left, {0, -20}, {180, 40}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
  ImageAt("Icon", item, {0, 0}, {30, 30});
  std::string error;
  GameObject* copy = data::CloneObject(item.gameObject(), &right.transform(), std::nullopt, {}, error);
  ASSERT_TRUE(copy) << error;
  const auto* copied = copy->GetComponent<RectTransform>();
  EXPECT_EQ(copied->anchoredPosition(), Vec2(0, -20));
  ExpectCorners(*copied, Screen({210, 180}), Screen({390, 140}));
  ASSERT_EQ(copy->transform().childCount(), 1);
  EXPECT_TRUE(copy->transform().GetChild(0)->gameObject().GetComponent<Image>());
}

}  // namespace
}  // namespace ui_test
