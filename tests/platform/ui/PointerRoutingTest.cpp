#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ui_test {
namespace {

class PointerRoutingTest : public UiFixture {};

// Two canvases with an element each over the same spot: the greater order
// takes the pointer, whichever canvas came first, and a change of order at
// run time hands the pointer over at once.
TEST_F(PointerRoutingTest, TopMostElementAcrossCanvasesFollowsTheirOrder) {
  for (const PointerKind& kind : {kMouse, kFinger}) {
    SCOPED_TRACE(kind.name);
    Canvas& front = MakeCanvas("Front", 5);
    Canvas& back = MakeCanvas("Back", 0);
    Listen(ImageAt("A", front, {0, 0}, {200, 200}), "front");
    Listen(ImageAt("B", back, {50, 0}, {200, 200}), "back");
    Frame();

    Tap(kind, {0, 0});
    Tap(kind, {140, 0});  // only the back element reaches here
    back.sortingOrder = 6;
    Tap(kind, {0, 0});
    EXPECT_EQ(log, (Log{"Enter:front", "Down:front", "Up:front", "Click:front", "Exit:front",  //
                        "Enter:back", "Down:back", "Up:back", "Click:back", "Exit:back",     //
                        "Enter:back", "Down:back", "Up:back", "Click:back", "Exit:back"}));
    log.clear();
    front.gameObject().SetActive(false);
    back.gameObject().SetActive(false);
  }
}

TEST_F(PointerRoutingTest, InsideOneCanvasLaterSiblingsAndChildrenAreOnTop) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& parent = ImageAt("Parent", canvas, {0, 0}, {300, 300});
  Listen(parent, "parent");
  Image& child = ImageAt("Child", parent, {0, 0}, {100, 100});
  Listen(child, "child");
  Listen(ImageAt("Sibling", canvas, {100, 0}, {100, 100}), "sibling");
  Frame();
  Press(kFinger, {0, 0});
  Release(kFinger, {0, 0});
  Press(kFinger, {100, 0});  // over the parent and its later sibling
  Release(kFinger, {100, 0});
  Press(kFinger, {-120, 0});
  EXPECT_EQ(log, (Log{"Enter:child", "Down:child", "Up:child", "Click:child", "Exit:child",
                      "Enter:sibling", "Down:sibling", "Up:sibling", "Click:sibling", "Exit:sibling",  //
                      "Enter:parent", "Down:parent"}));
}

