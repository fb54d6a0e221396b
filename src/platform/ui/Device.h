#pragma once

#include "platform/foundation/SharedInstance.h"

namespace platform {

// What the game asks of the device it runs on. The desktop stand-in is a phone on a current system;
// tests set the idiom and version to see the other layouts.
class Device {
public:
    static Device& current() { return *SharedInstance<Device>::get(); }

    bool isTablet() const { return tablet_; }
    void setTablet(bool tablet) { tablet_ = tablet; }
    // The system version as the game compares it ("7.0" and later blur popups, "8.4" ...).
    float systemVersion() const { return systemVersion_; }
    void setSystemVersion(float version) { systemVersion_ = version; }

private:
    bool tablet_ = false;
    float systemVersion_ = 9.0f;
};

}  // namespace platform
