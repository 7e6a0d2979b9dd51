/*
 * Turns a group's rectangle into positions for its children and notices when plain fields that
 * affect this have changed. SetLayout shrinks its own rectangle by the padding, hands
 * LaidOutChildren to the subclass's Arrange and gives each resulting area to Place. Both
 * components here store the settings they start with, then register with Watch;
 * LayoutInputsChanged compares the fields against that stored state.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

void LayoutGroup::Fields(data::FieldVisitor& f) {
  f("padding", padding);
  f("childAlignment", childAlignment);
}

void LayoutElement::Fields(data::FieldVisitor& f) { f("ignoreLayout", ignoreLayout); }

void LayoutElement::OnEnable() {
  laidOut_ = ignoreLayout;
  Ui(engine()).Watch(*this, *this);
}
void LayoutElement::OnDisable() { Ui(engine()).Unwatch(*this); }

// Stores the new value before answering, so one change is reported once and not on each later
// call.
bool LayoutElement::LayoutInputsChanged() {
  if (laidOut_ == ignoreLayout) return false;
  laidOut_ = ignoreLayout;
  return true;
}

void LayoutGroup::OnEnable() {
  // Called for its side effect: it stores the current key, so settings changed while disabled are
  // not reported as new afterwards.
  LayoutInputsChanged();
  Ui(engine()).Watch(*this, *this);
}
void LayoutGroup::OnDisable() { Ui(engine()).Unwatch(*this); }

// The base fills five of the key's sixteen places, which leaves eleven for AddSettings; Add
// ignores values beyond that.
bool LayoutGroup::LayoutInputsChanged() {
  SettingsKey key;
  key.Add(Vec2{padding.left, padding.right});
  key.Add(Vec2{padding.top, padding.bottom});
  key.Add(static_cast<float>(childAlignment));
  AddSettings(key);
  if (key == laidOut_) return false;
  laidOut_ = key;
  return true;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (!child.activeSelf() || child.IsDestroying()) continue;
    // A disabled LayoutElement has no say, so its child is laid out like the others.
    if (const auto* element = child.GetComponent<LayoutElement>(); element && element->enabled() && element->ignoreLayout)
      continue;
    if (auto* rect = child.GetComponent<RectTransform>()) out.push_back(rect);
  }
  return out;
}

void LayoutGroup::SetLayout() {
  const RectTransform* own = GetComponent<RectTransform>();
  if (!own || !isActiveAndEnabled()) return;
  const Rect r = own->rect();
  // With y up, bottom padding raises min.y and top padding lowers max.y.
  const Rect inner{{r.min.x + padding.left, r.min.y + padding.bottom}, {r.max.x - padding.right, r.max.y - padding.top}};
  const std::vector<RectTransform*> children = LaidOutChildren();
  const std::vector<Rect> areas = Arrange(children, inner);
  for (size_t i = 0; i < children.size() && i < areas.size(); ++i) Place(*children[i], areas[i]);
}

// For MiddleRight (5), across is 1 and down 0.5. A 50x20 block in an inner rectangle from (0, 0)
// to (200, 100) has room 150x80, so its top-left corner is (150, 60). A block larger than `inner`
// gets negative room and overhangs the sides it is not aligned to.
Vec2 LayoutGroup::AlignedTopLeft(const Rect& inner, Vec2 size) const {
  const int a = static_cast<int>(childAlignment);
  const float across = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  const float down = static_cast<float>(a / 3) * 0.5f;    // 0 top, 0.5 middle, 1 bottom
  const Vec2 room = inner.size() - size;
  return {inner.min.x + room.x * across, inner.max.y - room.y * down};
}

void LayoutGroup::Place(RectTransform& child, const Rect& area) {
  const RectTransform* parent = child.transform().parent() ? child.transform().parent()->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!parent) return;
  const Rect p = parent->rect();
  const Vec2 size = area.size();
  const Vec2 topLeft{0.0f, 1.0f};
  child.SetAnchorMin(topLeft);
  child.SetAnchorMax(topLeft);
  child.SetSizeDelta(size);
  const Vec2 pivot = child.pivot();
  const Vec2 pivotAt{area.min.x + pivot.x * size.x, area.min.y + pivot.y * size.y};
  // Measured from the parent's top-left corner, where the anchors now are. In a parent from (-100,
  // -50) to (100, 50), an area from (-90, 20) to (-50, 40) with a centred pivot has pivotAt (-70,
  // 30) and position (30, -20).
  const Vec2 position = pivotAt - Vec2{p.min.x, p.max.y};
  if (child.anchoredPosition() != position) child.SetAnchoredPosition(position);
}

}  // namespace engine::ui

// The numbers must stay in step with the enum, because AlignedTopLeft takes column and row from
// them by remainder and division.
std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::TextAnchor>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"}, {3, "MiddleLeft"}, {4, "MiddleCenter"},
      {5, "MiddleRight"}, {6, "LowerLeft"}, {7, "LowerCenter"}, {8, "LowerRight"}};
  return kNames;
}
