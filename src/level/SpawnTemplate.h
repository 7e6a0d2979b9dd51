#pragma once
#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"

// A new copy of a template at a world position under parent (null: a scene
// root), switched on. The template is a prefab asset, or a live object (or a
// component of one) to copy; a template kept switched off in the scene makes
// switched-off copies, hence the switch. Null when there is no template.
engine::GameObject* SpawnTemplate(const engine::Ref<engine::Object>& original, engine::Scene& scene,
                                  engine::Vec3 position, engine::Transform* parent);