// A popup: a nested canvas of its own order over the scene canvas, whose
// backdrop has no handler and only blocks.
TEST_F(PointerRoutingTest, NestedCanvasWithItsOwnOrderCoversAndItsBackdropBlocks) {
  Canvas& scene = MakeCanvas("Scene", 0);
  auto& button = ImageAt("Button", scene, {0, 0}, {200, 100}).gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  RectTransform& popupRoot = Element("Popup", scene, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  popupRoot.gameObject().SetActive(false);
  // Drawn before the button in the hierarchy, so only its own order can lift it.
  popupRoot.transform().SetSiblingIndex(0);
  Canvas& popup = popupRoot.gameObject().AddComponent<Canvas>();
  popup.overrideSorting = true;
  popup.sortingOrder = 10;
  ImageAt("Backdrop", popupRoot, {0, 0}, {1280, 720}, Color(0, 0, 0, 0));
  Frame();

  Tap(kFinger, {0, 0});
  EXPECT_EQ(clicks, 1);
  popupRoot.gameObject().SetActive(true);
  Frame();
  Tap(kFinger, {0, 0});
  EXPECT_EQ(clicks, 1) << "the transparent backdrop still takes the press";
  popup.SetEnabled(false);  // a disabled canvas shows nothing and stops nothing
  Tap(kFinger, {0, 0});
  EXPECT_EQ(clicks, 2);
}

// A button whose label and icon are raycast targets too: one pointer target,
// so crossing from the background onto the icon neither leaves nor re-enters,
// and a press on the icon clicks the button.
TEST_F(PointerRoutingTest, AnElementsGraphicsMakeOneTarget) {
  input().mouseHovers = true;
  Canvas& canvas = MakeCanvas("Canvas");
  Image& background = ImageAt("Button", canvas, {0, 0}, {300, 100});
  Listen(background, "button");
  ImageAt("Icon", background, {-100, 0}, {60, 60});
  auto& label = Element("Label", background, {60, 0}, {160, 60}).gameObject().AddComponent<Text>();
  label.text = "Go";
  label.raycastTarget = true;
  Frame();

  MoveTo(kMouse, {100, 0});
  MoveTo(kMouse, {-100, 0});  // onto the icon
  MoveTo(kMouse, {60, 0});    // onto the label
  Press(kMouse, {-100, 0});
  Release(kMouse, {-100, 0});
  MoveTo(kMouse, {400, 0});
  EXPECT_EQ(log, (Log{"Enter:button", "Down:button", "Up:button", "Click:button", "Exit:button"}));
}

// Which object answers a graphic is kept between events: a handler added,
// disabled or enabled later must still change who hears the next tap.
TEST_F(PointerRoutingTest, AHandlerAddedOrSwitchedLaterAnswersTheNextTap) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& background = ImageAt("Button", canvas, {0, 0}, {300, 100});
  PointerEvents& button = Listen(background, "button");
  Image& icon = ImageAt("Icon", background, {-100, 0}, {60, 60});
  Frame();
  auto clicks = [this] {
    Tap(kFinger, {-100, 0});
    Log out;
    for (const std::string& e : log)
      if (e.rfind("Click:", 0) == 0) out.push_back(e);
    log.clear();
    return out;
  };
  EXPECT_EQ(clicks(), (Log{"Click:button"}));
  PointerEvents& own = Listen(icon, "icon");
  EXPECT_EQ(clicks(), (Log{"Click:icon"})) << "the icon answers for itself now";
  own.SetEnabled(false);
  EXPECT_EQ(clicks(), (Log{"Click:button"}));
  button.SetEnabled(false);
  EXPECT_EQ(clicks(), Log{}) << "nothing answers: the pictures only block";
  own.SetEnabled(true);
  EXPECT_EQ(clicks(), (Log{"Click:icon"}));
}

TEST_F(PointerRoutingTest, HiddenAndShrunkElementsTakeNothing) {
  struct Case {
    const char* name;
    void (*hide)(Image& front);
  };
  const Case cases[] = {
      {"scaled to nothing, as a popup zoomed out", [](Image& i) { i.transform().SetLocalScale({0, 0, 1}); }},
      {"not a raycast target", [](Image& i) { i.raycastTarget = false; }},
      {"disabled", [](Image& i) { i.SetEnabled(false); }},
      {"inactive", [](Image& i) { i.gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas& canvas = MakeCanvas("Canvas");
    Listen(ImageAt("Back", canvas, {0, 0}, {100, 100}), "back");
    Image& front = ImageAt("Front", canvas, {0, 0}, {100, 100});
    Listen(front, "front");
    c.hide(front);
    Frame();
    Press(kFinger, {10, 10});
    Release(kFinger, {10, 10});
    EXPECT_EQ(log, (Log{"Enter:back", "Down:back", "Up:back", "Click:back", "Exit:back"}));
    log.clear();
    canvas.gameObject().SetActive(false);
  }
}

// The key bindings press a graphic by its control name: Space taps "jump".
TEST_F(PointerRoutingTest, KeyBindingsPressAnElementByItsControlName) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = ImageAt("Jump", canvas, {500, -300}, {100, 100});
  image.control = "jump";
  Listen(image, "jump");
  Frame({InputEvent::KeyChange(Key::Space, true)});
  Frame({InputEvent::KeyChange(Key::Space, false)});
  EXPECT_EQ(log, (Log{"Enter:jump", "Down:jump", "Up:jump", "Click:jump", "Exit:jump"}));
}

}  // namespace
}  // namespace ui_test
