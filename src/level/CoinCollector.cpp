/*
 * Adds up the coins picked up in the level and floats a label over each pickup. Collect changes
 * the total first, so a missing label template costs only the visual. The label then rises and
 * fades by tweens, and is destroyed when they complete.
 */
#include "level/CoinCollector.h"

#include <string>

#include "level/SpawnTemplate.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/ScreenSpace.h"

namespace {

// Getter and setter hold a Ref, so a label destroyed during the fade reads as alpha 0 and ignores
// further writes.
engine::Tween FadeOut(engine::TweenManager& tweens, engine::TextLabel& text) {
  const engine::Ref<engine::TextLabel> label(text);
  return tweens.Fade(
      text, [label] { return label ? label->alpha() : 0.0f; },
      [label](float a) {
        if (label) label->SetAlpha(a);
      },
      0.0f, CoinCollector::LABEL_DURATION);
}

}  // namespace

void CoinCollector::Collect(int64_t value, engine::Vec3 position) {
  total += value;
  ShowLabel(value, position);
}

void CoinCollector::ShowLabel(int64_t value, engine::Vec3 position) {
  engine::GameObject* label = SpawnTemplate(collectPrefab, scene(), position, collectContainer.get());
  if (!label) return;
  engine::Transform& t = label->transform();
  t.SetLocalScale(engine::Vec3::One());
  // Over the coin, whether the labels live in the level or in the interface.
  t.SetPosition(engine::ui::ScreenSpace::PositionOver(t, position));
  // The rise is added before the conversion, so LABEL_RISE is measured in the level's units for
  // interface labels too.
  const engine::Vec3 risen = engine::ui::ScreenSpace::PositionOver(t, position + engine::Vec3{0.0f, LABEL_RISE, 0.0f});
  engine::TweenManager& tweens = engine().tweens();
  engine::Sequence rise = tweens.CreateSequence();
  engine::Tween move = tweens.MoveY(t, risen.y, LABEL_DURATION);
  if (engine::TextLabel* text = label->GetComponentInChildren<engine::TextLabel>(true)) {
    text->text = "+" + std::to_string(value);
    // Join runs the move alongside the fade, both lasting LABEL_DURATION.
    rise.Append(FadeOut(tweens, *text)).Join(move);
  } else {
    rise.Append(move);
  }
  rise.OnComplete(engine::WeakCall(*label, [](engine::GameObject& doomed) { engine::Destroy(doomed); })).Play();
}

void CoinCollector::Fields(engine::data::FieldVisitor& f) {
  f("collectPrefab", collectPrefab);
  f("collectContainer", collectContainer);
}
