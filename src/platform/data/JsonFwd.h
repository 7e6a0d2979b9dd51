#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine::data {

// Ordered, so written files keep declaration order and errors report keys in file order.
// Headers that only pass documents around include this; files that read or build one
// include platform/data/Json.h.
using Json = nlohmann::ordered_json;

}  // namespace engine::data
