/*
 * Ends animations on time and reports which shown views are moving. track records a motion (view,
 * key, begin, end), remembers the view and posts a tick. tick has every remembered view finish its
 * due animations and runs the gathered callbacks only afterwards. It then keeps a single delayed
 * call for the earliest next due time through schedule. frameIntervalMs and movingViews look only
 * at motions under way whose view the window shows, found by shownAs.
 */
#include "platform/ui/Animator.h"

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/View.h"

#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// This gives about 60 frames a second; the 33 ms below gives about 30 for endless motions.
constexpr int64_t kFrameMs = 16;
constexpr int64_t kDecorationFrameMs = 33;
// How many steps of completions starting further animations finishFiniteAnimations follows.
constexpr int kMostFinishRounds = 64;

// The view whose drawing in the window shows the view: the view itself, or for a view inside a mask
// view, the view that mask masks (a mask is drawn only through it); nullptr where the window shows
// nothing of it (not attached, or it or a view above it hidden or clear).
std::shared_ptr<View> shownAs(const std::shared_ptr<View>& view, const Window& window)
{
    // Walks up from the view: anything hidden or fully clear on the way hides it. Past a mask's
    // top view, the walk continues from the view that mask masks, which becomes the answer.
    std::shared_ptr<View> shown = view;
    for (const View* v = view.get();;) {
        if (v->isHidden() || v->presentationAlpha() <= 0) return nullptr;
        if (v == &window) return shown;
        if (v->superview()) {
            v = v->superview();
        } else if (View* owner = v->maskOwner()) {
            shown = owner->shared_from_this();
            v = owner;
        } else {
            return nullptr;
        }
    }
}
}  // namespace

std::shared_ptr<Animator> Animator::shared() { return SharedInstance<Animator>::get(); }

int64_t Animator::nowMs() const { return RunLoop::main().clock()->monotonicMs(); }

void Animator::track(const std::shared_ptr<View>& view, const std::string& key, int64_t beginMs, double endMs)
{
    pruneMotions(nowMs());
    // There is one motion per view and key: a new animation under a key replaces the old one's.
    std::erase_if(motions_, [&](const Motion& m) { return m.key == key && m.view.lock() == view; });
    motions_.push_back({view, key, beginMs, endMs});
    bool known = std::any_of(views_.begin(), views_.end(), [&](auto& w) { return w.lock() == view; });
    if (!known) views_.push_back(view);
    // A new animation may be due before the scheduled call.
    RunLoop::main().post([weak = std::weak_ptr<Animator>(shared())] {
        if (auto self = weak.lock()) self->tick();
    });
}

bool Animator::hasRunningAnimations()
{
    // Views that are gone or no longer animating are dropped.
    views_.erase(std::remove_if(views_.begin(), views_.end(),
                                [](auto& w) {
                                    auto v = w.lock();
                                    return !v || !v->isAnimating();
                                }),
                 views_.end());
    return !views_.empty();
}

void Animator::pruneMotions(int64_t nowMs)
{
    std::erase_if(motions_, [&](const Motion& m) {
        auto view = m.view.lock();
        // An infinite end never passes, so endless motions stay until they are removed or their
        // view goes.
        return !view || nowMs >= m.endMs || !view->hasAnimation(m.key);
    });
}

template <class Visit>
void Animator::forEachMoving(const Window& window, Visit visit)
{
    const int64_t now = nowMs();
    pruneMotions(now);
    for (const auto& motion : motions_) {
        // Motions still in their delay do not move yet.
        if (now < motion.beginMs) continue;
        if (auto shown = shownAs(motion.view.lock(), window)) visit(motion, shown);
    }
}

std::optional<int64_t> Animator::frameIntervalMs(const Window& window)
{
    std::optional<int64_t> interval;
    forEachMoving(window, [&](const Motion& motion, const std::shared_ptr<View>&) {
        // The shortest interval wins, so one finite motion keeps the full rate even beside endless
        // ones. No motion gives no interval.
        const int64_t ms = std::isinf(motion.endMs) ? kDecorationFrameMs : kFrameMs;
        interval = interval ? std::min(*interval, ms) : ms;
    });
    return interval;
}

std::vector<std::shared_ptr<View>> Animator::movingViews(const Window& window)
{
    std::vector<std::shared_ptr<View>> views;
    forEachMoving(window, [&](const Motion&, const std::shared_ptr<View>& view) {
        // Several motions, or several parts inside one mask view, can map to the same view; it is
        // kept once, where first met.
        if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
    });
    return views;
}

int64_t Animator::finishDue(int64_t nowMs, std::vector<std::function<void()>>& callbacks)
{
    int64_t next = -1;
    // Walks a copy, so the list may change during the loop.
    for (auto& weak : std::vector<std::weak_ptr<View>>(views_)) {
        auto view = weak.lock();
        if (!view) continue;
        int64_t due = view->finishDueAnimations(nowMs, callbacks);
        // next is -1 for none; otherwise it is the earliest non-negative due time of any view.
        if (due >= 0) next = next < 0 ? due : std::min(next, due);
    }
    hasRunningAnimations();
    return next;
}

void Animator::tick()
{
    std::vector<std::function<void()>> callbacks;
    int64_t next = finishDue(nowMs(), callbacks);
    // Callbacks may start new animations, which track themselves and post another tick.
    for (auto& callback : callbacks) callback();
    schedule(next);
}

bool Animator::finishFiniteAnimations()
{
    bool ran = false;
    // A far-future time makes every finite animation due. Rounds repeat while completions start
    // more animations, capped at kMostFinishRounds.
    for (int round = 0; round < kMostFinishRounds; ++round) {
        std::vector<std::function<void()>> callbacks;
        finishDue(std::numeric_limits<int64_t>::max(), callbacks);
        if (callbacks.empty()) break;
        ran = true;
        for (auto& callback : callbacks) callback();
    }
    pruneMotions(nowMs());
    return ran;
}

void Animator::schedule(int64_t dueMs)
{
    // A call already set for the same time stays.
    if (dueMs == pendingDueMs_) return;
    if (pendingDueMs_ >= 0) RunLoop::main().cancel(pending_);
    pendingDueMs_ = dueMs;
    if (dueMs < 0) return;
    // A due time already past fires at once.
    int64_t delay = std::max<int64_t>(0, dueMs - nowMs());
    pending_ = RunLoop::main().after(delay, [weak = std::weak_ptr<Animator>(shared())] {
        if (auto self = weak.lock()) {
            // This is cleared before tick, so tick's own schedule call is not skipped as matching
            // the time just spent.
            self->pendingDueMs_ = -1;
            self->tick();
        }
    });
}

}  // namespace platform
