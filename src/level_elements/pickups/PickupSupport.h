#pragma once
#include "platform/object/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/Transform.h"
#include "sound/SimpleAudio.h"

// What several pickups do alike.
namespace pickups {

inline constexpr float HOVER_HEIGHT = 0.3f;
inline constexpr float HOVER_DURATION = 1.0f;

// Bobs the object's local y up by HOVER_HEIGHT and back, endlessly, after `delay` seconds.
void StartHover(engine::Transform& target, float delay = 0.0f);

// Stops the held movement of the ball under control, before an ad takes the screen.
void CancelControlledMove();

void PlayOnce(const engine::Ref<SimpleAudio>& audio);

// The level's number, 0 outside a level.
int LevelNumber();

}  // namespace pickups
