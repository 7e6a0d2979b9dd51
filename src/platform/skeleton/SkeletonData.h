#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Attachment.h"

namespace engine {

// A bone's setup pose relative to its parent. Parents come before children.
struct BoneData {
  std::string name;
  int parent = -1;
  Vec2 position;
  float rotation = 0.0f;  // degrees, counter-clockwise
  Vec2 scale{1.0f, 1.0f};
};

// A slot draws one attachment on a bone; slots are listed in setup draw order (back to front).
struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // setup attachment; empty: none
};

// Named attachments per slot. A skin that lacks an attachment falls back to the "default" skin.
struct SkeletonSkin {
  std::string name;
  std::vector<std::vector<Attachment>> slots;  // by slot index

  const Attachment* Find(int slot, std::string_view attachment) const;
};

// Loaded skeleton data (assets/skeletons/NAME.json): bones, slots, skins and
// animations, shared read-only by every view that shows it.
class SkeletonData final : public data::Asset {
 public:
  static constexpr const char* kTypeName = "SkeletonData";
  const char* TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDefaultSkin = "default";

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkeletonSkin> skins;  // in file order
  std::vector<Animation> animations;

  // Rebuilds the name lookups; the loader calls it once the lists are filled.
  void Index();

  int FindBone(std::string_view name) const { return Lookup(boneIndex_, name); }
  int FindSlot(std::string_view name) const { return Lookup(slotIndex_, name); }
  const SkeletonSkin* FindSkin(std::string_view name) const;
  const SkeletonSkin* defaultSkin() const { return FindSkin(kDefaultSkin); }
  const Animation* FindAnimation(std::string_view name) const;
  // In skin, else in the default skin; null when neither has it.
  const Attachment* FindAttachment(const SkeletonSkin* skin, int slot, std::string_view name) const;

  std::vector<std::string> SkinNames() const;
  std::vector<std::string> AnimationNames() const;

 private:
  using NameIndex = std::map<std::string, int, std::less<>>;
  static int Lookup(const NameIndex& index, std::string_view name);

  NameIndex boneIndex_, slotIndex_, skinIndex_, animationIndex_;
};

}  // namespace engine
