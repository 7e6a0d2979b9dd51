/*
 * Holds a group's toggles and keeps one on by calling Assign on the others, which skips the
 * refusal in Toggle::Set. Loops that switch toggles run over the separate vector built by
 * toggles(), so a listener that joins or leaves the group does not invalidate their iterators.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Fields(data::FieldVisitor& f) { f("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // Empty references go first; a toggle already listed then keeps its single entry and its place.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == &toggle; }))
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* toggle = t.get(); toggle && !toggle->IsDestroying()) out.push_back(toggle);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  // Assign reaches back into the group only when turning on, so these calls with false do not
  // recurse.
  for (Toggle* t : toggles())
    if (t != &on) t->Assign(false, sendCallback);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (Toggle* t : toggles()) t->Assign(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

bool ToggleGroup::AnyOtherOn(const Toggle& except) const {
  const std::vector<Toggle*> all = toggles();
  return std::any_of(all.begin(), all.end(), [&](const Toggle* t) { return t != &except && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const std::vector<Toggle*> on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> all = toggles();
  if (all.empty()) return;
  // With the second and fourth toggles on, the second stays and the fourth goes off, with its
  // event. With none on, allowSwitchOff decides whether the front one is turned on.
  if (Toggle* first = GetFirstActiveToggle())
    NotifyToggleOn(*first);
  else if (!allowSwitchOff)
    all.front()->SetIsOn(true);
}

}  // namespace engine::ui
