/*
 * Runs the plugged-in hook, or logs an error naming the hook and does nothing when none is plugged
 * in.
 */
#include "BaseFunction/BaseView/ScreenHooks.h"

#include "platform/foundation/Log.h"

#include <string>

void ScreenHooks::run(const std::function<void()>& hook, const char* name)
{
    if (hook) {
        hook();
        return;
    }
    platform::Log::error(std::string("screen hook ") + name + " is not plugged in; nothing done");
}
