#pragma once

#include "platform/foundation/SharedInstance.h"

#include <functional>
#include <memory>

// Where screens reach the player's throttled save, which the start-up plugs in. An empty hook does
// nothing (tests and tools run without it).
class ScreenHooks {
public:
    static std::shared_ptr<ScreenHooks> shareInstance() { return platform::SharedInstance<ScreenHooks>::get(); }

    // The deferred save a screen asks for after it disappears; the save decides whether its
    // throttle lets it run now.
    std::function<void()> saveGameData;
};
