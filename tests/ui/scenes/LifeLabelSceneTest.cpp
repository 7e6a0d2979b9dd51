// The life counter's floating label in the real level and menu scenes, where
// it is an interface element laid out by its anchors.
#include <gtest/gtest.h>

#include "SceneFileFixture.h"
#include "platform/math/Vec3.h"
#include "platform/object/Transform.h"
#include "player/LifeController.h"

namespace scenes_test {
namespace {

class LifeLabelSceneTest : public SceneFileFixture {};

// A death in a level, a reward in the menu: the label shows first 150 below
// the counter, grown from nothing, and ends its rise at 25 below, faded out.
TEST_F(LifeLabelSceneTest, TheLabelRisesFromBelowTheCounterInALevelAndInTheMenu) {
  InstallServices(true);
  const struct {
    const char* scene;
    int64_t change;
  } cases[] = {{"Level 1", -1}, {"Menu", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(Load(c.scene));
    Frames(30);
    LifeController* lives = LifeController::Instance();
    ASSERT_NE(lives, nullptr);
    ASSERT_TRUE(lives->addLife);
    const engine::Transform& label = lives->addLife->transform();
    lives->Addlife(c.change);
    for (int frame = 0; frame < 5 && label.localScale().x <= 0.0f; ++frame) Frames(1);
    ASSERT_GT(label.localScale().x, 0.0f) << "it pops up";
    ASSERT_TRUE(lives->addLife->gameObject().activeInHierarchy());
    EXPECT_EQ(label.localPosition(), engine::Vec3(0.0f, LifeController::LABEL_START_Y, 0.0f));

    Frames(78);  // 0.3 s pop, 0.5 s pause, 0.5 s fade and rise
    EXPECT_FLOAT_EQ(label.localPosition().x, 0.0f);
    EXPECT_NEAR(label.localPosition().y, LifeController::LABEL_END_Y, 1e-3f);
    EXPECT_NEAR(lives->addLife->alpha, 0.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace scenes_test
