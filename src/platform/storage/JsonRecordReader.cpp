/*
 * Fills a record from a JSON object field by field and gathers an error for each rejected value
 * instead of stopping at the first. ReadEach hands a reader to the caller's function, which calls
 * back into Field, Nested and OptionalNested; these look names up with Take, convert through
 * Expect and report through Fail. Nested readers write to the same error and absent lists, so
 * results from all depths end up together. A missing or rejected value leaves its field unchanged.
 */
#include "platform/storage/JsonRecordReader.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

using Json = JsonRecordReader::Json;

// Declared without a body, so a field type that has no specialization fails to compile.
template <class T>
struct Expect;  // the text of an error message, and the conversion

template <>
struct Expect<bool> {
  static constexpr const char* kName = "a boolean";
  static std::optional<bool> From(const Json& j) { return j.is_boolean() ? std::optional(j.get<bool>()) : std::nullopt; }
};

template <>
struct Expect<int64_t> {
  static constexpr const char* kName = "a 64-bit integer";
  static std::optional<int64_t> From(const Json& j) {
    // Unsigned numbers need their own range check, as the conversion would wrap:
    // 9223372036854775807 is taken, 9223372036854775808 is refused. Floating-point numbers, 5.0
    // included, are refused below.
    if (j.is_number_unsigned())
      return j.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()) ? std::optional(j.get<int64_t>())
                                                                                 : std::nullopt;
    return j.is_number_integer() ? std::optional(j.get<int64_t>()) : std::nullopt;
  }
};

template <>
struct Expect<int> {
  static constexpr const char* kName = "a 32-bit integer";
  static std::optional<int> From(const Json& j) {
    // Reads wide first and then checks the range, so 2147483648 is refused instead of turning
    // negative.
    const auto wide = Expect<int64_t>::From(j);
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*wide);
  }
};

template <>
struct Expect<std::string> {
  static constexpr const char* kName = "a text";
  static std::optional<std::string> From(const Json& j) {
    return j.is_string() ? std::optional(j.get<std::string>()) : std::nullopt;
  }
};

template <>
struct Expect<DateTime> {
  static constexpr const char* kName = "a date-time text";
  static std::optional<DateTime> From(const Json& j) {
    // A text that DateTime cannot parse is reported just like a value that is no text.
    return j.is_string() ? DateTime::Parse(j.get_ref<const std::string&>()) : std::nullopt;
  }
};

// One bad element rejects the whole list: [1, "x"] read as integers gives no value, and the error
// names the list, not the element.
template <class T>
struct Expect<std::vector<T>> {
  static constexpr const char* kName = "a list";
  static std::optional<std::vector<T>> From(const Json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<T> list;
    for (const Json& element : j) {
      auto value = Expect<T>::From(element);
      if (!value) return std::nullopt;
      list.push_back(std::move(*value));
    }
    return list;
  }
};

// As with lists, one bad value rejects the whole object; an empty object gives an empty map.
template <>
struct Expect<std::map<std::string, int>> {
  static constexpr const char* kName = "an object of 32-bit integers";
  static std::optional<std::map<std::string, int>> From(const Json& j) {
    if (!j.is_object()) return std::nullopt;
    std::map<std::string, int> map;
    for (const auto& [key, element] : j.items()) {
      const auto value = Expect<int>::From(element);
      if (!value) return std::nullopt;
      map[key] = *value;
    }
    return map;
  }
};

// A nested container is not printed: printing recurses, and a hostile file nests deep.
std::string Describe(const Json& j) {
  if (j.is_structured() && std::any_of(j.begin(), j.end(), [](const Json& e) { return e.is_structured(); }))
    return j.is_array() ? "[[...]]" : "{...}";
  std::string text = j.dump();
  // Keeps messages short: a dump of 45 bytes shows its first 40 and then dots.
  constexpr size_t kLimit = 40;
  return text.size() > kLimit ? text.substr(0, kLimit) + "..." : text;
}

}  // namespace

