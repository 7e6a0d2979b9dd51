/*
 * Computes an element's rectangle from its anchors and its parent's size, and keeps its Transform
 * in step with that. Sizes are not cached: size() asks the parent, which asks its own parent, up
 * to a root canvas or an object without a rectangle. The position state is reference_, anchored_
 * and placedAt_, where placedAt_ is the local position last written or seen. Layout brings the
 * three up to date, and both reading and setting the anchored position go through it once the
 * element is awake.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const Canvas* RootCanvasOn(const GameObject& go) {
  const Canvas* canvas = go.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

// The size of whatever rectangle an object offers its children.
Vec2 RectSizeOf(const Transform& t) {
  if (const auto* rect = t.gameObject().GetComponent<RectTransform>()) return rect->size();
  if (const Canvas* canvas = RootCanvasOn(t.gameObject())) return canvas->size();
  return {};
}

// A root canvas counts as centred even if a RectTransform beside it has another pivot; rect() does
// the same.
Vec2 PivotOf(const Transform& t) {
  const auto* rect = t.gameObject().GetComponent<RectTransform>();
  return rect && !RootCanvasOn(t.gameObject()) ? rect->pivot() : Vec2{0.5f, 0.5f};
}

}  // namespace

void RectTransform::Fields(data::FieldVisitor& f) {
  // The visitor works on copies, so that loaded values pass through the setters and mark the
  // canvas dirty. The position comes last, to be applied against the new anchors.
  Vec2 min = anchorMin_, max = anchorMax_, p = pivot_, delta = sizeDelta_;
  f("anchorMin", min);
  f("anchorMax", max);
  f("pivot", p);
  f("sizeDelta", delta);
  SetAnchorMin(min);
  SetAnchorMax(max);
  SetPivot(p);
  SetSizeDelta(delta);
  // Read and written through the Transform once awake; stored until then.
  Vec2 position = anchoredPosition();
  f("anchoredPosition", position);
  SetAnchoredPosition(position);
}

// Before Awake the value is only stored, and the layout pass is not told.
void RectTransform::Change(Vec2& field, Vec2 value) {
  if (field == value) return;
  field = value;
  if (placed_) Ui(engine()).MarkDirty(transform());
}

void RectTransform::SetAnchorMin(Vec2 value) { Change(anchorMin_, value); }
void RectTransform::SetAnchorMax(Vec2 value) { Change(anchorMax_, value); }
void RectTransform::SetPivot(Vec2 value) { Change(pivot_, value); }
void RectTransform::SetSizeDelta(Vec2 value) { Change(sizeDelta_, value); }

bool RectTransform::IsCanvasRoot() const { return RootCanvasOn(gameObject()) != nullptr; }

Vec2 RectTransform::ParentSize() const {
  const Transform* parent = transform().parent();
  return parent ? RectSizeOf(*parent) : Vec2{};
}

// Anchors (0, 0) to (1, 1) in an 800x600 parent with sizeDelta (-20, -20) give 780x580. When both
// anchors are equal, the size is sizeDelta alone.
Vec2 RectTransform::size() const {
  if (const Canvas* canvas = RootCanvasOn(gameObject())) return canvas->size();
  return Mul(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
}

// The pivot is the origin: a 100x40 element with pivot (0.5, 0) spans (-50, 0) to (50, 40).
Rect RectTransform::rect() const {
  const Vec2 s = size();
  const Vec2 p = IsCanvasRoot() ? Vec2{0.5f, 0.5f} : pivot_;
  return {-Mul(p, s), Mul(Vec2{1.0f, 1.0f} - p, s)};
}

void RectTransform::SetSize(Vec2 newSize) { SetSizeDelta(newSize - Mul(anchorMax_ - anchorMin_, ParentSize())); }

Vec2 RectTransform::AnchorReference() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  const Vec2 parentSize = RectSizeOf(*parent);
  const Vec2 parentMin = -Mul(PivotOf(*parent), parentSize);
  // For a 200x100 parent with a centred pivot, parentMin is (-100, -50); both anchors at (0, 1)
  // then give (-100, 50).
  return parentMin + Mul(anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_), parentSize);
}

void RectTransform::Observe() const {
  const Vec2 local = transform().localPosition().xy();
  // An exact comparison is enough, because placedAt_ holds the very values written. Any difference
  // means other code moved the Transform, and the offset is recomputed from the old reference_.
  if (local != placedAt_) {
    anchored_ = local - reference_;
    placedAt_ = local;
  }
}

void RectTransform::Place(Vec2 anchored) const {
  anchored_ = anchored;
  placedAt_ = reference_ + anchored;
  Transform& t = transform();
  // Only x and y belong to the layout; z is kept as it was.
  t.SetLocalPosition({placedAt_.x, placedAt_.y, t.localPosition().z});
}

void RectTransform::Layout() const {
  if (!placed_ || IsCanvasRoot()) return;
  Transform* parent = transform().parent();
  const Vec2 reference = AnchorReference();
  if (referenceParent_.get() != parent) {
    // Moved to another parent: the Transform keeps its pose, the anchored position follows.
    referenceParent_ = Ref<Transform>(parent);
    reference_ = reference;
    placedAt_ = transform().localPosition().xy();
    anchored_ = placedAt_ - reference_;
    return;
  }
  // Must run before reference_ is replaced, or a move made by other code would be measured from
  // the wrong point. If the reference then goes from x -100 to -150 with anchored x 30, the local
  // x goes from -70 to -120.
  Observe();
  if (reference == reference_) return;
  reference_ = reference;
  Place(anchored_);
}

Vec2 RectTransform::anchoredPosition() const {
  Layout();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (!placed_) {
    anchored_ = position;
    return;
  }
  // Brings reference_ up to date first, since Place adds the new position to it.
  Layout();
  Place(position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // The same anchors again (a script that fits an element every frame): only
  // what reading the anchored position would do.
  if (min == anchorMin_ && max == anchorMax_) {
    Layout();
    return;
  }
  // Read before the anchors change, while it still belongs to the old reference; setting it again
  // afterwards moves the Transform.
  const Vec2 position = anchoredPosition();
  SetAnchorMin(min);
  SetAnchorMax(max);
  SetAnchoredPosition(position);
}

void RectTransform::Awake() {
  transform().WatchHierarchy();
  placed_ = true;
  // Recording the parent here keeps the first Layout from treating the element as moved to a new
  // one, which would take the Transform's pose over the anchored position.
  referenceParent_ = Ref<Transform>(transform().parent());
  reference_ = AnchorReference();
  // A root canvas's Transform is never placed from here; Layout leaves it alone too.
  if (IsCanvasRoot()) return;
  Place(anchored_);
}

// Shown, hidden, made or destroyed (also under an object the interface does
// not watch): the hierarchy's shape changed, and the drawing order with it.
void RectTransform::OnEnable() { Transform::NoteHierarchyChange(); }
void RectTransform::OnDisable() { Transform::NoteHierarchyChange(); }

void RectTransform::GetScreenCorners(Vec2 (&corners)[4]) const {
  const Rect r = rect();
  const Vec2 local[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint({local[i].x, local[i].y, 0.0f}).xy();
}

Vec2 RectTransform::ScreenCenter() const {
  const Vec2 c = rect().center();
  return transform().TransformPoint({c.x, c.y, 0.0f}).xy();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  return transform().InverseTransformPoint({screen.x, screen.y, 0.0f}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  const Vec3 scale = transform().lossyScale();
  // A scale this close to zero has no usable inverse, so the point is rejected before
  // ScreenToLocal needs one.
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
  return rect().Contains(ScreenToLocal(screen));
}

}  // namespace engine::ui
