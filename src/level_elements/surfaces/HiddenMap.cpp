/*
 * Drives the cover's alpha to 0 on entry and back to 1 on exit through one shared AlphaFade;
 * without a cover, neither does anything.
 */
#include "level_elements/surfaces/HiddenMap.h"

#include "platform/data/FieldVisitor.h"

void HiddenMap::TriggerEnter(const std::string&, engine::Transform&) { FadeTo(0.0f); }

void HiddenMap::TriggerExit(const std::string&, engine::Transform&) { FadeTo(1.0f); }

void HiddenMap::FadeTo(float alpha) {
  if (renderder) _fade.To(*renderder, alpha);
}

void HiddenMap::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("renderder", renderder);
}
