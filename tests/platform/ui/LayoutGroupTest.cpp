#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// A 400x300 panel in the middle of a one-pixel-per-unit canvas; children are
// checked by their top-left corner relative to the panel's top-left, x right
// and y down, as a designer reads a table.
class LayoutGroupTest : public UiFixture {
 protected:
  LayoutGroupTest() { panel = &Element("Panel", MakeCanvas("Canvas"), {0, 0}, {400, 300}); }

  // Children of odd sizes in odd anchors: a group must place them whatever they were.
  std::vector<RectTransform*> Children(int count, Vec2 size = {30, 20}) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) {
      RectTransform& item = Element("Item" + std::to_string(i), *panel, {7.0f * i, 3}, {}, {0.2f, 0.1f}, {0.4f, 0.3f});
      item.SetSize(size);
      out.push_back(&item);
    }
    return out;
  }
  // Top-left corner relative to the panel's, y down, and size.
  struct Box {
    float x, y, w, h;
  };
  Box BoxOf(const RectTransform& r) const {
    Vec2 c[4], p[4];
    r.GetScreenCorners(c);
    panel->GetScreenCorners(p);
    return {c[3].x - p[3].x, c[3].y - p[3].y, c[1].x - c[3].x, c[1].y - c[3].y};
  }
  void ExpectBoxes(const std::vector<RectTransform*>& items, const std::vector<Box>& want) {
    ASSERT_EQ(items.size(), want.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const Box got = BoxOf(*items[i]);
      EXPECT_NEAR(got.x, want[i].x, 0.01f) << "item " << i;
      EXPECT_NEAR(got.y, want[i].y, 0.01f) << "item " << i;
      EXPECT_NEAR(got.w, want[i].w, 0.01f) << "item " << i;
      EXPECT_NEAR(got.h, want[i].h, 0.01f) << "item " << i;
    }
  }

  RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, GridPlacesCellsByColumnsPaddingAndSpacing) {
  auto& grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {10, 10, 20, 0};  // left, right, top, bottom
  grid.cellSize = {80, 50};
  grid.spacing = {10, 5};
  const std::vector<RectTransform*> items = Children(6);
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    std::vector<Box> boxes;
  };
  using C = GridLayoutGroup::Constraint;
  using K = GridLayoutGroup::Corner;
  const Case cases[] = {
      // 380 inner units hold four 80-unit columns with 10 between them.
      {"flexible", C::Flexible, 0, K::UpperLeft,
       {{10, 20, 80, 50}, {100, 20, 80, 50}, {190, 20, 80, 50}, {280, 20, 80, 50}, {10, 75, 80, 50}, {100, 75, 80, 50}}},
      {"two columns", C::FixedColumnCount, 2, K::UpperLeft,
       {{10, 20, 80, 50}, {100, 20, 80, 50}, {10, 75, 80, 50}, {100, 75, 80, 50}, {10, 130, 80, 50}, {100, 130, 80, 50}}},
      // Mirrored: the first cell in the top-right cell of the table.
      {"from the upper right", C::FixedColumnCount, 4, K::UpperRight,
       {{280, 20, 80, 50}, {190, 20, 80, 50}, {100, 20, 80, 50}, {10, 20, 80, 50}, {280, 75, 80, 50}, {190, 75, 80, 50}}},
      {"two rows", C::FixedRowCount, 2, K::UpperLeft,
       {{10, 20, 80, 50}, {100, 20, 80, 50}, {190, 20, 80, 50}, {10, 75, 80, 50}, {100, 75, 80, 50}, {190, 75, 80, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.startCorner = c.corner;
    Frame();
    ExpectBoxes(items, c.boxes);
  }
}

TEST_F(LayoutGroupTest, GridSkipsInactiveChildrenAndCentresAShortTable) {
  auto& grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 100};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = TextAnchor::MiddleCenter;
  std::vector<RectTransform*> items = Children(3);
  items[1]->gameObject().SetActive(false);
  Frame();
  // Two cells left, in one row of two, in the middle of the 400x300 panel.
  ExpectBoxes({items[0], items[2]}, {{100, 100, 100, 100}, {200, 100, 100, 100}});
  items[1]->gameObject().SetActive(true);
  Frame();
  ExpectBoxes(items, {{50, 100, 100, 100}, {150, 100, 100, 100}, {250, 100, 100, 100}});
}

TEST_F(LayoutGroupTest, VerticalAndHorizontalGroupsStackChildrenInTheirOwnSizes) {
  struct Case {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    bool controlWidth, controlHeight;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {"column, upper left", true, TextAnchor::UpperLeft, false, false,
       {{10, 20, 30, 20}, {10, 48, 60, 40}, {10, 96, 30, 20}}},
      // The 96-unit block in the middle of the 280 inner units; each child centred across.
      {"column, middle centre", true, TextAnchor::MiddleCenter, false, false,
       {{185, 112, 30, 20}, {170, 140, 60, 40}, {185, 188, 30, 20}}},
      {"column spanning the width", true, TextAnchor::UpperLeft, true, false,
       {{10, 20, 380, 20}, {10, 48, 380, 40}, {10, 96, 380, 20}}},
      // Three shares of (380 - 16) along; the height spans the 280 inner units.
      {"row sharing the width", false, TextAnchor::UpperLeft, true, true,
       {{10, 20, 121.333f, 280}, {139.333f, 20, 121.333f, 280}, {268.667f, 20, 121.333f, 280}}},
      // The 136x40 block in the bottom-right corner; each child at the bottom of the row.
      {"row, lower right", false, TextAnchor::LowerRight, false, false,
       {{254, 280, 30, 20}, {292, 260, 60, 40}, {360, 280, 30, 20}}},
  };
  Canvas& canvas = MakeCanvas("Cases");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel = &Element(c.name, canvas, {0, 0}, {400, 300});
    std::vector<RectTransform*> items = Children(3);
    items[1]->SetSize({60, 40});
    GameObject& go = panel->gameObject();
    HorizontalOrVerticalLayoutGroup& group =
        c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup&>(go.AddComponent<VerticalLayoutGroup>())
                   : go.AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 20, 0};
    group.spacing = 8;
    group.childAlignment = c.alignment;
    group.childControlWidth = c.controlWidth;
    group.childControlHeight = c.controlHeight;
    Frame();
    ExpectBoxes(items, c.boxes);
  }
}

// The scroll content's case: a grid whose height follows its items.
TEST_F(LayoutGroupTest, AContentSizeFitterGrowsTheContentWithItsGrid) {
  RectTransform& content = Element("Content", *panel, {0, 0}, {400, 10}, {0, 1}, {1, 1}, {0.5f, 1});
  content.SetSizeDelta({0, 10});
  auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
  grid.padding = {0, 0, 20, 20};
  grid.cellSize = {90, 50};
  grid.spacing = {10, 10};
  auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  struct Case {
    int items;
    float height;  // padding + rows of 50 + 10 between
  };
  int made = 0;
  for (const Case c : {Case{0, 40}, Case{4, 90}, Case{5, 150}, Case{10, 210}}) {
    for (; made < c.items; ++made) Element("Cell" + std::to_string(made), content, {}, {10, 10});
    Frame();
    EXPECT_FLOAT_EQ(content.size().y, c.height) << c.items << " items";
    EXPECT_FLOAT_EQ(content.size().x, 400) << "the width is left alone";
    EXPECT_NEAR(BoxOf(content).y, 0, 0.01f) << "grows downwards from its top";
  }
}

}  // namespace
}  // namespace ui_test
