#pragma once

#include <cstdint>
#include <string>

#include "Utitily/Vorlith.h"

// A status with its description, as the older request layer's answers carry them.
class baseObject : public Vorlith {
    VORLITH_CLASS(baseObject, Vorlith)
    int32_t status = 0;
    std::string desc;
};
