#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <array>
#include <utility>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

class RectTransform;

// Where a block of children sits inside the padded rectangle when it is smaller.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

// Base of the layout groups: places the active children of its object (in
// hierarchy order; children with an `ignoreLayout` LayoutElement are left
// alone) inside its rectangle less `padding`. The interface's layout pass runs
// it before the children are placed whenever its canvas changed (its own
// fields included, seen by LayoutInputsChanged), so a child added, removed,
// shown or hidden moves the others at once. A laid-out child gets point
// anchors at the top-left corner; its pivot is kept.
class LayoutGroup : public Component, public LayoutInput {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // padding, childAlignment; subclasses call it first.
  void Fields(data::FieldVisitor& f) override;

  // Places the children now (the layout pass calls it).
  void SetLayout();
  // The size the children need, padding included (what a ContentSizeFitter gives it).
  virtual Vec2 PreferredSize() const = 0;

  // The children it lays out now.
  std::vector<RectTransform*> LaidOutChildren() const;

 protected:
  // Its settings as numbers, to see a change of a plain field.
  struct SettingsKey {
    std::array<float, 16> values{};
    size_t count = 0;
    void Add(float v) {
      if (count < values.size()) values[count++] = v;
    }
    void Add(Vec2 v) {
      Add(v.x);
      Add(v.y);
    }
    bool operator==(const SettingsKey&) const = default;
  };

  LayoutGroup() = default;
  void OnEnable() override;
  void OnDisable() override;
  bool LayoutInputsChanged() override;
  // The subclass's own settings.
  virtual void AddSettings(SettingsKey& key) const = 0;
  // Rectangles for each laid-out child, in the group's local units (relative
  // to its pivot, y up); same order as LaidOutChildren.
  virtual std::vector<Rect> Arrange(const std::vector<RectTransform*>& children, const Rect& inner) const = 0;
  // Where a block of `size` goes inside `inner` by childAlignment (its top-left corner).
  Vec2 AlignedTopLeft(const Rect& inner, Vec2 size) const;
  // Puts a child over a rectangle of the group.
  static void Place(RectTransform& child, const Rect& area);

 private:
  SettingsKey laidOut_;
};

// Marks a child that its group should skip (a badge placed by hand).
class LayoutElement final : public Component, public LayoutInput {
  TR_COMPONENT(LayoutElement)

 public:
  bool ignoreLayout = false;
  void Fields(data::FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool LayoutInputsChanged() override;

 private:
  bool laidOut_ = false;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::TextAnchor> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
