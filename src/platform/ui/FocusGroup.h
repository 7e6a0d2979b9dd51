#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// The buttons and toggles under this object, as one screen for the keyboard
// and the gamepad: the focus moves between them with the arrows, the d-pad or
// the left stick, and Enter, Space or the pad's South button press the focused
// one. A popup or a scene's interface carries one; the focus navigator works
// the top-most visible group (see FocusNavigator). Controls under a nested
// group belong to that group.
//
// Each time the group is enabled, the focus starts on `primary` (or the first
// control, in hierarchy order, when the primary cannot take it). A highlight,
// an outline `highlightMargin` canvas units around the focused control, shows
// while the last input came from a key or a pad.
class FocusGroup final : public Component {
  TR_COMPONENT(FocusGroup)

 public:
  Ref<Selectable> primary;
  Color highlightColor = Color::Hex(0xFFD34D);
  float highlightMargin = 10.0f;

  void Fields(data::FieldVisitor& f) override;

  // The controls the focus can land on now: navigable, interactable, visible.
  std::vector<Selectable*> Candidates() const;
  bool IsCandidate(const Selectable& s) const;
  Selectable* focused() const;
  // Puts the focus on `target` when it is a candidate; false otherwise.
  bool Focus(Selectable& target);
  // Keeps the focus on a candidate: the current one, else the primary, else the first.
  void EnsureFocus();
  // Moves the focus to the nearest candidate in `direction` (screen pixels, y
  // down); false when there is none that way.
  bool Move(Vec2 direction);
  void ShowHighlight(bool show);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Owns(const Selectable& s) const;
  GameObject& Highlight();

  Ref<Selectable> focused_;
  Ref<GameObject> highlight_;
};

}  // namespace engine::ui
