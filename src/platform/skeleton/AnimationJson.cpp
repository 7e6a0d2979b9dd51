/*
 * Builds the JSON of one animation through chained calls. Each keyed call fetches its array from
 * Timeline, appends one object per key in the order given, and returns the builder, with the
 * result growing in the public json member.
 */
#include "platform/skeleton/AnimationJson.h"

#include "platform/data/JsonValue.h"

namespace engine {

using data::Json;

Json AnimationJson::Key(float time, Json value, const char* curve) const {
  Json key = {{"time", time}, {"value", std::move(value)}};
  const std::string chosen = curve ? curve : curve_;
  // Linear is written by leaving the curve out. This is tested after the default is resolved, so
  // an explicit "Linear" under an "InOutSine" builder also leaves no curve in the file.
  if (chosen != "Linear") key["curve"] = chosen;
  return key;
}

Json& AnimationJson::Timeline(const char* group, std::string_view name, const char* property) {
  // Rotate("body", ...) lands in json["bones"]["body"]["rotate"]. Missing levels are created on
  // the way, and a second call for the same bone and property appends to the first call's keys.
  Json& list = json[group][std::string(name)][property];
  if (!list.is_array()) list = Json::array();
  return list;
}

AnimationJson& AnimationJson::Rotate(std::string_view bone, const std::vector<Angle>& keys) {
  Json& list = Timeline("bones", bone, "rotate");
  for (const Angle& k : keys) list.push_back(Key(k.time, k.degrees, k.curve));
  return *this;
}

AnimationJson& AnimationJson::Translate(std::string_view bone, const std::vector<Pair>& keys) {
  Json& list = Timeline("bones", bone, "translate");
  for (const Pair& k : keys) list.push_back(Key(k.time, Json::array({k.x, k.y}), k.curve));
  return *this;
}

AnimationJson& AnimationJson::Scale(std::string_view bone, const std::vector<Pair>& keys) {
  Json& list = Timeline("bones", bone, "scale");
  for (const Pair& k : keys) list.push_back(Key(k.time, Json::array({k.x, k.y}), k.curve));
  return *this;
}

AnimationJson& AnimationJson::SlotColor(std::string_view slot, const std::vector<Tint>& keys) {
  Json& list = Timeline("slots", slot, "color");
  for (const Tint& k : keys) list.push_back(Key(k.time, data::ToJson(k.color), k.curve));
  return *this;
}

AnimationJson& AnimationJson::SlotAttachment(std::string_view slot, const std::vector<Show>& keys) {
  Json& list = Timeline("slots", slot, "attachment");
  // Skips Key, and with it the default curve, because a switch of attachment has nothing to ease.
  for (const Show& k : keys) list.push_back({{"time", k.time}, {"value", k.attachment ? Json(k.attachment) : Json(nullptr)}});
  return *this;
}

AnimationJson& AnimationJson::Duration(float seconds) {
  json["duration"] = seconds;
  return *this;
}

}  // namespace engine
