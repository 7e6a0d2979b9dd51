/*
 * Reads JSON into the fields that a visit callback declares. Field calls go through Take, which
 * finds the key and notes it in taken_; Finish then looks for keys that were not noted, so it must
 * run after the visit. Lists, structs and event calls open a nested reader with a longer path and
 * the same ReadContext. Because they share its error, a failure in a nested scope also makes Take
 * return null in the scopes around it.
 */
#include "platform/data/JsonReader.h"

#include <algorithm>

#include "platform/data/Event.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Where.h"

namespace engine::data {
namespace {

// A game object is described by what it lacks, anything else by what it is: "#door" has no Gate,
// but "#door/Coin" is a Coin, not a Gate.
std::string Mismatch(std::string_view text, const Object& target, std::string_view expected) {
  const std::string quoted = "reference \"" + std::string(text) + "\"";
  if (dynamic_cast<const GameObject*>(&target)) return quoted + " has no " + std::string(expected);
  return quoted + " is a " + TypeNameOf(target) + ", not a " + std::string(expected);
}

}  // namespace

JsonReader::JsonReader(const Json& value, ReadContext& context, std::string path)
    : value_(value), context_(context), path_(std::move(path)) {}

bool JsonReader::Read(const Json& value, ReadContext& context, const std::function<void(FieldVisitor&)>& visit) {
  JsonReader reader(value, context);
  visit(reader);
  reader.Finish();
  return context.error.empty();
}

// Null stands for an absent key as well as for an error; callers return in both cases and leave
// the field as it was. An empty name takes the scope's whole value, which lets a reader stand for
// a bare number or string.
const Json* JsonReader::Take(std::string_view name) {
  if (failed()) return nullptr;
  if (name.empty()) {
    takenWhole_ = true;
    return &value_;
  }
  if (!value_.is_object()) {
    Fail(path_, "expected an object, got " + Describe(value_));
    return nullptr;
  }
  auto it = value_.find(std::string(name));
  if (it == value_.end()) return nullptr;
  taken_.emplace_back(name);
  return &*it;
}

// In scope "skins[2]" the name "color" gives "skins[2].color"; at the top it gives just "color".
std::string JsonReader::PathOf(std::string_view name) const {
  if (name.empty()) return path_;
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

// Setting context_.error is also what stops the read, since failed() tests it.
void JsonReader::Fail(const std::string& path, const std::string& problem) {
  if (failed()) return;
  context_.error = context_.where + ": " + (path.empty() ? "" : "field \"" + path + "\": ") + problem;
}

void JsonReader::Finish() {
  if (failed() || takenWhole_) return;
  // Take makes the same check, but a visit that declares no fields never calls it.
  if (!value_.is_object()) return Fail(path_, "expected an object, got " + Describe(value_));
  for (const auto& [key, unused] : value_.items()) {
    if (std::find(taken_.begin(), taken_.end(), key) != taken_.end()) continue;
    context_.error = context_.where + ": unknown field \"" + PathOf(key) + "\"";
    return;
  }
}

template <class T>
void JsonReader::Scalar(std::string_view name, T& value) {
  const Json* json = Take(name);
  if (!json) return;
  // An empty string from FromJson means success.
  if (std::string problem = FromJson(*json, value); !problem.empty()) Fail(PathOf(name), problem);
}

void JsonReader::Field(std::string_view name, bool& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, int& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, int64_t& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, float& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, std::string& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, Vec2& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, Vec3& value) { Scalar(name, value); }
void JsonReader::Field(std::string_view name, Color& value) { Scalar(name, value); }

void JsonReader::EnumField(std::string_view name, int64_t& value,
                           std::span<const std::pair<int64_t, std::string_view>> names) {
  const Json* json = Take(name);
  if (!json) return;
  if (std::string problem = EnumFromJson(*json, value, names); !problem.empty()) Fail(PathOf(name), problem);
}

Object* JsonReader::ResolveRef(const Json& json, const std::string& path) {
  if (!json.is_string()) {
    Fail(path, "expected a reference \"#id\" or \"@path\", got " + Describe(json));
    return nullptr;
  }
  if (!context_.resolve) {
    Fail(path, "references are not allowed here");
    return nullptr;
  }
  std::string problem;
  // get_ref avoids a copy and relies on the is_string check above.
  Object* target = context_.resolve(json.get_ref<const std::string&>(), problem);
  if (!target) Fail(path, problem);
  return target;
}

void JsonReader::RefField(std::string_view name, RefSlot& slot) {
  const Json* json = Take(name);
  if (!json) return;
  // An explicit null empties the slot, unlike an absent key, which keeps its target.
  if (json->is_null()) {
    slot.clear();
    return;
  }
  Object* target = ResolveRef(*json, PathOf(name));
  // A non-null target means that json was a string, so get_ref is valid here.
  if (target && !slot.assign(*target, {}))
    Fail(PathOf(name), Mismatch(json->get_ref<const std::string&>(), *target, slot.expectedType));
}

void JsonReader::ListField(std::string_view name, ListAccess& list) {
  const Json* json = Take(name);
  if (!json) return;
  if (!json->is_array()) return Fail(PathOf(name), "expected a list, got " + Describe(*json));
  list.resize(0);  // replaced whole: elements start from their defaults
  list.resize(json->size());
  // After an error the list keeps its full size, and the elements not yet visited stay at their
  // defaults.
  for (size_t i = 0; i < json->size() && !failed(); ++i) {
    JsonReader element((*json)[i], context_, PathOf(name) + "[" + std::to_string(i) + "]");
    list.visitElement(element, i);
    element.Finish();
  }
}

void JsonReader::StructField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) {
  const Json* json = Take(name);
  if (!json) return;
  // The nested reader has its own taken_, so a key counts as known only if this struct declares
  // it.
  JsonReader inner(*json, context_, PathOf(name));
  visitFields(inner);
  inner.Finish();
}

// Collects the keys first and resolves the target last, so mistakes in the call's shape are
// reported before a failed lookup.
void JsonReader::ReadCall(const Json& json, const std::string& path, EventBase& event) {
  JsonReader call(json, context_, path);
  const Json* target = call.Take("target");
  std::string method;
  call.Field("method", method);
  Argument arg;
  if (const Json* a = call.Take("arg"))
    if (std::string problem = ArgumentFromJson(*a, arg); !problem.empty()) return Fail(path + ".arg", problem);
  // Runs before the checks for missing keys so that a misspelt one is named: with "taget" the
  // message is an unknown field, not a missing "target".
  call.Finish();
  if (failed()) return;
  if (!target) return Fail(path, "a call needs a \"target\"");
  if (method.empty()) return Fail(path, "a call needs a \"method\"");
  if (!context_.methods) return Fail(path, "events are not allowed here");
  Object* object = ResolveRef(*target, path + ".target");
  std::string problem;
  // A null object was already reported by ResolveRef.
  if (object && !event.AddPersistentCall(*object, method, std::move(arg), *context_.methods, problem))
    Fail(path, problem);
}

void JsonReader::EventField(std::string_view name, EventBase& event) {
  const Json* json = Take(name);
  if (!json) return;
  if (!json->is_array()) return Fail(PathOf(name), "expected a list of calls, got " + Describe(*json));
  // The calls are replaced, not extended, so a prefab override that sets an event drops the calls
  // bound from the prefab's own fields.
  event.ClearPersistentCalls();
  for (size_t i = 0; i < json->size() && !failed(); ++i)
    ReadCall((*json)[i], PathOf(name) + "[" + std::to_string(i) + "]", event);
}

}  // namespace engine::data
