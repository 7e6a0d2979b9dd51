/*
 * Keeps a tree of positions, rotations and scales, storing only values local to the parent. World
 * values are worked out on each read by recursing up the parent chain, and the world setters
 * convert back to local ones through the parent. Rotation is a single angle in degrees that turns
 * x and y; z is only scaled and offset.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Scales, rotates, then offsets, and passes the result to the parent. With position (10, 0),
// rotation 90 and scale 2, the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + Vec3(Rotate(Vec2{local.x * localScale_.x, local.y * localScale_.y}, localRotation_));
  p.z = localPosition_.z + local.z * localScale_.z;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the steps of TransformPoint in reverse, outermost parent first. An axis with scale 0
  // cannot be undone and gives 0 instead of dividing by zero.
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec2 d = Rotate(Vec2{p.x - localPosition_.x, p.y - localPosition_.y}, -localRotation_);
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(d.x, localScale_.x), div(d.y, localScale_.y), div(p.z - localPosition_.z, localScale_.z)};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return Rotate(local, rotation()); }

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  NoteHierarchyChangeHere();
  if (parent_) parent_->NoteHierarchyChangeHere();
  if (newParent) newParent->NoteHierarchyChangeHere();
  // Read before parent_ changes, since all three are computed through it.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  Changed();
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (parent_) {
      const Vec3 ps = parent_->lossyScale();
      auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
      // World scale 6 under a parent of scale 2 becomes local 3.
      SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    } else {
      SetLocalScale(worldScale);
    }
  }
  // A root has no parent to switch it off, so it counts as being under an active one.
  gameObject().RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  NoteHierarchyChangeHere();
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal: of three siblings two remain, so an index of 5 becomes 2, the last
  // place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// The walk starts at this transform, so it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed branch does not end the search: for "a/b", if the first child named a has no b, the
    // next child named a is tried.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
