/*
 * Dresses a red and a blue view in the two halves of one skin, so skin "7" puts "7_1" on the red
 * view and "7_2" on the blue one.
 */
#include "characters/looks/BallSkinViews.h"

#include <string>
#include <utility>

#include "characters/looks/BallSkeletonBuilder.h"

namespace looks {

void BallSkinViews::Dress(const engine::Ref<engine::SkeletonGraphic>& red,
                          const engine::Ref<engine::SkeletonGraphic>& blue, const std::string& skin) {
  for (auto [view, suffix] : {std::pair{red.get(), BallSkeletonBuilder::kRedSuffix},
                              std::pair{blue.get(), BallSkeletonBuilder::kBlueSuffix}}) {
    if (!view) continue;
    view->SetInitialSkin(skin + std::string(suffix));
    view->Initialize();
  }
}

}  // namespace looks
