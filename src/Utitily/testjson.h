#pragma once

#include "Utitily/Vorlith.h"
#include "platform/foundation/Json.h"

// A minimal mapped class: a text and a number.
class testjson : public Vorlith {
    VORLITH_CLASS(testjson, Vorlith)
    std::string desc;
    Json status;
};
