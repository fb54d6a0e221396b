#pragma once

#include <cstdint>

// The potion panel's choice: 1 single heal, 2 group heal, 3 invincibility. Optional.
class BloodPanelDelegate {
public:
    virtual ~BloodPanelDelegate() = default;
    virtual void onBloodClick(int32_t /*potionType*/) {}
};