JsonRecordReader::JsonRecordReader(const Json& object, std::string path, std::vector<FieldError>& errors,
                                   std::vector<std::string>* absent)
    : object_(object), path_(std::move(path)), errors_(errors), absent_(absent) {}

std::vector<JsonRecordReader::FieldError> JsonRecordReader::ReadEach(const Json& value, std::string_view path,
                                                                     const std::function<void(RecordVisitor&)>& fields,
                                                                     std::vector<std::string>* absent) {
  std::vector<FieldError> errors;
  // Without an object there are no names to look up, so fields never runs and the one error
  // carries the path itself.
  if (!value.is_object()) {
    errors.push_back({std::string(path), "expected an object, found " + Describe(value)});
    return errors;
  }
  JsonRecordReader reader(value, std::string(path), errors, absent);
  fields(reader);
  return errors;
}

bool JsonRecordReader::Read(const Json& value, std::string_view path, const std::function<void(RecordVisitor&)>& fields,
                            std::string& error) {
  const std::vector<FieldError> errors = ReadEach(value, path, fields);
  // Reports only the first error and empties the text on success. The fields have all been visited
  // by then, so a false result can leave the record partly filled.
  error = errors.empty() ? std::string() : errors.front().Text();
  return errors.empty();
}

const Json* JsonRecordReader::Take(std::string_view name) {
  const auto it = object_.find(name);
  if (it != object_.end()) return &*it;
  // Absence is not an error; it is only noted, and only when the caller asked for the list. With
  // path "save" and name "level" the entry reads "save.level".
  if (absent_) absent_->push_back(path_ + "." + std::string(name));
  return nullptr;
}

void JsonRecordReader::Fail(std::string_view name, std::string_view expected, const Json& found) {
  errors_.push_back({path_ + "." + std::string(name), "expected " + std::string(expected) + ", found " + Describe(found)});
}

template <class T>
void JsonRecordReader::Scalar(std::string_view name, T& value) {
  // The value is assigned only once the conversion has fully succeeded, so a list that fails
  // halfway never replaces the old one.
  const Json* json = Take(name);
  if (!json) return;
  if (auto read = Expect<T>::From(*json))
    value = std::move(*read);
  else
    Fail(name, Expect<T>::kName, *json);
}

void JsonRecordReader::Field(std::string_view name, bool& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, int& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, int64_t& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, std::string& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, DateTime& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, std::vector<int>& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, std::vector<std::string>& value) { Scalar(name, value); }
void JsonRecordReader::Field(std::string_view name, std::map<std::string, int>& value) { Scalar(name, value); }

void JsonRecordReader::Field(std::string_view name, std::optional<std::string>& value) {
  const Json* json = Take(name);
  if (!json) return;
  // Null is a value of its own here: it empties the field, while a missing name keeps what was
  // there.
  if (json->is_null())
    value.reset();
  else if (json->is_string())
    value = json->get<std::string>();
  else
    Fail(name, "a text or null", *json);
}

void JsonRecordReader::Nested(std::string_view name, const std::function<void(RecordVisitor&)>& fields) {
  if (const Json* json = Take(name)) NestedIn(name, *json, fields);
}

// The JSON decides, not the flag: null calls clear, an object runs fields, and a missing name does
// neither.
void JsonRecordReader::OptionalNested(std::string_view name, bool /*present*/,
                                      const std::function<void(RecordVisitor&)>& fields,
                                      const std::function<void()>& clear) {
  const Json* json = Take(name);
  if (!json) return;
  if (json->is_null())
    clear();
  else
    NestedIn(name, *json, fields);
}

void JsonRecordReader::NestedIn(std::string_view name, const Json& json,
                                const std::function<void(RecordVisitor&)>& fields) {
  if (!json.is_object()) return Fail(name, "an object", json);
  // The longer path places errors exactly: inside "player" under "save", a bad "level" is reported
  // as "save.player.level". Such errors do not stop the outer reader, which goes on with its next
  // field.
  JsonRecordReader nested(json, path_ + "." + std::string(name), errors_, absent_);
  fields(nested);
}

}  // namespace engine
