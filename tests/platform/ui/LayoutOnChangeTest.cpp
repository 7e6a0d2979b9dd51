#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// The layout pass lays out only what changed. Each change below is made after
// the screen has settled; one frame later every element must sit where a full
// relayout puts it, and every picture must have the order and clip it gives.
//
// The screen: a canvas that scales with the screen, holding a stretched panel
// with a chain of stretched elements four deep (`deep` is the third), a column laid out by a group
// (one row a label sized to its text), a masked viewport, and a second canvas.
class LayoutOnChangeTest : public UiFixture {
 public:
  LayoutOnChangeTest() {
    canvas = &MakeCanvas("Canvas");
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280, 720};
    panel = &Element("Panel", *canvas, {0, 0}, {-100, -80}, {0, 0}, {1, 1});
    panel->gameObject().AddComponent<Image>();
    // Pivoted at opposite corners in turn, so every resize above moves them.
    RectTransform* parent = panel;
    for (int i = 0; i < 4; ++i) {
      const Vec2 pivot = i % 2 ? Vec2{1, 0} : Vec2{0, 1};
      parent = &Element("Deep" + std::to_string(i), *parent, {5, 0}, {-20, -10}, {0, 0}, {1, 1}, pivot);
      parent->gameObject().AddComponent<Image>();
      if (i == 2) deep = parent;
    }

    column = &Element("Column", *panel, {-200, 0}, {200, 400});
    group = &column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    for (int i = 0; i < 3; ++i) rows.push_back(ImageAt("Row" + std::to_string(i), *column, {}, {120, 40}).rectTransform());
    label = &rows[1]->gameObject().AddComponent<Text>();
    label->text = "one";
    label->fontSize = 20;
    rows[1]->gameObject().AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

    viewport = &Element("Viewport", *panel, {200, 0}, {200, 200});
    viewport->gameObject().AddComponent<RectMask>();
    ImageAt("Inside", *viewport, {0, 150}, {300, 300});

    other = &MakeCanvas("Other", 1);
    ImageAt("Badge", *other, {500, 300}, {40, 40});
    Frames(2);
  }

  // Every element's corners on screen, every picture's order and clip.
  struct Snapshot {
    std::vector<Vec2> corners;
    std::vector<int> orders;
    std::vector<ClipRect> clips;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    Snapshot s;
    for (Canvas* c : {canvas, other}) Collect(c->transform(), s);
    return s;
  }
  static void Collect(const Transform& t, Snapshot& s) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (const auto* rect = t.gameObject().GetComponent<RectTransform>()) {
      Vec2 c[4];
      rect->GetScreenCorners(c);
      s.corners.insert(s.corners.end(), c, c + 4);
    }
    for (const Graphic* g : t.gameObject().GetComponents<Graphic>()) {
      s.orders.push_back(g->sortingLayer);
      s.orders.push_back(g->sortingOrder);
      s.clips.push_back(g->clip);
    }
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), s);
  }

  Canvas* canvas = nullptr;
  Canvas* other = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* deep = nullptr;
  RectTransform* column = nullptr;
  RectTransform* viewport = nullptr;
  VerticalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> rows;
  Text* label = nullptr;
};

TEST_F(LayoutOnChangeTest, AfterEachKindOfChangeTheScreenIsWhatAFullRelayoutGives) {
  struct Case {
    const char* name;
    std::function<void(LayoutOnChangeTest&)> change;
  };
  const Case cases[] = {
      {"a change deep in the tree", [](auto& t) { t.deep->SetSizeDelta({-60, -40}); }},
      {"a parent resized", [](auto& t) { t.panel->SetSizeDelta({-300, -200}); }},
      {"new anchors and pivot", [](auto& t) { t.panel->SetAnchors({0.1f, 0}, {1, 0.9f}); t.panel->SetPivot({0, 1}); }},
      {"a reparent", [](auto& t) { t.rows[0]->transform().SetParent(&t.viewport->transform(), false); }},
      {"a sibling moved", [](auto& t) { t.rows[2]->transform().SetSiblingIndex(0); }},
      {"an object hidden", [](auto& t) { t.rows[0]->gameObject().SetActive(false); }},
      {"a group child added", [](auto& t) { t.ImageAt("Row3", *t.column, {}, {60, 30}); }},
      {"a group child destroyed", [](auto& t) { t.scene().Destroy(t.rows[2]->gameObject()); }},
      {"a group's field", [](auto& t) { t.group->spacing = 25; }},
      {"a fitted label's text", [](auto& t) { t.label->text = "a much longer caption"; }},
      {"a mask moved", [](auto& t) { t.viewport->transform().SetLocalScale({0.5f, 0.5f, 1}); }},
      {"a canvas order", [](auto& t) { t.other->sortingOrder = 7; }},
      {"a canvas's scale settings", [](auto& t) { t.canvas->referenceResolution = {640, 360}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutOnChangeTest& t = *this;
    Frames(2);  // what the last case's relayout moved settles
    const Snapshot before = Take();
    c.change(t);
    Frame();
    const Snapshot laidOut = Take();
    EXPECT_NE(laidOut, before) << "the change shows nowhere: the case tests nothing";
    Ui(engine).Relayout();
    EXPECT_EQ(laidOut, Take());
  }
}

TEST_F(LayoutOnChangeTest, AScreenResizeAndAReEnabledObjectAreLaidOutAsAFullRelayoutWould) {
  const Snapshot wide = Take();
  Resize(800, 800);
  const Snapshot square = Take();
  EXPECT_NE(square, wide);
  Ui(engine).Relayout();
  EXPECT_EQ(square, Take());

  // Hidden, changed while hidden, shown again.
  deep->gameObject().SetActive(false);
  Frame();
  deep->SetSizeDelta({-2, -2});
  panel->SetSizeDelta({-400, -400});
  Frame();
  deep->gameObject().SetActive(true);
  Frame();
  const Snapshot shown = Take();
  Ui(engine).Relayout();
  EXPECT_EQ(shown, Take());
}

TEST_F(LayoutOnChangeTest, AQuietFrameLaysOutNothingAndAChangeOnlyItsOwnCanvas) {
  Frames(2);  // the label's fitted size settles the column
  const uint64_t settled = Ui(engine).canvasesLaidOut();
  Frames(5);
  EXPECT_EQ(Ui(engine).canvasesLaidOut(), settled);

  // A tween or a script moving an element's transform is no layout change.
  deep->transform().SetLocalPosition(deep->transform().localPosition() + Vec3{3, 0, 0});
  Frame();
  EXPECT_EQ(Ui(engine).canvasesLaidOut(), settled);
  EXPECT_EQ(deep->anchoredPosition(), (Vec2{8, 0}));

  rows[2]->SetSizeDelta({90, 40});
  Frame();
  EXPECT_EQ(Ui(engine).canvasesLaidOut(), settled + 1) << "the other canvas did not change";
  Frames(3);
  EXPECT_EQ(Ui(engine).canvasesLaidOut(), settled + 1);
}

}  // namespace
}  // namespace ui_test
