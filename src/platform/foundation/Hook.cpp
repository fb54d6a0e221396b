#include "platform/foundation/Hook.h"

#include "platform/foundation/Log.h"

#include <mutex>
#include <set>
#include <string>

namespace platform {

void reportEmptyHook(std::string_view name)
{
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    {
        std::lock_guard lock(mutex);
        if (!reported.emplace(name).second) return;
    }
    Log::error("hook " + std::string(name) + " is used but nothing is plugged into it");
}

}  // namespace platform
