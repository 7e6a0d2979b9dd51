// The game's art, sounds and ball looks in the engine's registries before any
// benchmark runs, as main() puts them.
#include "game/GameRegistration.h"

namespace {

[[maybe_unused]] const bool kGameContent = (RegisterGameContent(), true);

}  // namespace
