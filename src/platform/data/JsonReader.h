#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/data/Json.h"

namespace engine::data {

class MethodRegistry;

// Finds the object a reference text names ("#door/BasicGate", "@prefabs/Coin");
// null with a message when nothing does.
using RefResolver = std::function<Object*(std::string_view text, std::string& error)>;

// What every scope of one read shares: where the fields live (for messages),
// how references and methods are found, and the first error.
struct ReadContext {
  std::string where;  // `assets/scenes/A.json: object "a/b" component "Coin"`
  RefResolver resolve;                      // empty: references are an error
  const MethodRegistry* methods = nullptr;  // non-owning; null: events are an error
  std::string error;
};

// Binds fields from a JSON object. Every key must be taken by some field, so a
// misspelt name is an error, as is a value of the wrong type; absent keys keep
// the field's value, lists are replaced whole. Stops at the first error.
class JsonReader final : public FieldVisitor {
 public:
  JsonReader(const Json& value, ReadContext& context, std::string path = {});

  // Visits the fields, then reports keys no field took. False when context.error is set.
  static bool Read(const Json& value, ReadContext& context, const std::function<void(FieldVisitor&)>& visit);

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

  // Reports the first key that no field took.
  void Finish();

 private:
  bool failed() const { return !context_.error.empty(); }
  const Json* Take(std::string_view name);
  std::string PathOf(std::string_view name) const;
  void Fail(const std::string& path, const std::string& problem);
  template <class T>
  void Scalar(std::string_view name, T& value);
  Object* ResolveRef(const Json& json, const std::string& path);
  void ReadCall(const Json& json, const std::string& path, EventBase& event);

  const Json& value_;
  ReadContext& context_;
  std::string path_;  // of this scope's value, "skins[2]"; empty at the top
  std::vector<std::string> taken_;
  bool takenWhole_ = false;
};

}  // namespace engine::data
