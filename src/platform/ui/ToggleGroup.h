#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (tabs, skin cells). Without
// allowSwitchOff one always stays on once any is: on its first frame the
// group turns its first toggle on when none is, and keeps only the first of
// several that are.
class ToggleGroup final : public Component {
  TR_COMPONENT(ToggleGroup)

 public:
  bool allowSwitchOff = false;

  void Fields(data::FieldVisitor& f) override;

  // Toggles join and leave through Toggle::SetGroup and their activation.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // The enabled toggles of the group, in the order they joined.
  std::vector<Toggle*> toggles() const;

  // Turns every toggle but `on` off, each notified when sendCallback.
  void NotifyToggleOn(Toggle& on, bool sendCallback = true);
  // Turns them all off, even without allowSwitchOff.
  void SetAllTogglesOff(bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // The rule above; runs on the group's first frame.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  bool AnyOtherOn(const Toggle& except) const;

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
