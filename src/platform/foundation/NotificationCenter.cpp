#include "platform/foundation/NotificationCenter.h"

#include "platform/foundation/SharedInstance.h"

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() { return *SharedInstance<NotificationCenter>::get(); }

void NotificationCenter::addObserver(Owner owner, std::string name, Handler handler)
{
    std::lock_guard lock(mutex_);
    auto observer = std::make_shared<Observer>();
    observer->owner = std::move(owner);
    observer->name = std::move(name);
    observer->handler = std::move(handler);
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const void* ownerKey, const std::string& name)
{
    if (!ownerKey)
        return;
    std::lock_guard lock(mutex_);
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
        bool matches = observer->owner.key() == ownerKey && (name.empty() || observer->name == name);
        if (matches)
            observer->removed = true;
        return matches;
    });
}

void NotificationCenter::post(std::string name, std::shared_ptr<void> object, Json userInfo,
                              std::map<std::string, std::shared_ptr<void>> objects)
{
    // Matching observers are copied out first: a handler may add or remove observers, or post.
    std::vector<std::shared_ptr<Observer>> matching;
    {
        std::lock_guard lock(mutex_);
        // One pass drops the observers whose owner has gone and picks the matching ones.
        std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
            if (observer->owner.expired()) return true;
            if (observer->name.empty() || observer->name == name) matching.push_back(observer);
            return false;
        });
    }
    if (matching.empty()) return;
    Notification notification{std::move(name), std::move(object), std::move(userInfo), std::move(objects)};
    for (const auto& observer : matching) {
        if (observer->removed)
            continue;  // removed by an earlier handler of this post
        std::shared_ptr<const void> keepAlive;
        if (observer->owner.lock(keepAlive))
            observer->handler(notification);
    }
}

size_t NotificationCenter::observerCount() const
{
    std::lock_guard lock(mutex_);
    return std::count_if(observers_.begin(), observers_.end(),
                         [](const auto& observer) { return !observer->owner.expired(); });
}

}  // namespace platform
