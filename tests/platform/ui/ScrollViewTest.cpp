#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace ui_test {
namespace {

// A 200x200 view in the middle of the screen (one pixel per unit) over a
// content 200 wide and 1000 high, anchored at the view's top: it can scroll
// 800 units. Ten 200x100 rows, each a button, fill the content.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    canvas = &MakeCanvas("Canvas");
    Image& viewImage = ImageAt("View", *canvas, {0, 0}, {200, 200}, Color(0, 0, 0, 0));
    viewImage.gameObject().AddComponent<RectMask>();
    view = &viewImage.gameObject().AddComponent<ScrollView>();
    content = &Element("Content", viewImage, {0, 0}, {200, 1000}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    view->content = Ref<RectTransform>(content);
    for (int i = 0; i < 10; ++i) {
      RectTransform& row = Element("Row" + std::to_string(i), *content, {0, -100.0f * i}, {200, 100}, {0.5f, 1},
                                   {0.5f, 1}, {0.5f, 1});
      row.gameObject().AddComponent<Image>();
      auto& button = row.gameObject().AddComponent<Button>();
      button.onClick.AddListener([this, i] { log.push_back("Click:" + std::to_string(i)); });
      rows.push_back(&button);
    }
    Frame();
  }

  float Offset() const { return view->scrollOffset().y; }
  // A press at `from` and `steps` moves of `step` (canvas units, y up), one a
  // frame; the pointer is still down. Returns where it is.
  Vec2 Hold(const PointerKind& kind, Vec2 from, Vec2 step, int steps) {
    Press(kind, from);
    Vec2 at = from;
    for (int i = 0; i < steps; ++i) MoveTo(kind, at = at + step);
    return at;
  }
  // The same, released at the end.
  void Drag(Vec2 from, Vec2 step, int steps) { Release(kMouse, Hold(kMouse, from, step, steps)); }
  void PressKey(engine::Key k) {
    Frame({InputEvent::KeyChange(k, true)});
    Frame({InputEvent::KeyChange(k, false)});
  }

  Canvas* canvas = nullptr;
  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
  std::vector<Button*> rows;
};

TEST_F(ScrollViewTest, ScrollingIsClampedAtBothEnds) {
  struct Move {
    float by;      // the content's move, up
    float offset;  // where it ends
  };
  for (const Move m : {Move{300, 300}, Move{2000, 800}, Move{-100, 700}, Move{-5000, 0}, Move{-10, 0}}) {
    view->ScrollBy({0, m.by});
    EXPECT_FLOAT_EQ(Offset(), m.offset) << "after a move of " << m.by;
  }
  view->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(Offset(), 800.0f) << "0 is the bottom end";
  EXPECT_FLOAT_EQ(view->normalizedPosition().y, 0.0f);
  view->ScrollBy({300, 0});
  EXPECT_FLOAT_EQ(view->scrollOffset().x, 0.0f) << "a vertical view does not move sideways";
}

TEST_F(ScrollViewTest, AContentShorterThanTheViewStaysAtItsStart) {
  content->SetSize({200, 120});
  content->SetAnchoredPosition({0, -30});  // pushed down by hand
  Frame();
  EXPECT_FLOAT_EQ(Offset(), 0.0f) << "put back at the top";
  view->ScrollBy({0, 500});
  Frame();
  EXPECT_FLOAT_EQ(Offset(), 0.0f);
  EXPECT_FLOAT_EQ(view->maxScrollOffset().y, 0.0f);
}

