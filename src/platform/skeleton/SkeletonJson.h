#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

// Reads the skeleton format of assets/skeletons/ (docs/engine/skeleton.md).
// Every key must be known and every name must resolve; the first problem
// fails the whole read with a message naming the file, the skeleton, the
// skin or animation, and the field:
//   assets/skeletons/ball.json: skeleton "ball": animation "idle": field "bones.body.rotate[1].time": ...
class SkeletonJson {
 public:
  // file: how messages name the file; name: the skeleton's (its file name).
  static std::unique_ptr<SkeletonData> Parse(const data::Json& json, std::string_view file, std::string_view name,
                                             std::string& error);
};

}  // namespace engine
