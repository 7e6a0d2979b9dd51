#pragma once
#include <nlohmann/json.hpp>

namespace engine::data {

// Ordered, so written files keep declaration order and errors report keys in file order.
using Json = nlohmann::ordered_json;

}  // namespace engine::data
