#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

// Fades an interface image in or out, in unscaled time, for editor-wired
// cut-scene controls.
class FadeImg final : public engine::Component {
  TR_COMPONENT(FadeImg)

 public:
  engine::Ref<engine::ui::Image> image;

  void Fields(engine::data::FieldVisitor& f) override;

  void FadeIn(float duration) { FadeTo(1.0f, duration); }
  void FadeOut(float duration) { FadeTo(0.0f, duration); }

 private:
  // A new fade replaces a running one rather than fighting it.
  void FadeTo(float alpha, float duration);
};
