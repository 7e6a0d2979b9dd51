// A prefab file, placed by a scene that instantiates it twice (once with an
// override) and run for a few frames.
#include <string_view>

#include "FuzzSupport.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr std::string_view kScene =
    R"({"objects": [{"prefab": "Fuzz", "position": [1, 2]},
                    {"prefab": "Fuzz", "id": "second", "set": {"GameObject": {"active": true}}}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterForHeadlessTools();
  static const bool sceneWritten = [] {
    fuzz::WriteAsset("scenes/FuzzPrefab.json", reinterpret_cast<const uint8_t*>(kScene.data()), kScene.size());
    return true;
  }();
  (void)sceneWritten;
  fuzz::WriteAsset("prefabs/Fuzz.json", data, size);
  engine::Engine engine(fuzz::OnAssetCopy());
  engine::Physics(engine);
  if (engine.scenes().LoadSceneNow("FuzzPrefab")) engine.StepFrames(3);
  return 0;
}
