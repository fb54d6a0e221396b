#pragma once

#include <memory>

namespace platform {

// Who a delayed call, timer or observer belongs to. A guarded owner is held weakly: once it is gone
// the call is skipped (never a call through a dangling object). The key lets the owner cancel all
// its calls at once (cancelAll(this), removeObserver(this)).
class Owner {
public:
    Owner() = default;

    template<class T>
    static Owner of(const std::shared_ptr<T>& object)
    {
        Owner owner;
        owner.key_ = static_cast<const void*>(object.get());
        owner.object_ = std::static_pointer_cast<const void>(std::shared_ptr<const T>(object));
        owner.guarded_ = true;
        return owner;
    }

    template<class T>
    static Owner of(const std::weak_ptr<T>& object)
    {
        return of(object.lock());
    }

    // Only a key for cancellation; the caller promises to cancel before the object goes away.
    static Owner keyed(const void* key)
    {
        Owner owner;
        owner.key_ = key;
        return owner;
    }

    const void* key() const { return key_; }
    bool expired() const { return guarded_ && object_.expired(); }

    // Keeps a guarded owner alive for the duration of a call; answers false when it is gone.
    bool lock(std::shared_ptr<const void>& holder) const
    {
        if (!guarded_)
            return true;
        holder = object_.lock();
        return holder != nullptr;
    }

private:
    std::weak_ptr<const void> object_;
    const void* key_ = nullptr;
    bool guarded_ = false;
};

}  // namespace platform
