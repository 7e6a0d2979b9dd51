/*
 * Turns the comings and goings of the red and blue balls into two open flags, and lifts the gate
 * once both are set. An entry with a collected key runs InsertKey, which adds the key's flight to
 * the sequence TriggerEnter made, sets the flag and tells the level. An exit runs RemoveKey, which
 * takes the flag back. The flags change at once and do not wait for the tweens.
 */
#include "level_elements/doors/Cage.h"

#include <algorithm>

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "level/KeyCollector.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/ui/ScreenSpace.h"

namespace {

void Dress(const engine::Ref<engine::SkeletonAnimation>& view, const std::string& skin) {
  if (!view) return;
  // The skin is set first so that the forced Initialize builds the skeleton with it.
  view->SetInitialSkin(skin);
  view->Initialize(true);
}

CharacterController* BallOf(engine::Transform& triggerObject) {
  return triggerObject.gameObject().GetComponent<CharacterController>();
}

}  // namespace

void Cage::Awake() {
  ObjectTrigger::Awake();
  OnValueChange();
}

// With trySkinName "A", red wears "A_1" and blue "A_2".
void Cage::OnValueChange() {
  Dress(skeletonRed, trySkinName + "_1");
  Dress(skeletonBlue, trySkinName + "_2");
}

std::vector<std::string> Cage::GetAllSkinName() const {
  std::vector<std::string> names;
  if (!skeletonRed || !skeletonRed->skeletonData) return names;
  // A name without "_" is kept whole, since find then gives npos. Names that share a prefix
  // repeat: "A_1" and "A_2" give "A" twice.
  for (const std::string& skin : skeletonRed->skeletonData->SkinNames()) names.push_back(skin.substr(0, skin.find('_')));
  if (auto first = std::find(names.begin(), names.end(), "default"); first != names.end()) names.erase(first);
  return names;
}

// A ball without its key still plays its call animation, but sets no flag and leaves the sequence
// empty.
void Cage::TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) {
  engine::Sequence flight = engine().tweens().CreateSequence();
  if (const KeyCollector* keys = KeyCollector::Instance()) {
    if (triggerTag == "Red" && keys->IsKeyCollected("Red"))
      InsertKey("Red", redKeyObj, keys->redKey, _isRedOpen, flight);
    if (triggerTag == "Blue" && keys->IsKeyCollected("Blue"))
      InsertKey("Blue", blueKeyObj, keys->blueKey, _isBlueOpen, flight);
  }
  if (CharacterController* ball = BallOf(triggerObject)) ball->PlayCallAnim();
  // Tested after InsertKey, so the second ball's own entry starts the door, while its key is still
  // in flight.
  if (_isRedOpen && _isBlueOpen) {
    if (simpleAudio) simpleAudio->Play(open, false, 0.0f);
    OpenGate({}, {});
  }
  flight.Play();
}

// Without a keyObj only the flight is left out; the sound, the flag and the report to the level
// still happen.
void Cage::InsertKey(const std::string& colour, const engine::Ref<engine::GameObject>& keyObj,
                     const engine::Ref<engine::GameObject>& collectedKey, bool& isOpen, engine::Sequence& flight) {
  if (keyObj) {
    engine::Transform& key = keyObj->transform();
    // From where the collected key shows in the interface.
    if (collectedKey) {
      const engine::Vec3 from = engine::ui::ScreenSpace::WorldPointOf(collectedKey->transform());
      key.SetPosition(engine::ui::ScreenSpace::PositionOver(key, from));
    }
    key.SetLocalScale({KEY_START_SCALE, KEY_START_SCALE, KEY_START_SCALE});
    keyObj->SetActive(true);
    engine::TweenManager& tweens = engine().tweens();
    // Append starts the step and both Joins run alongside it: the key reaches its parent's origin
    // in x and y while shrinking from 2 to 1. OutBack on x alone makes it swing slightly past
    // sideways.
    flight.Append(tweens.LocalMoveX(key, 0.0f, KEY_FLY_DURATION).SetEase(engine::Ease::OutBack))
        .Join(tweens.LocalMoveY(key, 0.0f, KEY_FLY_DURATION).SetEase(engine::Ease::Linear))
        .Join(tweens.Scale(key, 1.0f, KEY_FLY_DURATION).SetEase(engine::Ease::Linear));
  }
  PlayKeySound(colour);
  isOpen = true;
  if (GamePlayController* level = GamePlayController::Instance()) level->OpenGate(colour);
}

void Cage::TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) {
  // The key is not asked for on the way out, so a ball that came in without one also goes through
  // RemoveKey.
  if (triggerTag == "Red") RemoveKey("Red", redKeyObj, _isRedOpen);
  if (triggerTag == "Blue") RemoveKey("Blue", blueKeyObj, _isBlueOpen);
  if (CharacterController* ball = BallOf(triggerObject)) ball->PlayIdle();
}

// The door is never lowered again: once both were in, the cage stays open.
void Cage::RemoveKey(const std::string& colour, const engine::Ref<engine::GameObject>& keyObj, bool& isOpen) {
  if (keyObj) keyObj->SetActive(false);
  isOpen = false;
  if (GamePlayController* level = GamePlayController::Instance()) level->CloseGate(colour);
}

void Cage::PlayKeySound(const std::string& characterTag) {
  // A tag other than "Red" or "Blue" gives null and stays silent. The flag is set even when there
  // is no simpleAudio to play on.
  bool* played = characterTag == "Blue" ? &_isPlayBlueKey : characterTag == "Red" ? &_isPlayRedKey : nullptr;
  if (!played || *played) return;
  *played = true;
  if (simpleAudio) simpleAudio->Play(setKey, false, 0.0f);
}

void Cage::OpenGate(std::function<void()> onStart, std::function<void()> onComplete) {
  // Without a gate neither callback runs.
  if (!gate) return;
  engine()
      .tweens()
      .LocalMoveY(*gate, openY, DOOR_DURATION)
      .SetEase(engine::Ease::Linear)
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onComplete));
}

void Cage::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("simpleAudio", simpleAudio);
  f("open", open);
  f("setKey", setKey);
  f("gate", gate);
  f("openY", openY);
  f("redKeyObj", redKeyObj);
  f("blueKeyObj", blueKeyObj);
  f("skeletonRed", skeletonRed);
  f("skeletonBlue", skeletonBlue);
  f("trySkinName", trySkinName);
}
