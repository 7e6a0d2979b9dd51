#pragma once
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace engine::data {

// Deeper input is refused before a value is built: every reader walks values
// recursively, and a file nested thousands deep would overflow the stack.
inline constexpr int kMaxJsonDepth = 256;

struct JsonSyntax {
  bool comments = false;    // "//" and "/* */" allowed
  bool uniqueKeys = false;  // a key repeated within one object is refused
};

enum class JsonError { None, Syntax, TooDeep, DuplicateKey };

// The one way the engine turns text into JSON. False when the text is not
// JSON, nests deeper than kMaxJsonDepth or breaks the asked syntax; error is
// then one line without a file name, and kind (when given) says which.
bool ParseJson(std::string_view text, Json& out, std::string& error, JsonSyntax syntax = {},
               JsonError* kind = nullptr);

}  // namespace engine::data
