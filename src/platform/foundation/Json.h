#pragma once

#include <nlohmann/json.hpp>

// The one JSON type of the code base: objects keep their keys in insertion order, so saved and
// shown dictionaries read the way they were built.
using Json = nlohmann::ordered_json;
