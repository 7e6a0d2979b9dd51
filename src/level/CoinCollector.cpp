#include "level/CoinCollector.h"

#include <string>

#include "level/SpawnTemplate.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"
#include "platform/render/TextLabel.h"

namespace {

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
  label->transform().SetLocalScale(engine::Vec3::One());
  label->transform().SetPosition(position);
  engine::TweenManager& tweens = engine().tweens();
  engine::Sequence rise = tweens.CreateSequence();
  engine::Tween move = tweens.MoveY(label->transform(), position.y + LABEL_RISE, LABEL_DURATION);
  if (engine::TextLabel* text = label->GetComponentInChildren<engine::TextLabel>(true)) {
    text->text = "+" + std::to_string(value);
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
