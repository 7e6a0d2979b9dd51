/*
 * Checks that CoinCollector adds each pickup to a 64-bit total and, given a label template, floats
 * a copy that rises and fades within a second. The fixture supplies a switched-off template and a
 * scaled container, and the tests find the copies among the container's children. Frames are
 * stepped by hand, so the checks fall just before and just on the 60th frame.
 */
#include <vector>

#include "level/CoinCollector.h"
#include "level/LevelFixture.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/TextLabel.h"

namespace level_test {
namespace {

struct CoinCollectorTest : LevelFixture {
  CoinCollector* coins = nullptr;
  engine::GameObject* container = nullptr;
  engine::GameObject* labelTemplate = nullptr;

  void SetUp() override {
    engine::RegisterRenderComponents();  // the label template is copied through its fields
    container = &Object("Labels");
    container->transform().SetLocalScale({2.0f, 2.0f, 1.0f});  // the labels are set back to their own scale
    labelTemplate = &Object("Label");
    labelTemplate->transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    labelTemplate->AddComponent<engine::TextLabel>().text = "template";
    labelTemplate->SetActive(false);
    coins = &Place<CoinCollector>("CoinCollector");
    coins->collectPrefab = labelTemplate;
    coins->collectContainer = &container->transform();
  }
  std::vector<engine::GameObject*> Labels() const {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      engine::GameObject& go = container->transform().GetChild(i)->gameObject();
      // An object being destroyed can still be listed as a child, so it is left out.
      if (!go.IsDestroying()) out.push_back(&go);
    }
    return out;
  }
  static engine::TextLabel& Text(engine::GameObject* label) { return *label->GetComponent<engine::TextLabel>(); }
};

TEST_F(CoinCollectorTest, EveryPickupAddsToTheTotalAndFloatsItsOwnLabel) {
  const Vec3 at{4.0f, 1.0f, 0.0f};
  coins->Collect(100, at);
  // Same amount and same place on purpose: labels merged or shared would give fewer than two.
  coins->Collect(100, at);
  EXPECT_EQ(coins->total, 200);
  const std::vector<engine::GameObject*> labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  for (engine::GameObject* label : labels) {
    EXPECT_EQ(Text(label).text, "+100");
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(label->transform().localScale(), Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(label->transform().position(), at);
    EXPECT_EQ(Text(label).alpha(), 1.0f);
  }

  Frames(30);
  for (engine::GameObject* label : labels) {
    EXPECT_GT(label->transform().position().y, at.y);
    EXPECT_LT(label->transform().position().y, at.y + 0.5f);
    EXPECT_GT(Text(label).alpha(), 0.0f);
    EXPECT_LT(Text(label).alpha(), 1.0f);
  }
  // 59 frames in all. The pointers in labels are used here for the last time, as the next frame
  // ends the objects.
  Frames(29);
  for (engine::GameObject* label : labels) {
    EXPECT_NEAR(label->transform().position().y, at.y + 0.5f, 0.02f);
    EXPECT_LT(Text(label).alpha(), 0.05f);
    EXPECT_GT(Text(label).alpha(), 0.0f) << "a frame short of 1 s";
  }
  Frames(1);
  EXPECT_TRUE(Labels().empty()) << "gone once faded, on the frame 1 s ends";
  EXPECT_EQ(coins->total, 200) << "the total stays";
}

TEST_F(CoinCollectorTest, TotalsAre64Bit) {
  coins->collectPrefab = nullptr;  // no label to show: still counted
  // One amount is already above the signed 32-bit limit of 2147483647, and the sum is above the
  // unsigned one of 4294967296, so either narrower type would fail.
  coins->Collect(int64_t{3000000000}, {});
  coins->Collect(int64_t{3000000000}, {});
  EXPECT_EQ(coins->total, int64_t{6000000000});
  EXPECT_TRUE(Labels().empty());
}

}  // namespace
}  // namespace level_test
