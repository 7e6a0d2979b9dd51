// A data asset or a skeleton file: the same bytes are read as each.
#include <string>

#include "FuzzSupport.h"
#include "game/GameRegistration.h"
#include "platform/app/Engine.h"
#include "platform/skeleton/SkeletonLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterForHeadlessTools();
  fuzz::WriteAsset("data/Fuzz.json", data, size);
  fuzz::WriteAsset("skeletons/Fuzz.json", data, size);
  engine::Engine engine(fuzz::OnAssetCopy());
  std::string error;
  engine.assets().LoadAsset("data/Fuzz", error);
  engine.assets().LoadAsset("skeletons/Fuzz", error);
  return 0;
}
