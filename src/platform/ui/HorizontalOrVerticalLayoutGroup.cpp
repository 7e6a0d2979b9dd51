/*
 * Places children one after another in a row or a column, with vertical_ choosing the axis.
 * ChildSize settles each child's size, Arrange adds the sizes up into a block, aligns it and walks
 * along it, and PreferredSize adds up the same sizes plus the padding. The two sums must stay
 * alike, or the reported size no longer matches what is laid out.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::AddSettings(SettingsKey& key) const {
  key.Add(spacing);
  key.Add(childControlWidth ? 1.0f : 0.0f);
  key.Add(childControlHeight ? 1.0f : 0.0f);
  key.Add(reverseArrangement ? 1.0f : 0.0f);
}

void HorizontalOrVerticalLayoutGroup::Fields(data::FieldVisitor& f) {
  LayoutGroup::Fields(f);
  f("spacing", spacing);
  f("childControlWidth", childControlWidth);
  f("childControlHeight", childControlHeight);
  f("reverseArrangement", reverseArrangement);
}

Vec2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, const Rect& inner, int count) const {
  Vec2 size = child.size();
  const float gaps = spacing * static_cast<float>(std::max(count - 1, 0));
  // Three children in a length of 320 with spacing 10 get (320 - 20) / 3 = 100 each; gaps longer
  // than the space leave 0, not a negative size.
  const float share = count > 0 ? std::max(0.0f, ((vertical_ ? inner.size().y : inner.size().x) - gaps) / count) : 0.0f;
  if (childControlWidth) size.x = vertical_ ? inner.size().x : share;
  if (childControlHeight) size.y = vertical_ ? share : inner.size().y;
  return size;
}

std::vector<Rect> HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                                           const Rect& inner) const {
  const int count = static_cast<int>(children.size());
  std::vector<Vec2> sizes;
  Vec2 block;
  for (const RectTransform* child : children) {
    const Vec2 s = ChildSize(*child, inner, count);
    sizes.push_back(s);
    if (vertical_) block = {std::max(block.x, s.x), block.y + s.y};
    else block = {block.x + s.x, std::max(block.y, s.y)};
  }
  const float gaps = spacing * static_cast<float>(std::max(count - 1, 0));
  (vertical_ ? block.y : block.x) += gaps;
  const Vec2 topLeft = AlignedTopLeft(inner, block);
  // Across the row or column, each child is aligned on its own.
  const int a = static_cast<int>(childAlignment);
  // Reads the alignment number as a cell in rows of three: 5 is 5 % 3 = 2 across, factor 1, and 5
  // / 3 = 1 down, factor 0.5. The integer division must come before the cast.
  const float across = vertical_ ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
  std::vector<Rect> out(children.size());
  float along = 0.0f;
  for (int k = 0; k < count; ++k) {
    // Reversing changes the order of placing, not of the result: the last child is placed first,
    // but its rectangle still goes to its own index.
    const int i = reverseArrangement ? count - 1 - k : k;
    const Vec2 s = sizes[static_cast<size_t>(i)];
    Vec2 min;
    if (vertical_) {
      // y grows upwards, so a column runs towards smaller y: after a child 40 high and spacing 10,
      // one 60 high gets its lower edge 50 + 60 = 110 below the top.
      min = {topLeft.x + (block.x - s.x) * across, topLeft.y - along - s.y};
      along += s.y + spacing;
    } else {
      min = {topLeft.x + along, topLeft.y - s.y - (block.y - s.y) * across};
      along += s.x + spacing;
    }
    out[static_cast<size_t>(i)] = {min, min + s};
  }
  return out;
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  const RectTransform* own = GetComponent<RectTransform>();
  const Vec2 ownSize = own ? own->size() : Vec2{};
  // Only the size matters to ChildSize, so the rectangle can start at the origin.
  const Rect inner{{}, {ownSize.x - padding.horizontal(), ownSize.y - padding.vertical()}};
  Vec2 block;
  for (const RectTransform* child : children) {
    // Children controlled along the axis share the present inner length, so that axis normally
    // reports its current size back: 3 * 100 + 20 = 320.
    const Vec2 s = ChildSize(*child, inner, static_cast<int>(children.size()));
    if (vertical_) block = {std::max(block.x, s.x), block.y + s.y};
    else block = {block.x + s.x, std::max(block.y, s.y)};
  }
  const float gaps = spacing * static_cast<float>(std::max(static_cast<int>(children.size()) - 1, 0));
  (vertical_ ? block.y : block.x) += gaps;
  return block + Vec2{padding.horizontal(), padding.vertical()};
}

}  // namespace engine::ui
