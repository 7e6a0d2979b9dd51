#pragma once
#include <nlohmann/json.hpp>

#include "platform/data/JsonFwd.h"
