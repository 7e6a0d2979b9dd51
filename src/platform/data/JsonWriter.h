#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/data/FieldVisitor.h"
#include "platform/data/Json.h"

namespace engine::data {

// Writes a reference target as data-file text ("#id", "@prefabs/Coin"); null
// for no target. Sets error when the target cannot be named.
using RefNamer = std::function<Json(const Object& target, std::string& error)>;

// Names assets by their path and nothing else.
Json NameAssetRef(const Object& target, std::string& error);

// Writes fields to a JSON object in declaration order, in the notation the
// reader takes back: what it writes, JsonReader reads into equal values.
class JsonWriter final : public FieldVisitor {
 public:
  struct Context {
    RefNamer name = NameAssetRef;
    std::string error;  // the first error
  };

  explicit JsonWriter(Context& context);

  // Writes what `visit` declares; check context.error afterwards.
  static Json Write(Context& context, const std::function<void(FieldVisitor&)>& visit);
  Json& result() { return out_; }

  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int& value) override;
  void Field(std::string_view name, int64_t& value) override;
  void Field(std::string_view name, float& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, Vec2& value) override;
  void Field(std::string_view name, Vec3& value) override;
  void Field(std::string_view name, Color& value) override;
  void EnumField(std::string_view name, int64_t& value,
                 std::span<const std::pair<int64_t, std::string_view>> names) override;
  void RefField(std::string_view name, RefSlot& slot) override;
  void ListField(std::string_view name, ListAccess& list) override;
  void StructField(std::string_view name, const std::function<void(FieldVisitor&)>& visitFields) override;
  void EventField(std::string_view name, EventBase& event) override;

 private:
  void Put(std::string_view name, Json value);  // empty name: the whole value
  Json NameRef(const Object* target);

  Context& context_;
  Json out_ = Json::object();
};

}  // namespace engine::data
