/*
 * Serializes blurs against the warm-up: hold publishes a fresh mutex in heldLock_, and
 * gaussianBlur locks whichever mutex is published when it starts, or none.
 */
#include "BaseFunction/BaseView/image/SingletonCIContext.h"

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/ImageOps.h"

std::shared_ptr<SingletonCIContext> SingletonCIContext::context()
{
    return platform::SharedInstance<SingletonCIContext>::get();
}

platform::ImagePtr SingletonCIContext::gaussianBlur(const platform::Image& image, float radius)
{
    // The pointer is copied under slotMutex_ but locked outside it, so hold and release are never
    // blocked behind a running blur.
    std::shared_ptr<std::mutex> lock = heldLock();
    std::unique_lock<std::mutex> held;
    if (lock)
        held = std::unique_lock(*lock);
    return platform::ImageOps::gaussianBlur(image, radius);
}

std::shared_ptr<std::mutex> SingletonCIContext::hold()
{
    auto lock = std::make_shared<std::mutex>();
    std::lock_guard guard(slotMutex_);
    heldLock_ = lock;
    return lock;
}

void SingletonCIContext::release(const std::shared_ptr<std::mutex>& lock)
{
    std::lock_guard guard(slotMutex_);
    // Comparing pointers keeps a late release from clearing a newer hold.
    if (heldLock_ == lock)
        heldLock_.reset();
}

bool SingletonCIContext::isHeld() const { return heldLock() != nullptr; }

std::shared_ptr<std::mutex> SingletonCIContext::heldLock() const
{
    std::lock_guard guard(slotMutex_);
    return heldLock_;
}
