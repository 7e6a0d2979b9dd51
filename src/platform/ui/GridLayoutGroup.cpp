/*
 * Lays children out in a grid of equal cells. TableFor turns the child count and the inner size
 * into columns and rows; Arrange aligns the resulting block and returns one rectangle per child,
 * in the order of the children, while PreferredSize measures the same table and adds the padding.
 * The functions at the end list the enum values with their names.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Holds each of this class's own fields that Arrange depends on; a new one belongs both here and
// in Fields.
void GridLayoutGroup::AddSettings(SettingsKey& key) const {
  key.Add(cellSize);
  key.Add(spacing);
  key.Add(static_cast<float>(startCorner));
  key.Add(static_cast<float>(startAxis));
  key.Add(static_cast<float>(constraint));
  key.Add(static_cast<float>(constraintCount));
}
namespace {

// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows, and no children need 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// How many cells of `cell` with `gap` between them fit in `length`; at least one.
int Fitting(float length, float cell, float gap) {
  // A cell and gap that add up to nothing or less would divide by zero or give a negative count.
  if (cell + gap <= 0.0f) return 1;
  // n cells have only n - 1 gaps, so one gap is added to the length first: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The small addend keeps an exact fit from losing a cell to
  // float rounding.
  return std::max(1, static_cast<int>(std::floor((length + gap) / (cell + gap) + 1e-4f)));
}

}  // namespace

void GridLayoutGroup::Fields(data::FieldVisitor& f) {
  LayoutGroup::Fields(f);
  f("cellSize", cellSize);
  f("spacing", spacing);
  f("startCorner", startCorner);
  f("startAxis", startAxis);
  f("constraint", constraint);
  f("constraintCount", constraintCount);
}

// Columns come out at least 1 in each branch, and Arrange divides by them unguarded. Rows can be 0
// when there are no children, hence the max there.
GridLayoutGroup::Table GridLayoutGroup::TableFor(int count, Vec2 inner) const {
  Table t;
  const int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    t.columns = fixed;
    t.rows = CeilDiv(count, t.columns);
  } else if (constraint == Constraint::FixedRowCount) {
    t.rows = fixed;
    t.columns = std::max(1, CeilDiv(count, t.rows));
  } else if (startAxis == Axis::Horizontal) {
    t.columns = Fitting(inner.x, cellSize.x, spacing.x);
    t.rows = CeilDiv(count, t.columns);
  } else {
    t.rows = Fitting(inner.y, cellSize.y, spacing.y);
    t.columns = std::max(1, CeilDiv(count, t.rows));
  }
  return t;
}

std::vector<Rect> GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& inner) const {
  const int count = static_cast<int>(children.size());
  const Table table = TableFor(count, inner.size());
  // The cells in use: a short first row still counts as the table's width.
  const int columns = startAxis == Axis::Horizontal ? std::min(table.columns, std::max(count, 1)) : table.columns;
  const int rows = startAxis == Axis::Vertical ? std::min(table.rows, std::max(count, 1)) : table.rows;
  // With room for five columns but only three children, the block is 3 * 100 + 2 * 10 = 320 wide,
  // so alignment centres the filled cells and not the empty ones.
  const Vec2 block{columns * cellSize.x + std::max(columns - 1, 0) * spacing.x,
                   rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
  const Vec2 topLeft = AlignedTopLeft(inner, block);
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  std::vector<Rect> out;
  out.reserve(children.size());
  for (int i = 0; i < count; ++i) {
    // Child 5 lands in column 2, row 1 when filling rows of three, and in column 1, row 2 when
    // filling columns of three.
    int column = startAxis == Axis::Horizontal ? i % table.columns : i / std::max(table.rows, 1);
    int row = startAxis == Axis::Horizontal ? i / table.columns : i % std::max(table.rows, 1);
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    // y grows upwards and min is the lower edge, so a cell's own height is taken off too: from a
    // top of 0, row 1 spans -210 to -110.
    const Vec2 min{topLeft.x + column * (cellSize.x + spacing.x), topLeft.y - row * (cellSize.y + spacing.y) - cellSize.y};
    out.push_back({min, min + cellSize});
  }
  return out;
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int count = static_cast<int>(LaidOutChildren().size());
  const RectTransform* own = GetComponent<RectTransform>();
  const Vec2 ownSize = own ? own->size() : Vec2{};
  // Fits the cells into the object's present size, so a flexible grid's height follows its current
  // width.
  const Table t = TableFor(count, {ownSize.x - padding.horizontal(), ownSize.y - padding.vertical()});
  const int columns = startAxis == Axis::Horizontal ? std::min(t.columns, count) : t.columns;
  const int rows = startAxis == Axis::Vertical ? std::min(t.rows, count) : t.rows;
  // Without the test, zero cells would give a length of minus one gap.
  const auto length = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
  return {length(columns, cellSize.x, spacing.x) + padding.horizontal(),
          length(rows, cellSize.y, spacing.y) + padding.vertical()};
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::GridLayoutGroup::Corner>::values() {
  // Static, because the returned span only points at the array. The numbers must match the enum in
  // the header.
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "UpperLeft"}, {1, "UpperRight"}, {2, "LowerLeft"}, {3, "LowerRight"}};
  return kNames;
}

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::GridLayoutGroup::Axis>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Horizontal"}, {1, "Vertical"}};
  return kNames;
}

std::span<const std::pair<int64_t, std::string_view>>
engine::data::EnumNames<engine::ui::GridLayoutGroup::Constraint>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "Flexible"}, {1, "FixedColumnCount"}, {2, "FixedRowCount"}};
  return kNames;
}
