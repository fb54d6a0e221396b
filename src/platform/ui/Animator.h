#pragma once

#include "platform/foundation/RunLoop.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class View;

// Ends animations on time: one delayed call on the main run loop for the next animation that is
// due, none while nothing animates (so an idle screen costs nothing).
class Animator {
public:
    static std::shared_ptr<Animator> shared();

    int64_t nowMs() const;
    void track(const std::shared_ptr<View>& view);
    bool hasRunningAnimations();
    // Ends due animations, runs their callbacks, and schedules the next due time.
    void tick();

private:
    void schedule(int64_t dueMs);
    std::vector<std::weak_ptr<View>> views_;
    CallId pending_ = 0;
    int64_t pendingDueMs_ = -1;
};

}  // namespace platform
