#pragma once

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>

// Where the alchemy lab reaches the tutorial tip of the tower screens. An empty hook does nothing.
class LabHooks {
public:
    static std::shared_ptr<LabHooks> shareInstance() { return platform::SharedInstance<LabHooks>::get(); }

    // The tutorial tip that dims the screen except the rectangle (an empty one dims all) and shows the text.
    std::function<void(platform::Rect rect, const std::string& text)> showTip;
};
