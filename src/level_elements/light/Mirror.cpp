/*
 * Reflects directions about the mirror's up axis: with up (0, 1), (1, -1) becomes (1, 1).
 */
#include "level_elements/light/Mirror.h"

#include "level_elements/light/Beam.h"

engine::Vec2 Mirror::Reflex(engine::Vec2 inputDirection) const {
  const engine::Vec2 n = beam::UpAxis(transform());
  return inputDirection - n * (2.0f * engine::Vec2::Dot(inputDirection, n));
}
