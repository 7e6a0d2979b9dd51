/*
 * Checks when a toggle changes, who hears of it, and how a group limits its members. Toggles write
 * their notifications to the shared log, so its order shows which toggle was told first and an
 * empty log proves a quiet change. Group rules settle on the first frame, which is why the group
 * tests build the toggles, step once and only then tap.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace ui_test {
namespace {

class ToggleTest : public UiFixture {
 protected:
  // The reference member has to be bound here; the base fixture is already built by then, so its
  // scene can take the canvas.
  ToggleTest() : canvas(MakeCanvas("Canvas")) {}

  // A 100x100 toggle at x, logging "name=on|off" for every notification.
  Toggle& MakeToggle(const std::string& name, float x, ToggleGroup* group = nullptr, bool on = false) {
    Image& image = ImageAt(name, canvas, {x, 0}, {100, 100});
    auto& toggle = image.gameObject().AddComponent<Toggle>();
    // The start value is set before the group and the listener are attached, so it leaves nothing
    // in the log.
    toggle.SetIsOnWithoutNotify(on);
    toggle.SetGroup(group);
    toggle.onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? "=on" : "=off")); });
    return toggle;
  }
  ToggleGroup& MakeGroup(bool allowSwitchOff = false) {
    auto& group = Element("Group", canvas, {0, 0}, {0, 0}).gameObject().AddComponent<ToggleGroup>();
    group.allowSwitchOff = allowSwitchOff;
    return group;
  }

  Canvas& canvas;
};

TEST_F(ToggleTest, OnlyRealChangesNotifyAndTheQuietSetterNotifiesNobody) {
  Toggle& t = MakeToggle("t", 0);
  struct Step {
    const char* what;
    void (*act)(Toggle&);
    bool isOn;
    Log heard;
  };
  // Each step starts from the state the one before left, so the order is part of the test: "set
  // off again" is silent only because the quiet step already turned it off.
  const Step steps[] = {
      {"set on", [](Toggle& x) { x.SetIsOn(true); }, true, {"t=on"}},
      {"set on again", [](Toggle& x) { x.SetIsOn(true); }, true, {}},
      {"set off quietly", [](Toggle& x) { x.SetIsOnWithoutNotify(false); }, false, {}},
      {"set off again", [](Toggle& x) { x.SetIsOn(false); }, false, {}},
      {"re-announce the current value", [](Toggle& x) { x.onValueChanged.Invoke(x.isOn()); }, false, {"t=off"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(t);
    EXPECT_EQ(t.isOn(), s.isOn);
    EXPECT_EQ(log, s.heard);
    log.clear();
  }
}

TEST_F(ToggleTest, ClicksFlipItOnlyWhileInteractable) {
  Toggle& t = MakeToggle("t", 0);
  Frame();
  Tap(kFinger, {0, 0});
  Tap(kMouse, {0, 0});
  t.interactable = false;
  Tap(kFinger, {0, 0});
  EXPECT_EQ(log, (Log{"t=on", "t=off"}));
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndTellsTheOthersFirst) {
  ToggleGroup& group = MakeGroup();
  // Centres 150 apart and widths of 100 keep the toggles from overlapping, so a tap reaches just
  // one.
  Toggle& a = MakeToggle("a", -150, &group, true);
  Toggle& b = MakeToggle("b", 0, &group);
  MakeToggle("c", 150, &group);
  Frame();
  EXPECT_TRUE(log.empty()) << "the start state settles quietly";

  Tap(kFinger, {0, 0});
  EXPECT_EQ(log, (Log{"a=off", "b=on"}));
  log.clear();
  Tap(kFinger, {0, 0});  // the one that is on: a group without switching off keeps it
  b.SetIsOn(false);
  EXPECT_TRUE(b.isOn());
  EXPECT_TRUE(log.empty());
  group.SetAllTogglesOff(false);  // the way to clear it
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_TRUE(log.empty());
  a.SetIsOnWithoutNotify(true);
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&a}));
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffLetsTheLastOneGo) {
  ToggleGroup& group = MakeGroup(true);
  MakeToggle("a", -150, &group, true);
  Frame();
  Tap(kFinger, {-150, 0});
  EXPECT_EQ(log, (Log{"a=off"}));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ToggleTest, OnItsFirstFrameAGroupTurnsItsFirstToggleOnWhenNoneIs) {
  ToggleGroup& group = MakeGroup();
  // Made before b, so it is the one the group picks. This choice is announced, unlike a start
  // state that already has one on.
  Toggle& a = MakeToggle("a", -150, &group);
  MakeToggle("b", 0, &group);
  Frame();
  EXPECT_TRUE(a.isOn());
  EXPECT_EQ(log, (Log{"a=on"}));
}

TEST_F(ToggleTest, TheCheckMarkFadesWithTheValueInUnscaledTime) {
  Toggle& t = MakeToggle("t", 0);
  Image& check = ImageAt("Check", t, {0, 0}, {50, 50});
  t.graphic = &check;
  t.gameObject().SetActive(false);
  t.gameObject().SetActive(true);  // shows the value at once on enabling
  EXPECT_EQ(check.fadeAlpha(), 0.0f);
  // With scaled time stopped, the fade can advance only on unscaled time. It must be under way
  // after three frames and finished after seven.
  engine.time().SetTimeScale(0.0f);
  t.SetIsOn(true);
  Frames(3);
  EXPECT_GT(check.fadeAlpha(), 0.2f);
  EXPECT_LT(check.fadeAlpha(), 0.8f);
  Frames(4);
  EXPECT_EQ(check.fadeAlpha(), 1.0f);
}

}  // namespace
}  // namespace ui_test
