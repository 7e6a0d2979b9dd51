/*
 * Fills the global registries that let interface components be created by type and their methods
 * be called by name, and adds the interface pictures to the texture library. RegisterUiComponents
 * is the entry point and brings in the input components too. Component and picture registration
 * runs on every call, while the method table is filled on the first call only.
 */
#include "platform/ui/UiComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"
#include "platform/input/InputComponents.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/BackKeyListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// The text name is separate from the member pointer, so a method can be renamed in C++ while the
// string that callers look up stays the same.
void RegisterUiMethods(data::MethodRegistry& methods) {
  using namespace ui;
  methods.Add<Canvas>("SetSortingOrder", &Canvas::SetSortingOrder);
  methods.Add<CanvasGroup>("SetAlpha", &CanvasGroup::SetAlpha);
  methods.Add<CanvasGroup>("SetInteractable", &CanvasGroup::SetInteractable);
  methods.Add<CanvasGroup>("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
  methods.Add<ui::Image>("SetSprite", &ui::Image::SetSprite);
  methods.Add<ui::Image>("SetGrayscale", &ui::Image::SetGrayscale);
  methods.Add<Text>("SetText", &Text::SetText);
  methods.Add<Text>("SetValue", &Text::SetValue);
  methods.Add<Text>("SetInt", &Text::SetInt);
  methods.Add<Button>("SetInteractable", &Button::SetInteractable);
  // Toggle inherits this method, so the member pointer alone would carry the base class's type;
  // naming Toggle in Add ties the entry to the right component.
  methods.Add<Toggle>("SetInteractable", &Toggle::SetInteractable);
  // This one announces a change through onValueChanged and the next one stays silent. Both go
  // through Toggle::Set.
  methods.Add<Toggle>("SetIsOn", &Toggle::SetIsOn);
  methods.Add<Toggle>("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
  methods.Add<Slider>("SetInteractable", &Slider::SetInteractable);
  methods.Add<Slider>("SetValue", &Slider::SetValue);
  methods.Add<Slider>("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
  methods.Add<ScrollView>("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
  methods.Add<ScrollView>("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
  methods.Add<ScrollView>("StopMovement", &ScrollView::StopMovement);
}

}  // namespace

// A new component needs its own line here. If it also has methods to call by name, those go in
// RegisterUiMethods; ToggleGroup, for one, has none there.
void RegisterUiComponents() {
  RegisterInputComponents();
  auto& registry = data::ComponentRegistry::Global();
  registry.Register<ui::Canvas>();
  registry.Register<ui::RectTransform>();
  registry.Register<ui::CanvasGroup>();
  registry.Register<ui::Image>();
  registry.Register<ui::Text>();
  registry.Register<ui::Button>();
  registry.Register<ui::Toggle>();
  registry.Register<ui::ToggleGroup>();
  registry.Register<ui::Slider>();
  registry.Register<ui::Joystick>();
  registry.Register<ui::PointerEvents>();
  registry.Register<ui::BackKeyListener>();
  registry.Register<ui::FocusGroup>();
  registry.Register<ui::RectMask>();
  registry.Register<ui::ScrollView>();
  registry.Register<ui::GridLayoutGroup>();
  registry.Register<ui::HorizontalLayoutGroup>();
  registry.Register<ui::VerticalLayoutGroup>();
  registry.Register<ui::LayoutElement>();
  registry.Register<ui::ContentSizeFitter>();
  ui::UiArt::Register(TextureLibrary::Global());
  // A function-local static is initialised once, on the first call, and other threads wait for it
  // to finish. The comma turns the void call into the value `true`.
  static const bool methodsAdded = (RegisterUiMethods(data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}

}  // namespace engine
