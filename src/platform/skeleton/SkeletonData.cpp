/*
 * Answers name lookups on loaded skeleton data. Index builds one name-to-position map per list,
 * and the Find functions turn a position into an index or a pointer into the list. The maps do not
 * follow later edits, so Index must run again after a list changes.
 */
#include "platform/skeleton/SkeletonData.h"

namespace engine {
namespace {

// When two items share a name, emplace keeps the first one's position.
template <class T>
void Build(std::map<std::string, int, std::less<>>& index, const std::vector<T>& items) {
  index.clear();
  for (size_t i = 0; i < items.size(); ++i) index.emplace(items[i].name, static_cast<int>(i));
}

}  // namespace

// Searches the slot's short list in order; a slot number out of range counts as not found.
const Attachment* SkeletonSkin::Find(int slot, std::string_view attachment) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
  for (const Attachment& a : slots[static_cast<size_t>(slot)])
    if (a.name == attachment) return &a;
  return nullptr;
}

void SkeletonData::Index() {
  Build(boneIndex_, bones);
  Build(slotIndex_, slots);
  Build(skinIndex_, skins);
  Build(animationIndex_, animations);
}

// The map's transparent comparison lets a string_view be looked up without building a string. -1
// means no such name.
int SkeletonData::Lookup(const NameIndex& index, std::string_view name) {
  auto it = index.find(name);
  return it == index.end() ? -1 : it->second;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
  const int i = Lookup(skinIndex_, name);
  return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const int i = Lookup(animationIndex_, name);
  return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

const Attachment* SkeletonData::FindAttachment(const SkeletonSkin* skin, int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (skin)
    if (const Attachment* a = skin->Find(slot, name)) return a;
  const SkeletonSkin* fallback = defaultSkin();
  // When skin already is the default, it has just been searched, so the second search is skipped.
  return fallback && fallback != skin ? fallback->Find(slot, name) : nullptr;
}

std::vector<std::string> SkeletonData::SkinNames() const {
  std::vector<std::string> out;
  for (const SkeletonSkin& s : skins) out.push_back(s.name);
  return out;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  std::vector<std::string> out;
  for (const Animation& a : animations) out.push_back(a.name);
  return out;
}

}  // namespace engine
