/*
 * Makes the widgets known to the engine's global registries: component types in one, the
 * showcase's methods by name in the other. The engine's own interface components are registered
 * first.
 */
#include "ui/widgets/WidgetRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"
#include "platform/ui/UiComponents.h"
#include "ui/widgets/ButtonEffect.h"
#include "ui/widgets/ControlHint.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/ToggleHelper.h"
#include "ui/widgets/WidgetShowcase.h"

namespace {

// The string is the key a method is found by, separate from the C++ name: renaming the method
// leaves the key as it was, and changing the key breaks whatever still uses the old one.
void RegisterShowcaseMethods(engine::data::MethodRegistry& methods) {
  methods.Add<WidgetShowcase>("OnButtonClicked", &WidgetShowcase::OnButtonClicked);
  methods.Add<WidgetShowcase>("OnJump", &WidgetShowcase::OnJump);
  methods.Add<WidgetShowcase>("OnLeftEnter", &WidgetShowcase::OnLeftEnter);
  methods.Add<WidgetShowcase>("OnLeftExit", &WidgetShowcase::OnLeftExit);
  methods.Add<WidgetShowcase>("OnRightEnter", &WidgetShowcase::OnRightEnter);
  methods.Add<WidgetShowcase>("OnRightExit", &WidgetShowcase::OnRightExit);
  methods.Add<WidgetShowcase>("ToggleFade", &WidgetShowcase::ToggleFade);
  methods.Add<WidgetShowcase>("OnPanelTap", &WidgetShowcase::OnPanelTap);
  methods.Add<WidgetShowcase>("ShowPopup", &WidgetShowcase::ShowPopup);
  methods.Add<WidgetShowcase>("ClosePopup", &WidgetShowcase::ClosePopup);
  methods.Add<WidgetShowcase>("OnBack", &WidgetShowcase::OnBack);
  methods.Add<WidgetShowcase>("SetMouseHovers", &WidgetShowcase::SetMouseHovers);
}

}  // namespace

void RegisterWidgetComponents() {
  engine::RegisterUiComponents();
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<ButtonEffect>();
  components.Register<ControlHint>();
  components.Register<CustomButton>();
  components.Register<ToggleHelper>();
  components.Register<WidgetShowcase>();
  // A local static is initialised once, so repeated calls add the methods only the first time. The
  // comma expression runs the void function and yields true to store.
  static const bool methodsAdded = (RegisterShowcaseMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
