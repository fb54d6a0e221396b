#pragma once

#include "platform/ui/Image.h"

#include <memory>
#include <mutex>

// The one image-filter context of the process: every blur renders through it. While the launch's
// background warm-up blurs, it holds the context and other blurs wait their turn. Safe from any thread.
class SingletonCIContext {
public:
    static std::shared_ptr<SingletonCIContext> context();

    platform::ImagePtr gaussianBlur(const platform::Image& image, float radius);

    // The warm-up's hold: taken before its work is queued, released when it ends. A blur keeps its
    // own reference to the lock it took, so a release under it does not pull the lock away.
    std::shared_ptr<std::mutex> hold();
    // Releases only while the context is still held through this lock.
    void release(const std::shared_ptr<std::mutex>& lock);
    bool isHeld() const;

private:
    std::shared_ptr<std::mutex> heldLock() const;

    mutable std::mutex slotMutex_;
    std::shared_ptr<std::mutex> heldLock_;
};
