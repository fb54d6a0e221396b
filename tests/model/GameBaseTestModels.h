#pragma once

#include <vector>

#include "model/GameBase.h"

// A saved object whose list must always hold `count` copies of `count`: a torn or mixed entry shows.
class SaveSample : public GameBase {
    VORLITH_CLASS(SaveSample, GameBase)
    void initWithDictionary(const Json& dic) override
    {
        GameBase::initWithDictionary(dic);
        objectKey = className();
    }
    void fill(int32_t value, size_t size = 50)
    {
        count = value;
        items.assign(size, value);
    }
    bool isConsistent() const
    {
        for (int32_t item : items) {
            if (item != count)
                return false;
        }
        return true;
    }

    int32_t count = 0;
    std::string name;
    std::vector<int32_t> items;
};

// Has no override of initWithDictionary, so a loaded one has no save key.
class UnkeyedSample : public GameBase {
    VORLITH_CLASS(UnkeyedSample, GameBase)
    int32_t count = 0;
};
