/*
 * Hands a Light this object's up axis each frame and passes on/off calls through; without a light
 * both do nothing.
 */
#include "level_elements/light/LightSource.h"

#include "level_elements/light/Beam.h"
#include "platform/data/FieldVisitor.h"

void LightSource::ActiveLight(bool isActive) {
  if (light) light->Active(isActive);
}

void LightSource::Update() {
  if (light) light->SetDirection(beam::UpAxis(transform()));
}

void LightSource::Fields(engine::data::FieldVisitor& f) {
  f("light", light);
  f("activeLight", activeLight);
}
