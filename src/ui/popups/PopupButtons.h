#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "ui/popups/UiSounds.h"

// A popup's button listener that holds the popup by a weak handle, so a
// click after the popup is gone does nothing.
class PopupButtons {
 public:
  PopupButtons() = delete;

  template <class P>
  static void OnClick(P& popup, const engine::Ref<engine::ui::Button>& button,
                      std::type_identity_t<std::function<void(P&)>> action) {
    if (!button) return;
    button->onClick.AddListener(popup, [&popup, action = std::move(action)] { action(popup); });
  }

  // A close button: the click sound, then the popup closes.
  template <class P>
  static void CloseOnClick(P& popup, const engine::Ref<engine::ui::Button>& button) {
    OnClick(popup, button, [](P& p) {
      UiSounds::PlayClick();
      p.Close();
    });
  }
};
