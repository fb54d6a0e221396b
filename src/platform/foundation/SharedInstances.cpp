/*
 * Keeps one take-instance hook per created singleton in a function-local vector. resetAll moves
 * the hooks out under the recursive lock and calls them newest first. Each hook empties its slot,
 * so the next get() creates and registers a new instance. The taken instances are dropped after
 * unlocking.
 */
#include "platform/foundation/SharedInstance.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<std::shared_ptr<void>()>>& slots()
{
    static std::vector<std::function<std::shared_ptr<void>()>> registered;
    return registered;
}
}  // namespace

std::recursive_mutex& SharedInstances::mutex()
{
    static std::recursive_mutex lock;
    return lock;
}

// This takes no lock of its own: SharedInstance<T>::get calls it while holding mutex().
void SharedInstances::registerSlot(std::function<std::shared_ptr<void>()> takeInstance)
{
    slots().push_back(std::move(takeInstance));
}

void SharedInstances::resetAll()
{
    std::vector<std::shared_ptr<void>> dropped;
    {
        std::lock_guard lock(mutex());
        auto taken = std::move(slots());
        // Clearing puts the moved-from vector in a known empty state.
        slots().clear();
        for (auto it = taken.rbegin(); it != taken.rend(); ++it)
            dropped.push_back((*it)());
    }
    // Destroyed outside the lock, newest first: a destructor may reach other shared instances.
    for (auto& instance : dropped)
        instance.reset();
}

}  // namespace platform
