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
    observer->name = name;
    observer->handler = std::move(handler);
    observer->order = nextOrder_++;
    // Observers whose owner has gone also leave as others of their name arrive, so a name that is
    // seldom posted keeps no growing list.
    auto& list = observers_[std::move(name)];
    std::erase_if(list, [](const auto& existing) { return existing->owner.expired(); });
    list.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const void* ownerKey, const std::string& name)
{
    if (!ownerKey)
        return;
    std::lock_guard lock(mutex_);
    for (auto& [observed, list] : observers_) {
        if (!name.empty() && observed != name)
            continue;
        std::erase_if(list, [&](const std::shared_ptr<Observer>& observer) {
            bool matches = observer->owner.key() == ownerKey;
            if (matches)
                observer->removed = true;
            return matches;
        });
    }
}

void NotificationCenter::post(std::string name, std::shared_ptr<void> object, Json userInfo,
                              std::map<std::string, std::shared_ptr<void>> objects)
{
    // Matching observers are copied out first: a handler may add or remove observers, or post.
    Observers matching;
    {
        std::lock_guard lock(mutex_);
        // Observers whose owner has gone are dropped as their name is posted.
        auto take = [&](const std::string& observed) {
            auto found = observers_.find(observed);
            if (found == observers_.end())
                return;
            std::erase_if(found->second, [](const auto& observer) { return observer->owner.expired(); });
            matching.insert(matching.end(), found->second.begin(), found->second.end());
        };
        take(name);
        const size_t named = matching.size();
        if (!name.empty())
            take("");
        // Observers of every name and of this one are called in the order they were added.
        std::inplace_merge(matching.begin(), matching.begin() + static_cast<std::ptrdiff_t>(named), matching.end(),
                           [](const auto& a, const auto& b) { return a->order < b->order; });
    }
    if (matching.empty())
        return;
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
    size_t count = 0;
    for (const auto& [observed, list] : observers_)
        count += static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const auto& observer) { return !observer->owner.expired(); }));
    return count;
}

}  // namespace platform
