/*
 * Resizes a RectTransform to the preferred size of the layout group or text beside it, on the axes
 * that ask for it. While enabled it is watched by the interface system, and a snapshot of its
 * modes and text fields shows whether those inputs changed since the last check.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/object/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void ContentSizeFitter::Fields(data::FieldVisitor& f) {
  f("horizontalFit", horizontalFit);
  f("verticalFit", verticalFit);
}

bool ContentSizeFitter::Differs(Inputs& in) const {
  bool differs = in.horizontal != horizontalFit || in.vertical != verticalFit;
  in.horizontal = horizontalFit;
  in.vertical = verticalFit;
  if (const Text* t = GetComponent<Text>()) {
    differs = differs || in.text != t->text || in.fontSize != t->fontSize || in.lineSpacing != t->lineSpacing ||
              in.wrap != t->wrap || in.bold != t->bold;
    // Copied only on a difference, so checking an unchanged label copies no string.
    if (in.text != t->text) in.text = t->text;
    in.fontSize = t->fontSize;
    in.lineSpacing = t->lineSpacing;
    in.wrap = t->wrap;
    in.bold = t->bold;
  }
  return differs;
}

bool ContentSizeFitter::LayoutInputsChanged() { return Differs(laidOut_); }

void ContentSizeFitter::OnEnable() {
  // The result is dropped: this call just fills the snapshot, so later checks report changes made
  // after enabling.
  Differs(laidOut_);
  Ui(engine()).Watch(*this, *this);
}
void ContentSizeFitter::OnDisable() { Ui(engine()).Unwatch(*this); }

void ContentSizeFitter::SetLayout() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || !isActiveAndEnabled()) return;
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  Vec2 preferred;
  // An enabled group takes precedence over a Text; a disabled one falls through to it.
  if (const LayoutGroup* group = GetComponent<LayoutGroup>(); group && group->enabled())
    preferred = group->PreferredSize();
  else if (const Text* text = GetComponent<Text>())
    preferred = text->PreferredSize();
  else
    return;
  // An unconstrained axis keeps its current size: 300x40 with preferred 280x90 and only the
  // vertical fit set becomes 300x90.
  Vec2 size = rect->size();
  if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
  if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
  if (size != rect->size()) rect->SetSize(size);
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>>
engine::data::EnumNames<engine::ui::ContentSizeFitter::FitMode>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Unconstrained"}, {1, "PreferredSize"}};
  return kNames;
}
