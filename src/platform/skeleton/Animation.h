#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/tween/Ease.h"

namespace engine {

class Skeleton;

// How a value moves from one key to the next: eased (Linear is an ease), or
// held until the next key.
struct Curve {
  bool stepped = false;
  Ease ease = Ease::Linear;
};

template <class V>
struct Keyframe {
  float time = 0.0f;
  V value{};
  Curve curve;  // towards the next key
};

// Rotate keys are degrees added to the setup rotation (value.x); translate keys
// are offsets added to the setup position; scale keys multiply the setup scale.
enum class BoneProperty { Rotate, Translate, Scale };

struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Rotate;
  std::vector<Keyframe<Vec2>> keys;
};

// Colour keys replace the slot's colour (alpha included).
struct ColorTimeline {
  int slot = 0;
  std::vector<Keyframe<Color>> keys;
};

// Attachment keys switch what a slot shows; an empty name shows nothing. Always stepped.
struct AttachmentTimeline {
  int slot = 0;
  std::vector<Keyframe<std::string>> keys;
};

// A named set of timelines. Keys are sorted by time; before the first key a
// timeline holds the first value, after the last the last value.
class Animation {
 public:
  std::string name;
  float duration = 0.0f;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;

  // Poses what this animation keys at `time` seconds, blending by alpha
  // (1: replaces what earlier tracks left; attachments switch at 0.5 and up).
  void Apply(Skeleton& skeleton, float time, float alpha) const;
};

}  // namespace engine
