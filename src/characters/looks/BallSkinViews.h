#pragma once
#include <string>

#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace looks {

// Interface views of the two balls dressed in one skin of the catalogue.
class BallSkinViews {
 public:
  BallSkinViews() = delete;

  // Skin S on the two views: the red one wears S_1, the blue one S_2; a
  // missing view is skipped.
  static void Dress(const engine::Ref<engine::SkeletonGraphic>& red, const engine::Ref<engine::SkeletonGraphic>& blue,
                    const std::string& skin);
};

}  // namespace looks
