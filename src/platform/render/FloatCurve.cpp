/*
 * Evaluates the curve by handing its keys to EvaluateKeys, with Mathf::Lerp between neighbours.
 */
#include "platform/render/FloatCurve.h"

#include "platform/math/Mathf.h"
#include "platform/render/KeyedSpan.h"

namespace engine {

float FloatCurve::Evaluate(float t) const {
  return EvaluateKeys(keys, t, 1.0f, [](const Key& k) { return k.value; }, Mathf::Lerp);
}

}  // namespace engine
