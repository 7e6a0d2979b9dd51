#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/Component.h"

namespace engine {

// Position, z rotation (degrees, counter-clockwise) and scale, relative to a parent.
// World values are composed through the parent chain on demand.
class Transform final : public Component {
  TR_COMPONENT(Transform)

 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (p != localPosition_) Changed();
    localPosition_ = p;
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (degrees != localRotation_) Changed();
    localRotation_ = degrees;
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (s != localScale_) Changed();
    localScale_ = s;
  }

  // Change stamps, from one clock for every transform (main thread only): a change
  // of the local pose, scale or parent takes the clock's next tick. A world pose is
  // unchanged since a stamp while no transform up its chain is later, so the
  // physics sync tests a few integers instead of composing poses.
  uint64_t changeStamp() const { return changeStamp_; }
  // The latest stamp on the chain up to the root.
  uint64_t chainStamp() const {
    uint64_t latest = changeStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) latest = latest > p->changeStamp_ ? latest : p->changeStamp_;
    return latest;
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  // World scale as the product of the chain's scales (no shear).
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // A local direction rotated into world space (scale ignored).
  Vec2 TransformDirection(Vec2 local) const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, like moving an object in an editor's hierarchy.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& ancestor) const;
  // Direct child by name, or a slash path ("Body/Icon").
  Transform* Find(std::string_view path) const;
  Transform& root();

  // Counts, process-wide, the changes of the hierarchy's shape around watched
  // transforms (WatchHierarchy: the interface's elements): a parent or sibling
  // order changed, an object activated or deactivated, a component added,
  // enabled or disabled, an object or component marked for destroying. Caches
  // of what the hierarchy looks like (the interface's layout) compare it
  // instead of walking; the level's own objects move it not at all.
  static uint64_t hierarchyVersion() { return hierarchyVersion_; }
  static void NoteHierarchyChange() { ++hierarchyVersion_; }
  void WatchHierarchy() { hierarchyWatched_ = true; }
  // Counts a change at this transform when it is watched.
  void NoteHierarchyChangeHere() const {
    if (hierarchyWatched_) NoteHierarchyChange();
  }

 private:
  static inline uint64_t hierarchyVersion_ = 0;
  bool hierarchyWatched_ = false;

  friend class Scene;
  friend class GameObject;

  void Changed() { changeStamp_ = ++clock_; }

  static inline uint64_t clock_ = 0;
  uint64_t changeStamp_ = 0;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_ = Vec3::One();
  Transform* parent_ = nullptr;       // non-owning: hierarchy links, kept consistent by Scene
  std::vector<Transform*> children_;  // non-owning
};

}  // namespace engine
