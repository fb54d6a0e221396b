#pragma once

#include <nlohmann/json_fwd.hpp>

// The one JSON type of the code base: objects keep their keys in insertion order, so saved and
// shown dictionaries read the way they were built. Declared only here: a header that merely passes
// or returns one includes this; code that builds, reads or holds one includes Json.h.
using Json = nlohmann::ordered_json;
