// A level file: loaded as "Level 1" with the shipped prefabs and data, then
// run for a few frames, so every bound number also reaches the physics world.
#include "FuzzSupport.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/physics/PhysicsWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterForHeadlessTools();
  fuzz::WriteAsset("scenes/Level 1.json", data, size);
  engine::Engine engine(fuzz::OnAssetCopy());
  engine::Physics(engine);
  if (engine.scenes().LoadSceneNow("Level 1")) engine.StepFrames(3);
  return 0;
}
