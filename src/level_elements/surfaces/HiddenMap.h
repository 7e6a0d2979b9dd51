#pragma once
#include <string>

#include "core/ObjectTrigger.h"
#include "level_elements/surfaces/AlphaFade.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteShapeRenderer.h"

// A cover over a hidden passage: it fades out when a listed body enters and
// back in when one leaves. Entries and exits are not counted, so any exit
// brings the cover back.
class HiddenMap : public ObjectTrigger {
  TR_COMPONENT(HiddenMap)

 public:
  engine::Ref<engine::SpriteShapeRenderer> renderder;  // the cover

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  void FadeTo(float alpha);

  AlphaFade _fade;
};
