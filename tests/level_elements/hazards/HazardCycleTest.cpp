#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "level_elements/platforms/PrefabLevel.h"

namespace {

using namespace platforms_test;

// A moving hazard from its prefab and a moment of its cycle: the frame its
// moving part lands on one of its stops.
struct CycleCase {
  const char* name;
  const char* prefab;
  const char* part;
  std::function<bool(const engine::Transform&)> atStop;
  int firstStop;  // frames from the first frame to the first landing
  int cycle;      // frames per cycle
};

std::ostream& operator<<(std::ostream& out, const CycleCase& c) { return out << c.prefab; }

const CycleCase kCycles[] = {
    // 6 units at 3 per second, rim to rim: 2 s each way.
    {"Saw", "MovingSaw", "Blade", [](const engine::Transform& t) { return t.position().x == 2.2f; }, 120, 240},
    // 1.5 s pause, 0.25 s rise, 1 s pause, 0.6 s fall.
    {"Spike", "MovingSpike", "Spikes", [](const engine::Transform& t) { return t.position().y == 20.0f; }, 105, 201},
    // 0.5 s before the first stroke; each stroke waits 1 s and takes 1.5 / 5 s.
    {"Stamper", "Stamper", "Left", [](const engine::Transform& t) { return t.localPosition().x == -0.85f; }, 108,
     156},
    // Each way: a 1 s pause and a 1.5 s crawl.
    {"Spider", "Spider", "Body", [](const engine::Transform& t) { return t.localPosition().y == -4.0f; }, 150, 300},
};

class HazardCycles : public PrefabLevel, public ::testing::WithParamInterface<CycleCase> {};

// Every leg ends on the frame its time ends on, so cycles never drift.
TEST_P(HazardCycles, TenCyclesTakeExactlyTenTimesTheCycle) {
  const CycleCase& c = GetParam();
  Place((std::string(R"([{"prefab": ")") + c.prefab + R"(", "name": "hazard", "position": [0, 20]}])").c_str());
  const engine::Transform& part = Find((std::string("hazard/") + c.part).c_str());
  std::vector<int> landings;
  bool wasAtStop = false;
  for (int frame = 1; landings.size() < 11 && frame <= c.firstStop + 12 * c.cycle; ++frame) {
    engine.Step();
    const bool atStop = c.atStop(part);
    if (atStop && !wasAtStop) landings.push_back(frame);
    wasAtStop = atStop;
  }
  ASSERT_EQ(landings.size(), 11u);
  EXPECT_EQ(landings.front(), c.firstStop);
  for (size_t k = 1; k < landings.size(); ++k) EXPECT_EQ(landings[k] - landings[k - 1], c.cycle) << "cycle " << k;
  EXPECT_EQ(landings.back() - landings.front(), 10 * c.cycle);
}

INSTANTIATE_TEST_SUITE_P(MovingHazards, HazardCycles, ::testing::ValuesIn(kCycles),
                         [](const ::testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

}  // namespace
