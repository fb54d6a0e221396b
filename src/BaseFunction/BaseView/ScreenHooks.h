#pragma once

#include "platform/foundation/SharedInstance.h"

#include <functional>
#include <memory>

// Where screens reach what the start-up plugs in: the player's throttled save and the orderly end
// of the process. The start-up fills both; one still empty when it is asked for is a wiring fault,
// logged instead of passed over.
class ScreenHooks {
public:
    static std::shared_ptr<ScreenHooks> shareInstance() { return platform::SharedInstance<ScreenHooks>::get(); }

    // The deferred save a screen asks for after it disappears; the save decides whether its
    // throttle lets it run now.
    std::function<void()> saveGameData;
    // Ends the process in an orderly way (after a cloud restore, whose save loads at the next start).
    std::function<void()> endProcess;

    void runSaveGameData() const { run(saveGameData, "saveGameData"); }
    void runEndProcess() const { run(endProcess, "endProcess"); }

private:
    static void run(const std::function<void()>& hook, const char* name);
};
