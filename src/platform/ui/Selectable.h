#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"

namespace engine::ui {

// The tints of a selectable's states, multiplied onto its target graphic.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds, in unscaled time: menus work while a level is paused

  void Fields(data::FieldVisitor& f);
};

enum class SelectionTransition { None = 0, ColorTint = 1 };

// Base of the pressable controls (Button, Toggle, Slider): whether it takes
// input, and its look per state. It is interactable when its own flag and
// every canvas group above it say so. The state is Disabled when it is not,
// Pressed while a pointer that pressed it is over it, Highlighted while a
// pointer is over it (a finger: while it touches), else Normal; with the
// ColorTint transition the target graphic (the graphic on the same object
// when not set) cross-fades to that state's tint.
class Selectable : public Component, public IPointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  SelectionTransition transition = SelectionTransition::ColorTint;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  // interactable, transition, targetGraphic, colors; subclasses call it first.
  void Fields(data::FieldVisitor& f) override;

  bool IsInteractable() const;
  void SetInteractable(bool value);
  State state() const;
  bool isPointerInside() const { return !inside_.empty(); }
  bool isPointerDown() const { return !down_.empty(); }
  // Whether keyboard and pad focus can land on it and press it (buttons and
  // toggles; a slider is worked by dragging).
  virtual bool navigable() const { return false; }

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  Selectable() = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows changes of the groups above and of `interactable`, which send no
  // event: a cheap check each frame, the state itself only when one happened.
  void Update() override;
  void ShowState(bool instant);

 private:
  std::vector<int> inside_;  // pointers over it
  std::vector<int> down_;    // pointers that pressed it
  State shown_ = State::Normal;
  bool shownInteractable_ = true;    // `interactable` when the state was last shown
  uint64_t shownInteractivity_ = 0;  // the interface's interactivity version then
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::SelectionTransition> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
