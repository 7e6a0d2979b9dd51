/*
 * Drives the life counter under an engine stepped by frame: a change goes through Addlife into the
 * saved record, a signed label pops, holds and fades, and then the total text rolls to the
 * record's value. The fixture starts from a record of 3 lives and wires the label objects to the
 * controller by hand. Timing is counted in frames, 60 to a second, so the frame numbers depend on
 * the lengths of the animations.
 */
#include <gtest/gtest.h>

#include "player/CountersFixture.h"
#include "player/LifeController.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using engine::Vec3;

struct LifeControllerTest : CountersFixture {
  LifeController* lives = nullptr;
  engine::ui::Text* total = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Text* change = nullptr;

  void SetUp() override {
    CountersFixture::SetUp();
    engine::GameObject& label = Object("AddLife");
    group = &label.AddComponent<engine::ui::CanvasGroup>();
    change = &Label("AddLifeText", &label);
    // Hidden at first, so a visible label later can only come from Addlife.
    label.SetActive(false);
    lives = &Object("LifeController").AddComponent<LifeController>();
    total = &Label("TotalLife");
    lives->totalLifeText = total;
    lives->addLife = group;
    lives->addLifeText = change;
    lives->UpdateLife();
  }
  engine::Transform& label() { return group->transform(); }
};

TEST_F(LifeControllerTest, AChangeIsSavedAtOnceAndLabelledBySign) {
  const struct {
    int64_t value;
    const char* label;
    int64_t saved;
  } cases[] = {{-1, "-1", 2}, {3, "+3", 6}, {0, "0", 3}};
  for (const auto& c : cases) {
    // UpdateLife takes a change, not a total: with 2 lives left by the first row, 3 - 2 = 1 is
    // added back.
    UserDataController::UpdateLife(3 - UserDataController::GetTotalLife());
    group->alpha = 0.2f;
    lives->Addlife(c.value);
    EXPECT_EQ(Saved().totalLife, c.saved) << c.value;
    EXPECT_EQ(change->text, c.label);
    EXPECT_TRUE(group->gameObject().activeSelf());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(label().localPosition(), Vec3(0.0f, -150.0f, 0.0f));
    EXPECT_EQ(label().localScale(), Vec3(0.0f, 0.0f, 0.0f));
    // The label needs about 80 frames and the roll 60 more, so nothing is still running when the
    // next row starts.
    Frames(150);
  }
}

TEST_F(LifeControllerTest, TheLabelPopsAndFadesThenTheCountRollsToTheRecord) {
  lives->Addlife(3);
  Frames(20);  // 0.3 s pop, out-back
  EXPECT_NEAR(label().localScale().x, 1.0f, 1e-3f);
  Frames(27);  // the pause
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(total->text, "3");
  Frames(33);  // fade and rise, 0.5 s
  EXPECT_NEAR(group->alpha, 0.0f, 1e-5f);
  EXPECT_NEAR(label().localPosition().y, -25.0f, 1e-3f);
  EXPECT_EQ(total->text, "3") << "the count waits for the label";

  Frames(10);  // default ease (out-quad) over 1 s: fast at first, whole numbers only
  EXPECT_EQ(total->text, "4");
  // The text rounds to the nearest number, so "6" appears once 2.5 of the 3 lives are covered:
  // about 0.59 s into the roll, some 25 frames after the ten above.
  const int rolled = StepUntil([&] { return total->text == "6"; });
  EXPECT_GE(rolled, 20);
  EXPECT_LE(rolled, 52);
}

TEST_F(LifeControllerTest, TheLabelRunsWhileFrozenButTheCountWaitsForGameTime) {
  SetTimeScale(0.0f);
  lives->Addlife(-1);
  Frames(90);
  EXPECT_NEAR(group->alpha, 0.0f, 1e-5f) << "the label ignores the time scale";
  Frames(120);
  EXPECT_EQ(total->text, "3") << "the count-up runs in game time";
  SetTimeScale(1.0f);
  Frames(62);
  EXPECT_EQ(total->text, "2");
}

TEST_F(LifeControllerTest, OverlappingChangesEndOnTheRecordsValue) {
  lives->Addlife(-1);
  Frames(20);
  lives->Addlife(5);
  Frames(200);
  EXPECT_EQ(UserDataController::GetTotalLife(), 7);
  EXPECT_EQ(total->text, "7");
}

TEST_F(LifeControllerTest, WithoutALabelTheCountStillFollows) {
  lives->addLife = nullptr;
  lives->Addlife(2);
  // Long enough for the one-second roll alone; a wait for the absent label would still show "3"
  // here.
  Frames(62);
  EXPECT_EQ(total->text, "5");
}

}  // namespace
