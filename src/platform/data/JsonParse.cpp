/*
 * Turns text into a Json value in two passes over the same text. The first drives Scan, which
 * keeps only a nesting counter and, on request, the keys of the objects still open, and stops at
 * the first problem. The second pass builds the value, and runs only when the scan succeeded. The
 * caller's out is assigned last, so a failed parse leaves it as it was.
 */
#include "platform/data/JsonParse.h"

#include <algorithm>
#include <vector>

namespace engine::data {
namespace {

// nlohmann's message without its "[json.exception...] " tag.
std::string ParseMessage(const char* what) {
  std::string text = what;
  const size_t tagEnd = text.find("] ");
  return tagEnd == std::string::npos ? text : text.substr(tagEnd + 2);
}

// A first pass that builds nothing: checks syntax, depth and repeated keys,
// so the pass that builds the value only ever sees shallow, valid text.
class Scan final : public nlohmann::json_sax<Json> {
 public:
  explicit Scan(bool uniqueKeys) : uniqueKeys_(uniqueKeys) {}

  const std::string& error() const { return error_; }
  JsonError kind() const { return kind_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    // Pushed even when uniqueKeys_ is off, so the pop in end_object always has a match.
    keys_.emplace_back();
    return Enter();
  }
  bool key(string_t& key) override {
    if (!uniqueKeys_) return true;
    // Only the innermost open object is searched: {"a": {"a": 1}} passes, {"a": 1, "a": 2} fails
    // at the second key.
    auto& seen = keys_.back();
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return Fail(JsonError::DuplicateKey, "duplicate key \"" + key + "\"");
    seen.push_back(key);
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return Fail(JsonError::Syntax, ParseMessage(e.what()));
  }

 private:
  bool Enter() {
    // Objects and arrays share one counter, so level 256 is accepted and level 257 refused. The
    // false return makes sax_parse stop there.
    if (++depth_ <= kMaxJsonDepth) return true;
    return Fail(JsonError::TooDeep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
  bool Fail(JsonError kind, std::string problem) {
    if (kind_ != JsonError::None) return false;
    kind_ = kind;
    error_ = std::move(problem);
    return false;
  }

  bool uniqueKeys_;
  int depth_ = 0;
  std::vector<std::vector<std::string>> keys_;  // per open object; filled only for uniqueKeys
  JsonError kind_ = JsonError::None;
  std::string error_;
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error, JsonSyntax syntax, JsonError* kind) {
  Scan scan(syntax.uniqueKeys);
  const bool scanned =
      Json::sax_parse(text, &scan, nlohmann::json::input_format_t::json, /*strict=*/true, syntax.comments);
  Json parsed = scanned ? Json::parse(text, nullptr, /*allow_exceptions=*/false, syntax.comments) : Json();
  const bool ok = scanned && !parsed.is_discarded();
  // If the scan passes but the second pass discards the value, no kind was recorded, so Syntax is
  // reported.
  if (kind) *kind = ok ? JsonError::None : scan.kind() == JsonError::None ? JsonError::Syntax : scan.kind();
  if (!ok) {
    error = scan.error().empty() ? "not JSON" : scan.error();
    return false;
  }
  out = std::move(parsed);
  return true;
}

}  // namespace engine::data
