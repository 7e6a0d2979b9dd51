#pragma once
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace engine::data {
class AssetDatabase;
}

namespace looks {

class BallLookList;

// Builds the ball skeleton from the compact skin description
// (assets/data/ball_skins.json), at load, so no one writes 80 skins by hand.
// The skeleton has 20 bones and, for every skin S of the description, the
// skins S + "_1" (the red ball, its colourway and mark) and S + "_2" (the
// blue ball), after "default" (the shared face pieces and a neutral ball, the
// fallback of every skin) and "0" (the neutral ball). Animations: see
// BallAnimations and BallAnimationNames.
class BallSkeletonBuilder {
 public:
  static constexpr std::string_view kRedSuffix = "_1";
  static constexpr std::string_view kBlueSuffix = "_2";

  // The skeleton loader's generator "ball": the stub is
  // {"generator": "ball", "looks": "@data/ball_skins"}; file names it in messages.
  static bool Generate(engine::data::AssetDatabase& database, const engine::data::Json& stub, const std::string& file,
                       engine::data::Json& out, std::string& error);

  // The skeleton JSON for a description. False with a message naming the
  // description's file, the entry and the field when a skin is malformed.
  static bool Build(const BallLookList& looks, const std::string& file, engine::data::Json& out, std::string& error);
};

}  // namespace looks
