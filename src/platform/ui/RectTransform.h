#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

// The rectangle of an interface element, beside its Transform. The element's
// pivot sits at anchoredPosition from its anchor reference: the point of the
// anchor box (anchorMin..anchorMax, fractions of the parent's rectangle) at the
// pivot's fraction. Its size is the anchor box's size plus sizeDelta. Units are
// canvas units, y up.
//
// The Transform keeps the element's real pose, so tweens of local position,
// scale and rotation work as they do on any object, and the world position of
// an element is its screen pixel (see Canvas). When the parent's rectangle or
// the anchors change, the element's local position moves with its anchor
// reference, keeping its anchored position. Before the element wakes, the
// anchored position is only stored: a UI object is placed by anchoredPosition,
// not by the object's "position" in a scene file.
//
// The four layout fields are set through their setters, which tell the
// interface's layout pass that this element's canvas needs laying out again:
// a frame where no element changed lays nothing out.
class RectTransform final : public Component {
  TR_COMPONENT(RectTransform)

 public:
  void Fields(data::FieldVisitor& f) override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Sets anchors (and the pivot) in one go, keeping the anchored position.
  void SetAnchors(Vec2 min, Vec2 max);

  // The rectangle relative to the pivot, in local units.
  Rect rect() const;
  Vec2 size() const;
  // Changes sizeDelta so the rectangle gets this size with the current anchors.
  void SetSize(Vec2 size);
  // The parent's rectangle size: its RectTransform's, a root canvas's, or none (0, 0).
  Vec2 ParentSize() const;

  // Corners in screen pixels, counter-clockwise from the bottom-left.
  void GetScreenCorners(Vec2 (&corners)[4]) const;
  Vec2 ScreenCenter() const;
  // A screen pixel in local units (relative to the pivot, y up).
  Vec2 ScreenToLocal(Vec2 screen) const;
  // False also while the element is scaled to nothing on an axis.
  bool ContainsScreenPoint(Vec2 screen) const;

  // Moves the Transform after a change of the anchor reference (the parent
  // resized, anchors or pivot changed). The interface's layout pass calls it
  // when the element's canvas changed; reading or setting the anchored
  // position does it first.
  void Layout() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Asks the layout pass for this element's canvas; a changed value only.
  void Change(Vec2& field, Vec2 value);

  Vec2 AnchorReference() const;
  bool IsCanvasRoot() const;

  // Takes a move of the Transform by code or a tween into the anchored position.
  void Observe() const;
  void Place(Vec2 anchored) const;

  // Until the element wakes: the anchored position. Afterwards: the last one
  // known, kept exactly while nobody moves the Transform, so resizes never drift.
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};

  mutable Vec2 anchored_;
  // The anchor reference and parent the Transform was last placed against, and
  // the local position it was given then.
  mutable Vec2 reference_;
  mutable Ref<Transform> referenceParent_;
  mutable Vec2 placedAt_;
  mutable bool placed_ = false;
};

}  // namespace engine::ui
