#pragma once
#include <functional>
#include <string>

#include "core/SceneSingleton.h"
#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

// Which ball has picked up its key in this level. A collected key's icon flies
// from the pickup to its place in the level's interface. Keys stay collected
// for the rest of the level, deaths included.
class KeyCollector final : public SceneSingleton<KeyCollector> {
  TR_COMPONENT(KeyCollector)

 public:
  static constexpr float FLY_DURATION = 0.75f;

  engine::Ref<engine::GameObject> blueKey;
  engine::Ref<engine::GameObject> redKey;
  std::function<void()> collectRed;
  std::function<void()> collectBlue;

  // collisionTag is the ball's tag, "Red" or "Blue"; any other changes nothing.
  void CollectKey(const std::string& collisionTag, engine::Vec3 collectPosition);
  bool IsKeyCollected(const std::string& collisionTag) const;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void FlyIn(engine::GameObject& key, engine::Vec3 collectPosition);

  bool _isBlueKeyCollected = false;
  bool _isRedKeyCollected = false;
};
