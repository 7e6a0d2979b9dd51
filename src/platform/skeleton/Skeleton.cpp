/*
 * Holds the pose of one skeleton instance and composes local bone poses into skeleton space. The
 * constructor picks the default skin, caches its setup attachments, applies the setup pose and
 * computes the transforms. Later changes to local poses reach the world matrices only through
 * another UpdateWorldTransform call.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>
#include <numeric>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

Affine2D LocalMatrix(const BonePose& pose) {
  const float a = pose.rotation * Mathf::Deg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  // The two vectors are the images of the bone's x and y axes, so scale acts along the bone's own
  // axes before rotation.
  return {pose.position, Vec2{c, s} * pose.scale.x, Vec2{-s, c} * pose.scale.y};
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()), drawOrder_(data.slots.size()) {
  skin_ = data.defaultSkin();
  // The cache has to be filled before SetToSetupPose, which copies the slot attachments from it.
  CacheSetupAttachments();
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkeletonSkin* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  CacheSetupAttachments();
  // Attachments set earlier by name are replaced too, not just those from the old setup pose.
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].attachment = setupAttachments_[i];
  return true;
}

void Skeleton::CacheSetupAttachments() {
  setupAttachments_.resize(data_->slots.size());
  for (size_t i = 0; i < data_->slots.size(); ++i)
    setupAttachments_[i] = data_->FindAttachment(skin_, static_cast<int>(i), data_->slots[i].attachment);
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& setup = data_->bones[i];
    bones_[i].position = setup.position;
    bones_[i].rotation = setup.rotation;
    bones_[i].scale = setup.scale;
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = data_->slots[i].color;
    slots_[i].attachment = setupAttachments_[i];
  }
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::UpdateWorldTransform() {
  // One forward pass is enough because parents come before children, so a parent's world matrix is
  // already up to date here. ReadBones enforces that order.
  for (size_t i = 0; i < bones_.size(); ++i) {
    const int parent = data_->bones[i].parent;
    const Affine2D local = LocalMatrix(bones_[i]);
    bones_[i].world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
  }
}

bool Skeleton::SetAttachment(int slot, std::string_view name) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return false;
  if (name.empty()) {
    slots_[static_cast<size_t>(slot)].attachment = nullptr;
    return true;
  }
  const Attachment* attachment = data_->FindAttachment(skin_, slot, name);
  // A failed lookup leaves the slot showing what it had.
  if (!attachment) return false;
  slots_[static_cast<size_t>(slot)].attachment = attachment;
  return true;
}

}  // namespace engine
