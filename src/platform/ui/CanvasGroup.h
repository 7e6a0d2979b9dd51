#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"

namespace engine::ui {

// Settings for a whole branch of the interface: alpha multiplies the alpha of
// everything under it, interactable false makes every selectable under it
// refuse input, blocksRaycasts false lets pointers pass through its graphics.
// Groups above combine (alphas multiply) unless ignoreParentGroups.
class CanvasGroup final : public Component {
  TR_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void Fields(data::FieldVisitor& f) override;

  // For editor-wired events.
  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 protected:
  // Known to the interface, which follows its switches for the controls under it.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
