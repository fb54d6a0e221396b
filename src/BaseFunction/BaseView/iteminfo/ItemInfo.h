#pragma once

#include "platform/ui/Image.h"

#include <string>

// One row of an item info popup: icon, title and description.
struct ItemInfo {
    int skillId = 0;  // the skill a row describes, kept for the caller
    platform::ImagePtr icon;
    std::string name;
    std::string desc;
};
