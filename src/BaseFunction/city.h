#pragma once

#include "Utitily/Vorlith.h"

#include <cstdint>
#include <string>

// A city of a province, as the database service's city table lists it.
class city : public Vorlith {
    VORLITH_CLASS(city, Vorlith)

    int32_t cid = 0;
    int32_t pid = 0; // the province it belongs to
    std::string name;
};
