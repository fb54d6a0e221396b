#pragma once

#include <cstdint>

// Told when the party panel has applied a potion; optional.
class UserPanelViewDelegate {
public:
    virtual ~UserPanelViewDelegate() = default;
    virtual void onUsedPotion(int32_t /*potionType*/, int32_t /*count*/) {}
};
