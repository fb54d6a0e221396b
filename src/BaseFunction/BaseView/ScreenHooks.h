#pragma once

#include "platform/foundation/Hook.h"
#include "platform/foundation/SharedInstance.h"

#include <memory>

// Where screens reach what the start-up plugs in: the player's throttled save and the orderly end
// of the process.
class ScreenHooks {
public:
    static std::shared_ptr<ScreenHooks> shareInstance() { return platform::SharedInstance<ScreenHooks>::get(); }

    // The deferred save a screen asks for after it disappears; the save decides whether its
    // throttle lets it run now.
    platform::Hook<void()> saveGameData{"ScreenHooks.saveGameData"};
    // Ends the process in an orderly way (after a cloud restore, whose save loads at the next start).
    platform::Hook<void()> endProcess{"ScreenHooks.endProcess"};
};
