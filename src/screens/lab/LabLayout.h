#pragma once

#include "platform/ui/Screen.h"

// Layout facts of the lab's screens that depend on the device.
class LabLayout {
public:
    // The 3.5-inch phone (640 x 960 pixels), for which some popups use fixed offsets.
    static bool isScreen640x960()
    {
        const platform::Size size = platform::Screen::size();
        const float scale = platform::Screen::scale();
        return int(size.width * scale) == 640 && int(size.height * scale) == 960;
    }
};
