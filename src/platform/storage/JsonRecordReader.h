#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/RecordVisitor.h"

namespace engine {

// Reads a record back from what JsonRecordWriter wrote. A value of the wrong
// type (a text for a number, a fraction or an out-of-range number for an
// integer, a text that is no date-time, null for a field that cannot be none)
// makes the whole record unreadable. Absent keys keep the field's value, so a
// record saved before a field existed still reads; unknown keys are ignored.
class JsonRecordReader final : public RecordVisitor {
 public:
  using Json = nlohmann::ordered_json;

  // False, with the first problem and where it was ("user_info.spinInfo.lastSpinTime: ..."), when unreadable.
  static bool Read(const Json& value, std::string_view path, const std::function<void(RecordVisitor&)>& fields,
                   std::string& error);

  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int& value) override;
  void Field(std::string_view name, int64_t& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, std::optional<std::string>& value) override;
  void Field(std::string_view name, DateTime& value) override;
  void Field(std::string_view name, std::vector<int>& value) override;
  void Field(std::string_view name, std::vector<std::string>& value) override;
  void Field(std::string_view name, std::map<std::string, int>& value) override;
  void Nested(std::string_view name, const std::function<void(RecordVisitor&)>& fields) override;
  void OptionalNested(std::string_view name, bool present, const std::function<void(RecordVisitor&)>& fields,
                      const std::function<void()>& clear) override;

 private:
  JsonRecordReader(const Json& object, std::string path, std::string& error);

  // The value under name; null when absent or after an error.
  const Json* Take(std::string_view name) const;
  template <class T>
  void Scalar(std::string_view name, T& value);
  void Fail(std::string_view name, std::string_view expected, const Json& found);

  const Json& object_;
  std::string path_;
  std::string& error_;
};

}  // namespace engine
