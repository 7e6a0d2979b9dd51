/*
 * Puts the components of the start and menu scenes into the global component registry, so that
 * scene data can create them by type.
 */
#include "ui/scenes/SceneRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/scenes/BallAnimationMenu.h"
#include "ui/scenes/MenuScene.h"
#include "ui/scenes/SkeletonViewController.h"
#include "ui/scenes/StartScene.h"

void RegisterSceneComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<StartScene>();
  components.Register<MenuScene>();
  components.Register<SkeletonViewController>();
  components.Register<BallAnimationMenu>();
}
