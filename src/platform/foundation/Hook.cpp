/*
 * Keeps one process-wide table, behind one mutex, of the hook registrations alive now and of how
 * often each name was used while empty. A Registration adds its own address when made and takes it
 * out when destroyed, and the two static queries copy the table's contents under the lock.
 */
#include "platform/foundation/Hook.h"

#include "platform/foundation/Log.h"

#include <mutex>
#include <set>

namespace platform {

namespace {
struct HookTable {
    std::mutex mutex;
    std::set<const HookRegistry::Registration*> alive;
    // Counts are keyed by name, so hooks that share a name share one count and one logged error.
    std::map<std::string, int64_t, std::less<>> emptyUses;
};

// Never destroyed: hooks of objects that outlive the end of main still leave it on their way out.
HookTable& hookTable()
{
    static auto* table = new HookTable;
    return *table;
}
}  // namespace

std::vector<HookRegistry::Entry> HookRegistry::hooks()
{
    auto& table = hookTable();
    std::lock_guard lock(table.mutex);
    std::vector<Entry> entries;
    entries.reserve(table.alive.size());
    for (const auto* hook : table.alive) entries.push_back({hook->name(), hook->isPlugged()});
    return entries;
}

std::map<std::string, int64_t, std::less<>> HookRegistry::emptyUses()
{
    auto& table = hookTable();
    std::lock_guard lock(table.mutex);
    return table.emptyUses;
}

HookRegistry::Registration::Registration(const char* name) : name_(name)
{
    auto& table = hookTable();
    std::lock_guard lock(table.mutex);
    table.alive.insert(this);
}

HookRegistry::Registration::~Registration()
{
    auto& table = hookTable();
    std::lock_guard lock(table.mutex);
    table.alive.erase(this);
}

void HookRegistry::Registration::reportEmptyUse() const
{
    auto& table = hookTable();
    {
        std::lock_guard lock(table.mutex);
        // Only the first empty use of a name is logged, and only after the lock is released.
        if (++table.emptyUses[name_] > 1) return;
    }
    Log::error(std::string("hook ") + name_ + " is used but nothing is plugged into it");
}

}  // namespace platform
