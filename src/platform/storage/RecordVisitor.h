#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/DateTime.h"

namespace engine {

class RecordVisitor;

// A persisted record declares its fields once, by their saved names, in their
// saved order: `void Fields(RecordVisitor& f) { f("coin", coin); f("spinInfo", spinInfo); }`.
// The same declaration writes the record and reads it back.
template <class T>
concept SavedRecord = requires(T& record, RecordVisitor& visitor) { record.Fields(visitor); };

// Walks the fields of a saved record. 32-bit fields are `int`, 64-bit ones `int64_t`;
// an optional value or nested record may be none.
class RecordVisitor {
 public:
  virtual ~RecordVisitor() = default;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int& value) = 0;
  virtual void Field(std::string_view name, int64_t& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, std::optional<std::string>& value) = 0;
  virtual void Field(std::string_view name, DateTime& value) = 0;
  virtual void Field(std::string_view name, std::vector<int>& value) = 0;
  virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
  virtual void Field(std::string_view name, std::map<std::string, int>& value) = 0;
  // A nested record that is always there.
  virtual void Nested(std::string_view name, const std::function<void(RecordVisitor&)>& fields) = 0;
  // A nested record that may be none: `present` tells a writer whether it is there;
  // a reader calls `clear` for none, `fields` (which creates it first) otherwise.
  virtual void OptionalNested(std::string_view name, bool present, const std::function<void(RecordVisitor&)>& fields,
                              const std::function<void()>& clear) = 0;

  template <class T>
  void operator()(std::string_view name, T& value) {
    if constexpr (SavedRecord<T>)
      Nested(name, [&value](RecordVisitor& v) { value.Fields(v); });
    else
      Field(name, value);
  }

  template <SavedRecord T>
  void operator()(std::string_view name, std::optional<T>& value) {
    OptionalNested(
        name, value.has_value(),
        [&value](RecordVisitor& v) {
          if (!value) value.emplace();
          value->Fields(v);
        },
        [&value] { value.reset(); });
  }
};

}  // namespace engine
