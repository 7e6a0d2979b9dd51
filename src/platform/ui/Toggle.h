#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

enum class ToggleTransition { None = 0, Fade = 1 };

// An on/off switch. A click flips it while it is interactable; SetIsOn sets
// it and tells onValueChanged when the value changed; SetIsOnWithoutNotify
// tells nobody (the popup that shows stored settings). To re-announce the
// current value, invoke onValueChanged yourself. `graphic` (the check mark)
// shows while on, fading over 0.1 s with the Fade transition.
//
// In a group, turning one on turns the others off (each notified as asked),
// and a group that does not allow switching off refuses to lose its last one:
// clicking the toggle that is on, or setting it off, keeps it on, silently.
class Toggle final : public Selectable {
  TR_COMPONENT(Toggle)

 public:
  static constexpr float kFadeDuration = 0.1f;

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  void Fields(data::FieldVisitor& f) override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const;
  // Leaves the old group and joins the new one (null: none).
  void SetGroup(ToggleGroup* group);

  bool navigable() const override { return true; }
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  bool InActiveGroup() const;
  void Set(bool value, bool notify);
  // Changes the value with no group rule; the group's own way to switch.
  void Assign(bool value, bool notify);
  void ShowGraphic(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::ToggleTransition> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
