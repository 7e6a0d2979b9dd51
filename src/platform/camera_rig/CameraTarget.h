#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace engine {

namespace data {
class FieldVisitor;
}

// One object a CameraFollow keeps in view. Influence weighs it against the
// other targets, per axis: 0 leaves that axis to the others.
struct CameraTarget {
  Ref<Transform> transform;
  float horizontalInfluence = 1.0f;
  float verticalInfluence = 1.0f;
  Vec2 offset;  // world units added to the target's position

  void Fields(data::FieldVisitor& f);
};

}  // namespace engine
