#pragma once

#include "platform/foundation/RunLoop.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class View;
class Window;

// Ends animations on time: one delayed call on the main run loop for the next animation that is
// due, none while nothing animates (so an idle screen costs nothing).
class Animator {
public:
    static std::shared_ptr<Animator> shared();

    int64_t nowMs() const;
    // An animation added to the view under the key, moving from beginMs to endMs (infinite for ever).
    void track(const std::shared_ptr<View>& view, const std::string& key, int64_t beginMs, double endMs);
    bool hasRunningAnimations();
    // Milliseconds between the frames that the animations moving in the window need now: about 60
    // frames a second, 30 where only endless decoration moves (a pulse, a slow drift); nothing while
    // nothing shown moves (an animation waiting for its delay, ended, or off the window).
    std::optional<int64_t> frameIntervalMs(const Window& window);
    // The views whose animations move in the window now, each once, in the order they were added;
    // a view moving inside a mask view is given as the view that mask masks.
    std::vector<std::shared_ptr<View>> movingViews(const Window& window);
    // Ends due animations, runs their callbacks, and schedules the next due time.
    void tick();
    // Ends at once every animation that would end, as if its time had passed, running the completions
    // (and the steps they start in turn); endless animations run on. For the end of a run. Answers
    // whether any completion ran.
    bool finishFiniteAnimations();

private:
    // Ends the animations due by the time, gathering their callbacks; answers the next due time or -1.
    int64_t finishDue(int64_t nowMs, std::vector<std::function<void()>>& callbacks);
    void schedule(int64_t dueMs);
    // Forgets the motions that ended, were removed or whose view is gone.
    void pruneMotions(int64_t nowMs);
    // The motions under way now whose views the window shows, each with the view that shows it.
    template <class Visit>
    void forEachMoving(const Window& window, Visit visit);
    struct Motion {
        std::weak_ptr<View> view;
        std::string key;
        int64_t beginMs = 0;
        double endMs = 0;
    };
    std::vector<std::weak_ptr<View>> views_;
    std::vector<Motion> motions_;
    CallId pending_ = 0;
    int64_t pendingDueMs_ = -1;
};

}  // namespace platform
