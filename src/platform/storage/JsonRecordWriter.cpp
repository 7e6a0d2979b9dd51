/*
 * Builds the JSON for a record by running its field function on a fresh writer, once for the
 * record and again for each nested one, whose finished object is stored under its name in the
 * parent.
 */
#include "platform/storage/JsonRecordWriter.h"

namespace engine {

JsonRecordWriter::Json JsonRecordWriter::Write(const std::function<void(RecordVisitor&)>& fields) {
  JsonRecordWriter writer;
  fields(writer);
  // The explicit move avoids a deep copy, as a returned member is not moved by itself.
  return std::move(writer.out_);
}

void JsonRecordWriter::Field(std::string_view name, std::optional<std::string>& value) {
  Put(name, value ? Json(*value) : Json(nullptr));
}

void JsonRecordWriter::Field(std::string_view name, std::map<std::string, int>& value) {
  Json object = Json::object();
  for (const auto& [key, number] : value) object[key] = number;
  Put(name, std::move(object));
}

void JsonRecordWriter::Nested(std::string_view name, const std::function<void(RecordVisitor&)>& fields) {
  Put(name, Write(fields));
}

void JsonRecordWriter::OptionalNested(std::string_view name, bool present,
                                      const std::function<void(RecordVisitor&)>& fields,
                                      const std::function<void()>& /*clear*/) {
  // Null is written rather than leaving the key out, because JsonRecordReader clears on null but
  // keeps the old value when a key is absent.
  Put(name, present ? Write(fields) : Json(nullptr));
}

}  // namespace engine
