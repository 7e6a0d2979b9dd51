#pragma once
#include <cstdint>

#include "core/SceneSingleton.h"
#include "platform/math/Vec3.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// The coins picked up in this level, paid out when it ends, with a floating
// "+value" label at each pickup.
class CoinCollector final : public SceneSingleton<CoinCollector> {
  TR_COMPONENT(CoinCollector)

 public:
  static constexpr float LABEL_DURATION = 1.0f;
  static constexpr float LABEL_RISE = 0.5f;

  // Template of the floating label: a prefab, or a live object holding a TextLabel.
  engine::Ref<engine::Object> collectPrefab;
  engine::Ref<engine::Transform> collectContainer;
  int64_t total = 0;

  void Collect(int64_t value, engine::Vec3 position);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void ShowLabel(int64_t value, engine::Vec3 position);
};
