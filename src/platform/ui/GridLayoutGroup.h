#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a table of equal cells of cellSize, spacing apart. They fill
// rows (startAxis Horizontal) or columns (Vertical) from startCorner. The
// number of columns (or rows) is constraintCount with FixedColumnCount (or
// FixedRowCount), else as many as fit the inner width (or height), at least
// one. The table is placed by childAlignment.
class GridLayoutGroup final : public LayoutGroup {
  TR_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Fields(data::FieldVisitor& f) override;
  Vec2 PreferredSize() const override;

  // Columns and rows for this many children in this inner size.
  struct Table {
    int columns = 1;
    int rows = 0;
  };
  Table TableFor(int count, Vec2 innerSize) const;

 protected:
  std::vector<Rect> Arrange(const std::vector<RectTransform*>& children, const Rect& inner) const override;
  void AddSettings(SettingsKey& key) const override;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::GridLayoutGroup::Corner> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
template <>
struct engine::data::EnumNames<engine::ui::GridLayoutGroup::Axis> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
template <>
struct engine::data::EnumNames<engine::ui::GridLayoutGroup::Constraint> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
