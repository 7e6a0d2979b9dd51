/*
 * Turns a visited record into ordered JSON: each overload converts its value and passes it to Put,
 * which adds it to the one object that the writer holds.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "platform/storage/RecordVisitor.h"

namespace engine {

// Writes a record as a JSON object: every field under its name, in declaration
// order; none as null, date-times as DateTime text, maps as objects.
class JsonRecordWriter final : public RecordVisitor {
 public:
  using Json = nlohmann::ordered_json;

  // The way in: makes the writer, lets fields visit it once and returns the result.
  static Json Write(const std::function<void(RecordVisitor&)>& fields);

  void Field(std::string_view name, bool& value) override { Put(name, value); }
  void Field(std::string_view name, int& value) override { Put(name, value); }
  void Field(std::string_view name, int64_t& value) override { Put(name, value); }
  void Field(std::string_view name, std::string& value) override { Put(name, value); }
  void Field(std::string_view name, std::optional<std::string>& value) override;
  void Field(std::string_view name, DateTime& value) override { Put(name, value.ToText()); }
  void Field(std::string_view name, std::vector<int>& value) override { Put(name, value); }
  void Field(std::string_view name, std::vector<std::string>& value) override { Put(name, value); }
  void Field(std::string_view name, std::map<std::string, int>& value) override;
  void Nested(std::string_view name, const std::function<void(RecordVisitor&)>& fields) override;
  void OptionalNested(std::string_view name, bool present, const std::function<void(RecordVisitor&)>& fields,
                      const std::function<void()>& clear) override;

 private:
  // A name used twice keeps its first position and takes the later value.
  void Put(std::string_view name, Json value) { out_[std::string(name)] = std::move(value); }

  // Starts as an object, not null, so a record without fields becomes {}, which JsonRecordReader
  // accepts; it refuses null at the top level.
  Json out_ = Json::object();
};

}  // namespace engine
