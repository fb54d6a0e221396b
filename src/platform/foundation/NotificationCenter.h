#pragma once

#include "platform/foundation/Json.h"
#include "platform/foundation/Notification.h"
#include "platform/foundation/Owner.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Synchronous notifications: post() calls every matching observer on the posting thread before
// it returns. Observers whose owner has gone are dropped without being called.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // An empty name observes every notification.
    void addObserver(Owner owner, std::string name, Handler handler);
    // An empty name removes all of the owner's observers.
    void removeObserver(const void* ownerKey, const std::string& name = "");
    void post(std::string name, std::shared_ptr<void> object = {}, Json userInfo = {},
              std::map<std::string, std::shared_ptr<void>> objects = {});
    size_t observerCount() const;

private:
    struct Observer {
        Owner owner;
        std::string name;
        Handler handler;
        uint64_t order = 0;                // when it was added: a post calls its observers in this order
        std::atomic<bool> removed{false};  // seen by a post already under way
    };
    using Observers = std::vector<std::shared_ptr<Observer>>;

    mutable std::mutex mutex_;
    // Observers by the name they observe (the empty name: every notification), so that a post looks
    // only at its own name's observers and those of every name.
    std::unordered_map<std::string, Observers> observers_;
    uint64_t nextOrder_ = 0;
};

}  // namespace platform
