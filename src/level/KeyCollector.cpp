/*
 * Hides both key icons at the start of the level, then on a pickup shows the matching icon, flies
 * it into place, marks that colour as collected and tells whoever set the callback. A missing icon
 * skips only the flight: the mark and the callback still happen.
 */
#include "level/KeyCollector.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/ui/ScreenSpace.h"

namespace {

void Hide(const engine::Ref<engine::GameObject>& key) {
  if (key) key->SetActive(false);
}

}  // namespace

void KeyCollector::Start() {
  Hide(blueKey);
  Hide(redKey);
}

void KeyCollector::CollectKey(const std::string& collisionTag, engine::Vec3 collectPosition) {
  if (collisionTag == "Blue") {
    if (blueKey) FlyIn(*blueKey, collectPosition);
    // Set before the callback runs, so a listener that asks IsKeyCollected already gets true.
    _isBlueKeyCollected = true;
    if (collectBlue) collectBlue();
  } else if (collisionTag == "Red") {
    if (redKey) FlyIn(*redKey, collectPosition);
    _isRedKeyCollected = true;
    if (collectRed) collectRed();
  }
}

void KeyCollector::FlyIn(engine::GameObject& key, engine::Vec3 collectPosition) {
  engine::Transform& icon = key.transform();
  // The pickup is a world point; the icon lives in the interface.
  icon.SetPosition(engine::ui::ScreenSpace::PositionOver(icon, collectPosition));
  key.SetActive(true);
  // Both tweens end at local 0, so the icon's slot is the origin of its parent, wherever the
  // pickup lay.
  engine::TweenManager& tweens = engine().tweens();
  // Out-back on x and linear on y: the key swings past its slot and settles in.
  tweens.CreateSequence()
      .Append(tweens.LocalMoveX(icon, 0.0f, FLY_DURATION).SetEase(engine::Ease::OutBack))
      .Join(tweens.LocalMoveY(icon, 0.0f, FLY_DURATION).SetEase(engine::Ease::Linear))
      .Play();
}

bool KeyCollector::IsKeyCollected(const std::string& collisionTag) const {
  if (collisionTag == "Blue") return _isBlueKeyCollected;
  if (collisionTag == "Red") return _isRedKeyCollected;
  return false;
}

void KeyCollector::Fields(engine::data::FieldVisitor& f) {
  f("blueKey", blueKey);
  f("redKey", redKey);
}
