#pragma once

#include "BaseFunction/BizDataBase.h"
#include "Utitily/Vorlith.h"

#include <memory>
#include <optional>
#include <vector>

// A data record holding one list of model objects, created empty by init.
class ListDataBase : public BizDataBase {
public:
    void init() override { infoList.emplace(); }
    void resetData() override
    {
        if (infoList)
            infoList->clear();
    }

    std::optional<std::vector<std::shared_ptr<Vorlith>>> infoList;
};
