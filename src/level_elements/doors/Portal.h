#pragma once
#include <string>

#include "core/ObjectTrigger.h"
#include "level_elements/doors/Direction.h"
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// Sends a ball that comes in through its mouth to its partner, which puts the
// ball at its check mark and launches it with its own force. The arrival's
// own entry at the partner is ignored.
class Portal : public ObjectTrigger {
  TR_COMPONENT(Portal)

 public:
  engine::Ref<engine::Transform> checkMark;
  Direction direction = Direction::Left;
  engine::Ref<Portal> other;
  engine::Vec2 force{};

  // Places the ball here: at the check mark, stopped, then given this portal's force.
  void SetCharacterTeleportHere(engine::Transform& character);
  void TelePort(engine::Transform& character);
  // For the level editor: turns the portal so its mouth faces `direction`.
  void Init();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  // A ball that touched the portal from behind its mouth is left alone.
  bool CameThroughMouth(engine::Vec3 ball) const;

  bool _secondPortal = false;
};
