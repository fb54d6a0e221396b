/*
 * A province and its city objects, mapped to dictionaries through Vorlith.
 */
#pragma once

#include "BaseFunction/city.h"

#include <memory>
#include <vector>

class province : public Vorlith {
    VORLITH_CLASS(province, Vorlith)

    int32_t pid = 0;
    std::string name;
    std::vector<std::shared_ptr<city>> citys;
};
