#include "level_elements/surfaces/Platform.h"

#include "platform/data/FieldVisitor.h"

void Platform::Start() { _countPlayer = 0; }

void Platform::Update() {
  if (fixedRotation) transform().SetRotation(fixedAngle.z);
}

void Platform::CollisionEnter(const std::string&, engine::Transform& triggerObject) {
  // A ball at the side or underneath is not standing on it.
  if (triggerObject.position().y <= transform().position().y + kStandHeight) return;
  ++_countPlayer;
  triggerObject.SetParent(&transform(), true);
  onCharacterEnter.Invoke();
}

void Platform::CollisionExit(const std::string&, engine::Transform& triggerObject) {
  // Every listed body that leaves lowers the count, counted on entry or not.
  --_countPlayer;
  triggerObject.SetParent(nullptr, true);
  triggerObject.SetLocalScale(engine::Vec3::One());
  if (_countPlayer > 0) return;
  _countPlayer = 0;
  onCharacterExit.Invoke();
}

void Platform::Fields(engine::data::FieldVisitor& f) {
  ObjectCollision::Fields(f);
  f("fixedRotation", fixedRotation);
  f("fixedAngle", fixedAngle);
}
