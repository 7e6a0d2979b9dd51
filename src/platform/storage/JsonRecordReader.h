#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/RecordVisitor.h"

namespace engine {

// Reads a record back from what JsonRecordWriter wrote, field by field. A value
// of the wrong type (a text for a number, a fraction or an out-of-range number
// for an integer, a text that is no date-time, null for a field that cannot be
// none, one bad element of a list) leaves that field as it was and is listed;
// every other field is still read. Absent keys keep the field's value, so a
// record saved before a field existed still reads; unknown keys are ignored.
class JsonRecordReader final : public RecordVisitor {
 public:
  using Json = nlohmann::ordered_json;

  struct FieldError {
    std::string path;     // "user_info.spinInfo.lastSpinTime"
    std::string problem;  // "expected a date-time text, found 12"
    std::string Text() const { return path + ": " + problem; }
  };

  // The fields that could not be read, in declaration order; empty when all were.
  // absent, when given, collects the paths of the fields that were not there.
  static std::vector<FieldError> ReadEach(const Json& value, std::string_view path,
                                          const std::function<void(RecordVisitor&)>& fields,
                                          std::vector<std::string>* absent = nullptr);
  // False, with the first problem and where it was, when a field could not be read.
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
  JsonRecordReader(const Json& object, std::string path, std::vector<FieldError>& errors,
                   std::vector<std::string>* absent);

  // The value under name; null when absent.
  const Json* Take(std::string_view name);
  template <class T>
  void Scalar(std::string_view name, T& value);
  void Fail(std::string_view name, std::string_view expected, const Json& found);
  void NestedIn(std::string_view name, const Json& json, const std::function<void(RecordVisitor&)>& fields);

  const Json& object_;
  std::string path_;
  std::vector<FieldError>& errors_;
  std::vector<std::string>* absent_;  // non-owning; may be null
};

}  // namespace engine
