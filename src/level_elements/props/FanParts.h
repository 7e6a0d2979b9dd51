#pragma once
// What both fans do to their parts: the air collider, the stream effect and the outline.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

namespace fan_parts {

// The outline's fade between open (1) and closed (0).
constexpr float kLineFadeTime = 1.0f;

void SetAir(const engine::Ref<engine::Collider2D>& collider, bool on);
void ShowEffect(const engine::Ref<engine::GameObject>& effect, bool shown);
void SetLineAlpha(const engine::Ref<engine::SpriteRenderer>& line, float alpha);
// Fades the outline over kLineFadeTime; without a line, waits as long.
engine::Tween FadeLine(engine::TweenManager& tweens, engine::Object& owner,
                       const engine::Ref<engine::SpriteRenderer>& line, float alpha);

}  // namespace fan_parts
