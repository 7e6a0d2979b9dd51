#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// A row or a column: children one after another with `spacing` between them,
// in their own sizes unless the group controls them. childControlWidth and
// childControlHeight: along the row (or column) the children share the inner
// length equally; across it each child spans the inner breadth. The block is
// placed by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  void Fields(data::FieldVisitor& f) override;
  Vec2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  std::vector<Rect> Arrange(const std::vector<RectTransform*>& children, const Rect& inner) const override;
  void AddSettings(SettingsKey& key) const override;

 private:
  Vec2 ChildSize(const RectTransform& child, const Rect& inner, int count) const;
  bool vertical_;
};

}  // namespace engine::ui
