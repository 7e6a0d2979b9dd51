/*
 * Turns the fields an object declares into JSON. Write creates a writer, hands it to the visit
 * callback, and each field method passes its converted value to Put, which builds up out_. Lists
 * and structs use nested writers on the same Context, so a failure at any depth reaches the one
 * error string. An error does not stop the visit; the remaining fields are still written.
 */
#include "platform/data/JsonWriter.h"

#include "platform/data/Asset.h"
#include "platform/data/Event.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Where.h"

namespace engine::data {

// Success leaves error untouched, so the caller has to pass it in empty to tell the outcomes
// apart.
Json NameAssetRef(const Object& target, std::string& error) {
  if (auto* asset = dynamic_cast<const Asset*>(&target)) return "@" + asset->path();
  error = "cannot name a reference to " + DescribeObject(target) + ": only assets can be written here";
  return nullptr;
}

JsonWriter::JsonWriter(Context& context) : context_(context) {}

Json JsonWriter::Write(Context& context, const std::function<void(FieldVisitor&)>& visit) {
  JsonWriter writer(context);
  visit(writer);
  return std::move(writer.out_);
}

// An empty name replaces the whole result, which lets a list element be a bare value such as 3.
// Once out_ is no longer an object, a named field has no place to go and is reported instead of
// stored.
void JsonWriter::Put(std::string_view name, Json value) {
  if (name.empty()) {
    out_ = std::move(value);
  } else if (out_.is_object()) {
    out_[std::string(name)] = std::move(value);
  } else if (context_.error.empty()) {
    context_.error = "field \"" + std::string(name) + "\" sits beside a value written whole";
  }
}

Json JsonWriter::NameRef(const Object* target) {
  if (!target) return nullptr;
  // The separate string shows whether this very name failed, even when the context already holds
  // an earlier error that must be kept.
  std::string error;
  Json text = context_.name(*target, error);
  if (!error.empty() && context_.error.empty()) context_.error = error;
  return text;
}

void JsonWriter::Field(std::string_view name, bool& value) { Put(name, value); }
void JsonWriter::Field(std::string_view name, int& value) { Put(name, value); }
void JsonWriter::Field(std::string_view name, int64_t& value) { Put(name, value); }
void JsonWriter::Field(std::string_view name, float& value) { Put(name, value); }
void JsonWriter::Field(std::string_view name, std::string& value) { Put(name, value); }
void JsonWriter::Field(std::string_view name, Vec2& value) { Put(name, ToJson(value)); }
void JsonWriter::Field(std::string_view name, Vec3& value) { Put(name, ToJson(value)); }
void JsonWriter::Field(std::string_view name, Color& value) { Put(name, ToJson(value)); }

void JsonWriter::EnumField(std::string_view name, int64_t& value,
                           std::span<const std::pair<int64_t, std::string_view>> names) {
  Put(name, EnumToJson(value, names));
}

void JsonWriter::RefField(std::string_view name, RefSlot& slot) { Put(name, NameRef(slot.current)); }

void JsonWriter::ListField(std::string_view name, ListAccess& list) {
  Json items = Json::array();
  for (size_t i = 0; i < list.size(); ++i) {
    // A new writer for each element keeps their fields apart; an element that writes nothing ends
    // up as an empty object.
    JsonWriter element(context_);
    list.visitElement(element, i);
    items.push_back(std::move(element.out_));
  }
  Put(name, std::move(items));
}

void JsonWriter::StructField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) {
  Put(name, Write(context_, visitFields));
}

void JsonWriter::EventField(std::string_view name, EventBase& event) {
  Json calls = Json::array();
  for (const PersistentCall& call : event.persistentCalls()) {
    const Object* target = call.target.get();
    if (!target) continue;  // skipped when invoked, so nothing to keep
    Json entry = {{"target", NameRef(target)}, {"method", call.method}};
    // Index 0 is the empty argument. The key is left out then, because ArgumentFromJson refuses
    // null.
    if (call.arg.index() != 0) entry["arg"] = ToJson(call.arg);
    calls.push_back(std::move(entry));
  }
  Put(name, std::move(calls));
}

}  // namespace engine::data
