#pragma once

#include "platform/foundation/SharedInstance.h"

#include <functional>
#include <memory>

// Where screens reach services that the start-up plugs in: page logging of the analytics service
// and the player's throttled save. Empty hooks do nothing (tests and tools run without them).
class ScreenHooks {
public:
    static std::shared_ptr<ScreenHooks> shareInstance() { return platform::SharedInstance<ScreenHooks>::get(); }

    std::function<void(int viewType)> beginLogPageView;
    std::function<void(int viewType)> endLogPageView;
    // The deferred save a screen asks for after it disappears; the save decides whether its
    // throttle lets it run now.
    std::function<void()> saveGameData;
};
