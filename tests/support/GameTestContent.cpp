// Linked into every game test program: the game's art, sounds and ball looks
// are in the engine's registries before any test runs, as main() puts them.
#include <gtest/gtest.h>

#include "game/GameRegistration.h"

namespace {

class GameContent : public ::testing::Environment {
 public:
  void SetUp() override { RegisterGameContent(); }
};

[[maybe_unused]] const ::testing::Environment* const kGameContent =
    ::testing::AddGlobalTestEnvironment(new GameContent);  // gtest owns it

}  // namespace
