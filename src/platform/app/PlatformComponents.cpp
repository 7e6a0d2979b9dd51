/*
 * Gathers the registration calls of the engine layer's subsystems behind a single function.
 */
#include "platform/app/PlatformComponents.h"

#include "platform/audio/AudioComponents.h"
#include "platform/camera_rig/CameraRigComponents.h"
#include "platform/input/InputComponents.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/RenderComponents.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/ui/UiComponents.h"

namespace engine {

// A new subsystem's registration function must be added here, or callers relying on this one
// function will not get its component types.
void RegisterPlatformComponents() {
  RegisterRenderComponents();
  RegisterSkeletonComponents();
  RegisterPhysicsComponents();
  RegisterInputComponents();
  RegisterCameraRigComponents();
  RegisterUiComponents();
  RegisterAudioComponents();
}

}  // namespace engine
