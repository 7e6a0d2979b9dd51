/*
 * Fills the global registries through which data creates the camera components and calls their
 * methods by name.
 */
#include "camera/CameraRegistration.h"

#include "camera/CinematicView.h"
#include "camera/FadeImg.h"
#include "camera/MoveCamera.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<MoveCamera>("OnPointerDown", &MoveCamera::OnPointerDown);
  methods.Add<MoveCamera>("OnPointerUp", &MoveCamera::OnPointerUp);
  // Data uses the name ChangeTarget but reaches the overload that takes an object name.
  methods.Add<CinematicView>("ChangeTarget", &CinematicView::ChangeTargetByName);
  methods.Add<FadeImg>("FadeIn", &FadeImg::FadeIn);
  methods.Add<FadeImg>("FadeOut", &FadeImg::FadeOut);
}

}  // namespace

void RegisterCameraComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<MoveCamera>();
  components.Register<CinematicView>();
  components.Register<FadeImg>();
  // A static initializer runs once per process, so repeated calls add these methods a single time.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
