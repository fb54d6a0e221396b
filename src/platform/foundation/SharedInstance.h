#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// The registry behind every resettable singleton. Tests call resetAll() between tests so each test
// starts from a fresh world; the instances are dropped in reverse order of creation.
class SharedInstances {
public:
    static void resetAll();

    // Used by SharedInstance<T>: the lock every lookup takes (recursive, because creating one
    // instance may ask for another) and the hook that lets resetAll() empty T's slot.
    static std::recursive_mutex& mutex();
    static void registerSlot(std::function<std::shared_ptr<void>()> takeInstance);
};

template<class T>
class SharedInstance {
public:
    // Creates the instance on first use and registers it before calling its didCreate(), so that
    // follow-up work in didCreate() may itself reach the instance.
    static std::shared_ptr<T> get()
    {
        std::shared_ptr<T> created;
        {
            std::lock_guard lock(SharedInstances::mutex());
            if (slot())
                return slot();
            created = std::shared_ptr<T>(new T());
            slot() = created;
            SharedInstances::registerSlot([] { return std::shared_ptr<void>(std::move(slot())); });
        }
        // Outside the lock: follow-up work may wait for other threads that reach shared instances.
        if constexpr (requires(T& t) { t.didCreate(); })
            created->didCreate();
        return created;
    }

private:
    static std::shared_ptr<T>& slot()
    {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace platform
