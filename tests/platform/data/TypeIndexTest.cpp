/*
 * Checks how a component reference such as "Probe[12]" splits into a type name and an index, and
 * which spellings are refused.
 */
#include <gtest/gtest.h>

#include "platform/data/ObjectNode.h"

namespace {

TEST(TypeIndex, ReadsTheIndexOrRefusesTheText) {
  const struct {
    const char* text;
    bool ok;
    const char* type;
    int index;
  } cases[] = {
      {"Probe", true, "Probe", 0},
      {"Probe[0]", true, "Probe", 0},
      {"Probe[12]", true, "Probe", 12},
      {"Probe[2147483647]", true, "Probe", 2147483647},
      {"Probe[2147483648]", false, "", 0},  // past int: would wrap
      {"TerrainBlock[4294967296]", false, "", 0},
      {"Probe[99999999999999999999]", false, "", 0},
      {"Probe[-1]", false, "", 0},
      {"Probe[+1]", false, "", 0},
      {"Probe[1x]", false, "", 0},
      {"Probe[]", false, "", 0},
      {"Probe[1", false, "", 0},
      {"Probe]", false, "", 0},
      {"[1]", false, "", 0},
      {"", false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // These starting values match no row, so a successful call that forgets to write an output is
    // caught; plain "Probe" must write 0 itself.
    std::string type = "before";
    int index = -7;
    EXPECT_EQ(engine::data::ParseTypeIndex(c.text, type, index), c.ok);
    // Outputs are not compared after a refusal, so the type and index in those rows are mere
    // fillers.
    if (!c.ok) continue;
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(index, c.index);
  }
}

}  // namespace
