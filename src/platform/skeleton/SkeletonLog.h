#pragma once
#include <string_view>

namespace engine {

class SkeletonData;

// The debug line of a skeleton guard (an unknown animation or skin name):
// written to stderr, never fatal, so a typo in scene data shows up in the
// log instead of stopping the game.
void SkeletonDebugLine(const SkeletonData& data, std::string_view message);

}  // namespace engine