TEST_F(ScrollViewTest, DragMovesTheContentWithThePointerAndTheGlideDecaysToAStop) {
  // The first 20 units cross the drag threshold; the next four move the content.
  const Vec2 at = Hold(kMouse, {0, 0}, {0, 20}, 5);
  EXPECT_FLOAT_EQ(Offset(), 80.0f);
  Release(kMouse, at);
  ASSERT_GT(view->velocity().y, 0.0f) << "released while moving: it glides on";
  float speed = view->velocity().y, offset = Offset();
  int frames = 0;
  while (view->velocity().y > 0.0f && frames < 600) {
    Frame();
    ++frames;
    EXPECT_LE(view->velocity().y, speed) << "frame " << frames;
    EXPECT_GE(Offset(), offset) << "frame " << frames;
    speed = view->velocity().y;
    offset = Offset();
  }
  EXPECT_LT(frames, 600) << "the glide stops";
  EXPECT_GT(Offset(), 80.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(Offset(), offset) << "and stays stopped";
}

TEST_F(ScrollViewTest, AFlingStopsAtTheEndAndAPressStopsAGlide) {
  Drag({0, -80}, {0, 60}, 4);  // 180 units in three frames: 3600 units a second
  Frames(60);
  EXPECT_FLOAT_EQ(Offset(), 800.0f);
  EXPECT_EQ(view->velocity().y, 0.0f) << "the end stops the glide";

  view->SetVerticalNormalizedPosition(1.0f);
  Drag({0, -80}, {0, 40}, 3);
  ASSERT_GT(view->velocity().y, 0.0f);
  Press(kMouse, {0, 0});
  EXPECT_EQ(view->velocity().y, 0.0f);
  const float held = Offset();
  Frames(5);
  EXPECT_FLOAT_EQ(Offset(), held);
  Release(kMouse, {0, 0});
}

TEST_F(ScrollViewTest, WithoutInertiaTheContentStopsAtTheRelease) {
  view->inertia = false;
  Drag({0, 0}, {0, 30}, 4);
  EXPECT_FLOAT_EQ(Offset(), 90.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(Offset(), 90.0f);
}

// Rows are buttons: a tap clicks one, a drag that starts on one scrolls and clicks nothing.
TEST_F(ScrollViewTest, ADragStartedOnAButtonScrollsInsteadOfClicking) {
  for (const PointerKind* kind : {&kMouse, &kFinger}) {
    SCOPED_TRACE(kind->name);
    log.clear();
    view->SetVerticalNormalizedPosition(1.0f);
    Tap(*kind, {0, 50});
    EXPECT_EQ(log, Log{"Click:0"});
    log.clear();
    Press(*kind, {0, 50});
    MoveTo(*kind, {0, 55});  // under the threshold: still a press of the button
    MoveTo(*kind, {0, 75});
    MoveTo(*kind, {0, 95});
    EXPECT_FLOAT_EQ(Offset(), 20.0f) << "moves after the threshold scroll";
    Release(*kind, {0, 95});
    EXPECT_TRUE(log.empty()) << log.front();
    view->StopMovement();
  }
}

// Row 2 starts below the view, clipped: a pointer on it reaches what is
// behind the view, and once it is half scrolled in, only its shown half takes pointers.
TEST_F(ScrollViewTest, APointerOutsideTheMaskMissesTheClippedRows) {
  Canvas& back = MakeCanvas("Back", -1);
  Listen(ImageAt("Backdrop", back, {0, 0}, {1280, 720}), "Backdrop");
  const Log behind{"Enter:Backdrop", "Down:Backdrop", "Up:Backdrop", "Click:Backdrop", "Exit:Backdrop"};
  Tap(kMouse, {0, -120});  // row 2: y -100..-200, all of it below the view's bottom at -100
  EXPECT_EQ(log, behind);
  log.clear();
  view->ScrollBy({0, 50});  // row 2: y -50..-150
  Tap(kMouse, {0, -120});
  EXPECT_EQ(log, behind) << "the clipped half";
  log.clear();
  Tap(kMouse, {0, -80});
  EXPECT_EQ(log, Log{"Click:2"}) << "the shown half";
}

// A tab rebuilds its cells while a finger holds one: the release goes nowhere,
// and the next drag must still scroll.
TEST_F(ScrollViewTest, ARowDestroyedUnderThePointerDoesNotJamTheView) {
  Press(kFinger, {0, 50});
  engine::Destroy(rows[0]->gameObject());
  Frame();
  Release(kFinger, {0, 50});
  view->inertia = false;
  Drag({0, -50}, {0, 20}, 4);
  EXPECT_FLOAT_EQ(Offset(), 60.0f);
}

TEST_F(ScrollViewTest, ASliderInTheContentKeepsItsOwnDrags) {
  // Over row 0, canvas y 30..70, x -100..100.
  RectTransform& track = Element("Slider", *content, {0, -30}, {200, 40}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
  track.gameObject().AddComponent<Image>();
  Slider& slider = track.gameObject().AddComponent<Slider>();
  Frame();
  Press(kMouse, {-100, 50});
  MoveTo(kMouse, {0, 50});
  MoveTo(kMouse, {0, 90});  // straight up: the slider's drag, not the list's
  MoveTo(kMouse, {50, 95});
  Release(kMouse, {50, 95});
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  EXPECT_FLOAT_EQ(Offset(), 0.0f);
  EXPECT_TRUE(log.empty()) << "nor a click of the row below";
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
  const auto wheel = [this](Vec2 at, float notches) { Frame({InputEvent::Wheel(Screen(at), {0, notches})}); };
  wheel({0, 0}, -2);  // towards the player: further down the list
  EXPECT_FLOAT_EQ(Offset(), 2 * view->scrollSensitivity);
  wheel({50, -50}, 1);  // over a row: the row has no use for it, the view takes it
  EXPECT_FLOAT_EQ(Offset(), view->scrollSensitivity);
  wheel({0, 0}, 5);
  EXPECT_FLOAT_EQ(Offset(), 0.0f) << "clamped at the top";
  wheel({300, 0}, -2);
  EXPECT_FLOAT_EQ(Offset(), 0.0f) << "beside the view";
}

TEST_F(ScrollViewTest, KeyFocusOnARowOutOfViewScrollsItIntoView) {
  auto& group = canvas->gameObject().AddComponent<FocusGroup>();
  group.primary = Ref<Selectable>(rows[0]);
  Frame();
  struct Step {
    engine::Key key;
    int focused;
    float offset;  // the least scroll that shows the focused row whole
  };
  for (const Step s : {Step{engine::Key::Down, 1, 0}, Step{engine::Key::Down, 2, 100}, Step{engine::Key::Down, 3, 200},
                       Step{engine::Key::Up, 2, 200}, Step{engine::Key::Up, 1, 100}, Step{engine::Key::Up, 0, 0}}) {
    PressKey(s.key);
    ASSERT_EQ(group.focused(), rows[static_cast<size_t>(s.focused)]);
    EXPECT_FLOAT_EQ(Offset(), s.offset) << "focus on row " << s.focused;
  }
  PressKey(engine::Key::Enter);
  EXPECT_EQ(log, Log{"Click:0"});
}

TEST_F(ScrollViewTest, ArrowsScrollWhenTheFocusCannotMoveThatWay) {
  for (Button* row : rows) row->interactable = false;  // a list to read, nothing to press
  canvas->gameObject().AddComponent<FocusGroup>();
  Frame();
  PressKey(engine::Key::Down);
  PressKey(engine::Key::Down);
  EXPECT_FLOAT_EQ(Offset(), 2 * view->keyStep);
  PressKey(engine::Key::Up);
  EXPECT_FLOAT_EQ(Offset(), view->keyStep);
  PressKey(engine::Key::Left);
  EXPECT_FLOAT_EQ(Offset(), view->keyStep) << "not a way this view scrolls";
}

TEST_F(ScrollViewTest, AHorizontalViewTakesTheWheelAndDragsSideways) {
  view->horizontal = true;
  view->vertical = false;
  content->SetSize({1000, 200});
  content->SetAnchorMin({0, 0.5f});
  content->SetAnchorMax({0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  Frame();
  Frame({InputEvent::Wheel(Screen({0, 0}), {0, -1})});
  EXPECT_FLOAT_EQ(view->scrollOffset().x, view->scrollSensitivity) << "down turns to the right";
  view->StopMovement();
  view->inertia = false;
  Drag({0, 0}, {-30, 0}, 3);
  EXPECT_FLOAT_EQ(view->scrollOffset().x, view->scrollSensitivity + 60);
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 0.0f);
}

}  // namespace
}  // namespace ui_test
