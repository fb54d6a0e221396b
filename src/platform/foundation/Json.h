#pragma once

#include "platform/foundation/JsonFwd.h"

#include <nlohmann/json.hpp>
