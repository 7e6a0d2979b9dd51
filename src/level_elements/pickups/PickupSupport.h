#pragma once
#include <string>

#include "platform/object/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/Transform.h"
#include "sound/SimpleAudio.h"

class CharacterController;

// What several pickups do alike.
namespace pickups {

inline constexpr float HOVER_HEIGHT = 0.3f;
inline constexpr float HOVER_DURATION = 1.0f;

// Bobs the object's local y up by HOVER_HEIGHT and back, endlessly, after `delay` seconds.
void StartHover(engine::Transform& target, float delay = 0.0f);

// Stops the held movement of the ball under control, before an ad takes the screen.
void CancelControlledMove();

void PlayOnce(const engine::Ref<SimpleAudio>& audio);

// GamePlayController does not carry level, red and blue yet; until it does,
// these read the same facts from the scene: the number in its name "Level N"
// and the balls by their tags.
int LevelNumber(const engine::Component& inScene);
CharacterController* BallTagged(const engine::Component& inScene, const std::string& tag);

}  // namespace pickups
