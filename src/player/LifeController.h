#pragma once
#include <cstdint>
#include <string>

#include "core/SceneSingleton.h"
#include "platform/math/Vec3.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The heart counter: a floating label shows each change, then the count
// rolls to the new value. The record holds the truth.
class LifeController final : public SceneSingleton<LifeController> {
  TR_COMPONENT(LifeController)

 public:
  static constexpr float POP_DURATION = 0.3f;
  static constexpr float HOLD_DURATION = 0.5f;
  static constexpr float FADE_DURATION = 0.5f;
  static constexpr float COUNT_DURATION = 1.0f;
  static constexpr float LABEL_START_Y = -150.0f;
  static constexpr float LABEL_END_Y = -25.0f;

  engine::Ref<engine::ui::Text> totalLifeText;
  // The floating change label's group (its alpha fades the label).
  engine::Ref<engine::ui::CanvasGroup> addLife;
  engine::Ref<engine::ui::Text> addLifeText;

  void UpdateLife() { UpdateLifeText(); }
  // Negative to spend.
  void Addlife(int64_t value);

  // "+3" for a gain, "-1" or "0" otherwise.
  static std::string ChangeLabel(int64_t value);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void UpdateLifeText();
  void ShowLife(int64_t value);
  // Pops the label up and fades it away, unscaled; false when there is no label.
  bool FloatLabel(int64_t value, int64_t before, int64_t after);
  void CountUp(int64_t before, int64_t after);
};
