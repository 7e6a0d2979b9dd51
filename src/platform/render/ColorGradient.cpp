/*
 * Evaluates the gradient by handing its keys to EvaluateKeys, with Color::Lerp as the mix between
 * neighbours.
 */
#include "platform/render/ColorGradient.h"

#include "platform/render/KeyedSpan.h"

namespace engine {

Color ColorGradient::Evaluate(float t) const {
  return EvaluateKeys(keys, t, Color::White(), [](const Key& k) { return k.color; },
                      [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

}  // namespace engine
