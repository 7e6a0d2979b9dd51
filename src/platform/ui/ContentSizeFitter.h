#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

// Sizes its RectTransform to what its content needs: the preferred size of
// the layout group on the same object (a scroll view's grid grows with its
// items), or of the Text there (a wrapped notice grows downwards). The layout
// pass runs it before the group lays out. The pivot stays where it is, so a
// content anchored and pivoted at the top grows downwards.
class ContentSizeFitter final : public Component, public LayoutInput {
  TR_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fields(data::FieldVisitor& f) override;
  // Resizes now (the layout pass calls it).
  void SetLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Its modes, or the text it fits (a label's text is a plain field).
  bool LayoutInputsChanged() override;

 private:
  struct Inputs {
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
    std::string text;
    float fontSize = 0.0f;
    float lineSpacing = 0.0f;
    bool wrap = false;
    bool bold = false;
    bool operator==(const Inputs&) const = default;
  };
  // Whether `inputs` differs from what it holds now; fills it with what it holds.
  bool Differs(Inputs& inputs) const;
  Inputs laidOut_;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::ContentSizeFitter::FitMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
