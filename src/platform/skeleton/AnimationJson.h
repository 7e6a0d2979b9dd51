#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/math/Color.h"

namespace engine {

// Writes one animation of the skeleton file format in code, for generators:
//   AnimationJson("InOutSine").Rotate("body", {{0, 0}, {0.5f, 8}, {1, 0}}).json
// Keys without a curve take the builder's default curve.
class AnimationJson {
 public:
  struct Angle {
    float time;
    float degrees;
    const char* curve = nullptr;
  };
  struct Pair {
    float time;
    float x;
    float y;
    const char* curve = nullptr;
  };
  struct Tint {
    float time;
    Color color;
    const char* curve = nullptr;
  };
  struct Show {
    float time;
    const char* attachment;  // null: show nothing
  };

  explicit AnimationJson(std::string defaultCurve = "Linear") : curve_(std::move(defaultCurve)) {}

  AnimationJson& Rotate(std::string_view bone, const std::vector<Angle>& keys);
  AnimationJson& Translate(std::string_view bone, const std::vector<Pair>& keys);
  AnimationJson& Scale(std::string_view bone, const std::vector<Pair>& keys);
  AnimationJson& SlotColor(std::string_view slot, const std::vector<Tint>& keys);
  AnimationJson& SlotAttachment(std::string_view slot, const std::vector<Show>& keys);
  AnimationJson& Duration(float seconds);

  data::Json json = data::Json::object();

 private:
  data::Json Key(float time, data::Json value, const char* curve) const;
  data::Json& Timeline(const char* group, std::string_view name, const char* property);

  std::string curve_;
};

}  // namespace engine
