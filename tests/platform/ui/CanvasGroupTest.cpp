#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiContext.h"

namespace ui_test {
namespace {

// A button in a panel with a group, over a button of the canvas below.
class CanvasGroupTest : public UiFixture {
 protected:
  CanvasGroupTest() {
    Canvas& canvas = MakeCanvas("Canvas");
    below = &MakeButton("below", canvas);
    Image& panel = ImageAt("Panel", canvas, {0, 0}, {400, 400});
    group = &panel.gameObject().AddComponent<CanvasGroup>();
    inside = &MakeButton("inside", panel);
  }

  Button& MakeButton(const std::string& name, Component& parent) {
    auto& button = ImageAt(name, parent, {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    button.onClick.AddListener([this, name] { log.push_back(name); });
    return button;
  }

  Button* below;
  Button* inside;
  CanvasGroup* group;
};

TEST_F(CanvasGroupTest, AGroupThatDoesNotBlockLetsPointersThroughToWhatIsBelow) {
  Frame();
  Tap(kFinger, {0, 0});
  group->blocksRaycasts = false;
  Tap(kFinger, {0, 0});
  // This point is outside both 100x100 buttons but inside the 400x400 panel, so it adds nothing to
  // the log.
  Tap(kMouse, {150, 150});  // the panel's own picture lets it through as well
  EXPECT_EQ(log, (Log{"inside", "below"}));
}

TEST_F(CanvasGroupTest, ANonInteractableGroupStillBlocksButItsButtonsRefuse) {
  group->interactable = false;
  // The disabled colour is reached gradually, so the exact tint comparison below needs the fade to
  // have finished.
  Frames(8);  // the tint's cross-fade
  Tap(kFinger, {0, 0});
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(inside->IsInteractable());
  EXPECT_EQ(inside->state(), Selectable::State::Disabled);
  EXPECT_EQ(inside->targetGraphic->tint(), inside->colors.disabledColor) << "the state shows without an event";
  group->interactable = true;
  Frame();
  Tap(kFinger, {0, 0});
  EXPECT_EQ(log, (Log{"inside"}));
}

// A button re-reads the switches above it only when one changed: each plain
// field written on a screen that has long settled must still show on its tint.
TEST_F(CanvasGroupTest, ASwitchFlippedOnASettledScreenRetintsTheButton) {
  auto& inner = inside->gameObject().AddComponent<CanvasGroup>();
  struct Case {
    const char* name;
    bool* flag;
  };
  const Case cases[] = {{"the panel's group", &group->interactable},
                        {"the button's own group", &inner.interactable},
                        {"the button's own field", &inside->interactable}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frames(10);
    ASSERT_EQ(inside->targetGraphic->tint(), inside->colors.normalColor);
    *c.flag = false;
    Frames(8);  // the tint's cross-fade
    EXPECT_EQ(inside->targetGraphic->tint(), inside->colors.disabledColor);
    *c.flag = true;
    Frames(8);
    EXPECT_EQ(inside->targetGraphic->tint(), inside->colors.normalColor);
  }
}

TEST_F(CanvasGroupTest, AlphasMultiplyDownTheTreeUnlessAGroupIgnoresItsParents) {
  group->alpha = 0.5f;
  auto& inner = inside->gameObject().AddComponent<CanvasGroup>();
  inner.alpha = 0.5f;
  // Both groups count: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(UiContext::Of(inside->gameObject()).alpha, 0.25f);
  inner.ignoreParentGroups = true;
  inner.interactable = true;
  group->interactable = false;
  const UiContext context = UiContext::Of(inside->gameObject());
  // With the parents ignored, the inner group's own 0.5 is left, and the outer group's
  // interactable = false no longer reaches the button.
  EXPECT_FLOAT_EQ(context.alpha, 0.5f);
  EXPECT_TRUE(context.interactable);
}

}  // namespace
}  // namespace ui_test
