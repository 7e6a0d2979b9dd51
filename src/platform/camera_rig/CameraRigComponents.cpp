/*
 * Makes the camera follow rig creatable by its data-file name, and its re-centring callable from
 * events wired in data files.
 */
#include "platform/camera_rig/CameraRigComponents.h"

#include "platform/camera_rig/CameraFollow.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace engine {

void RegisterCameraRigComponents() {
  data::ComponentRegistry::Global().Register<CameraFollow>();
  data::MethodRegistry::Global().Add<CameraFollow>("CenterOnTargets", &CameraFollow::CenterOnTargets);
}

}  // namespace engine
