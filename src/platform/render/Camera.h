#pragma once
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/render/Viewport.h"

namespace engine {

class Engine;

// An orthographic 2D camera looking down -z from its transform's position.
// The view is orthographicSize world units from the middle to the top edge;
// its width follows the aspect of whatever it renders into. Rotation and
// scale of the camera's transform are not applied.
class Camera final : public Component {
  TR_COMPONENT(Camera)

 public:
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::Hex(0x1B2430);

  void Fields(data::FieldVisitor& f) override;

  Viewport ViewportFor(int width, int height) const;

  Camera();

  // The camera that renders: the first enabled one of the active scene, then
  // of the objects kept across loads. Null when there is none. Kept until a
  // camera is made, enabled or disabled, or the active scene changes.
  static Camera* Main(Engine& engine);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
