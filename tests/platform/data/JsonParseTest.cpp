/*
 * Tests ParseJson on its depth limit, its optional comments and duplicate-key check, and the
 * wording of its errors. Each call returns success or failure and reports through an output value
 * and an error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/data/JsonParse.h"

namespace {

using engine::data::Json;
using engine::data::kMaxJsonDepth;
using engine::data::ParseJson;

// Nested(2, "{\"a\":", "}", "0") gives {"a":{"a":0}}. Objects need an inner value because a key
// cannot stand alone, while arrays may stay empty.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonParse, RefusesNestingBeyondTheLimitWithoutBuildingIt) {
  // The limit counts arrays and objects together: one array around 255 objects makes 256 levels
  // and passes, and one more level fails.
  const struct {
    const char* name;
    std::string text;
    bool ok;
  } cases[] = {
      {"arrays at the limit", Nested(kMaxJsonDepth, "[", "]"), true},
      {"objects at the limit", "[" + Nested(kMaxJsonDepth - 1, "{\"a\":", "}", "0") + "]", true},
      {"one array too deep", Nested(kMaxJsonDepth + 1, "[", "]"), false},
      {"one object too deep", Nested(kMaxJsonDepth + 1, "{\"a\":", "}", "0"), false},
      // Deep enough to overflow the stack of any recursive walk.
      {"50,000 arrays", Nested(50'000, "[", "]"), false},
      {"50,000 objects", Nested(50'000, "{\"a\":", "}", "0"), false},
      {"50,000 arrays never closed", std::string(50'000, '['), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A recognisable starting value, so a refused parse that writes to the output is noticed.
    Json out = "untouched";
    std::string error;
    EXPECT_EQ(ParseJson(c.text, out, error), c.ok) << error;
    if (c.ok) continue;
    EXPECT_EQ(error, "nested deeper than 256 levels");
    EXPECT_EQ(out, "untouched") << "a refused text leaves the output alone";
  }
}

TEST(JsonParse, CommentsAndRepeatedKeysOnlyWhenAsked) {
  const std::string commented = "{\"a\": 1 // one\n}";
  const std::string repeated = R"({"a": 1, "b": {"a": 2}, "a": 3})";
  const std::string siblings = R"([{"a": 1}, {"a": 2}, {"b": {"a": 3}, "a": 4}])";
  Json out;
  std::string error;
  EXPECT_FALSE(ParseJson(commented, out, error));
  EXPECT_TRUE(ParseJson(commented, out, error, {.comments = true})) << error;
  EXPECT_EQ(out, Json::parse(R"({"a": 1})"));

  EXPECT_TRUE(ParseJson(repeated, out, error)) << error;
  // The "a" inside "b" belongs to another object and does not count; the third "a" repeats the
  // first in the outer object and is refused.
  EXPECT_FALSE(ParseJson(repeated, out, error, {.uniqueKeys = true}));
  EXPECT_EQ(error, "duplicate key \"a\"");
  EXPECT_TRUE(ParseJson(siblings, out, error, {.uniqueKeys = true})) << "the same key in different objects: " << error;
}

TEST(JsonParse, SyntaxErrorsSayWhereWithoutTheLibraryTag) {
  // "\xff" can never occur in valid UTF-8, and NaN is not a JSON literal, so the parser stops at
  // its second character.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"{\"a\": 1,}", "syntax error while parsing object key - unexpected '}'; expected string literal"},
      {"[1] [2]", "syntax error while parsing value - unexpected '['; expected end of input"},
      {"\"\xff\"", "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xff'"},
      {"[NaN]", "syntax error while parsing value - invalid literal; last read: '[N'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Json out;
    std::string error;
    EXPECT_FALSE(ParseJson(c.text, out, error));
    // Looks for a fragment only, so the position text around it is not pinned.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
  }
}

}  // namespace
