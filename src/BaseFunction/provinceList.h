#pragma once

#include "BaseFunction/province.h"
#include "model/GameBase.h"

#include <memory>
#include <vector>

// The provinces with their cities; saved under the key "province".
class provinceList : public GameBase {
    VORLITH_CLASS(provinceList, GameBase)

    void init() override;

    std::vector<std::shared_ptr<province>> provinces;
};
