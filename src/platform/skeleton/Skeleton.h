#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Affine2D.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

// A bone's current local pose and the skeleton-space transform made from it.
struct BonePose {
  Vec2 position;
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  Affine2D world;  // bone space to skeleton space, after UpdateWorldTransform
};

struct SlotPose {
  Color color = Color::White();
  const Attachment* attachment = nullptr;  // non-owning: lives in the skeleton data
};

// One posable instance of skeleton data, wearing one skin. Animations write
// the local poses; UpdateWorldTransform composes them down the bone tree.
// The data must outlive the skeleton (assets live as long as their database).
class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& data() const { return *data_; }

  // Every slot shows the new skin's setup attachment at once. False (and
  // nothing changes) for a name the data has no skin for.
  bool SetSkin(std::string_view name);
  const SkeletonSkin* skin() const { return skin_; }

  // Bones, slot colours, attachments and draw order back to the setup pose.
  void SetToSetupPose();
  void UpdateWorldTransform();

  // Shows the named attachment of the skin (or the default skin) in a slot;
  // empty shows nothing. False when neither skin has that name for the slot.
  bool SetAttachment(int slot, std::string_view name);

  std::vector<BonePose>& bones() { return bones_; }
  const std::vector<BonePose>& bones() const { return bones_; }
  std::vector<SlotPose>& slots() { return slots_; }
  const std::vector<SlotPose>& slots() const { return slots_; }
  // Slot indices, back to front.
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }

  // Multiplies every slot's colour when drawn.
  Color color = Color::White();

 private:
  void CacheSetupAttachments();

  const SkeletonData* data_;  // non-owning, see the class comment
  const SkeletonSkin* skin_ = nullptr;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  std::vector<int> drawOrder_;
  std::vector<const Attachment*> setupAttachments_;  // per slot, for the current skin
};

}  // namespace engine
