/*
 * Keeps a clock anchored on the game server. refresh sends "DATE", and onAnswer stores the server
 * seconds with a monotonic timestamp; date then adds the monotonic time elapsed since. While the
 * app is active the clock watches for backgrounding. Going to the background stops it, removes the
 * retry and watches for activation, which refreshes again. A failed request while requesting sets
 * the clock unavailable and schedules one retry.
 */
#include "net/WebDate.h"

#include "model/GameTimer.h"
#include "net/ApplicationNotifications.h"
#include "net/NetService.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"

namespace {
constexpr const char* kRetryKey = "WebDateRetry";
constexpr const char* kRunningNotification = "NotifyWebDateRunning";

// A monotonic source keeps date() steady when the device's wall clock is changed after anchoring.
int64_t monotonicNowMs() { return platform::RunLoop::main().clock()->monotonicMs(); }
}  // namespace

std::shared_ptr<WebDate> WebDate::instance() { return platform::SharedInstance<WebDate>::get(); }

void WebDate::didCreate() { onAppActivated(); }

int32_t WebDate::state() { return instance()->state_; }

double WebDate::date() {
    auto clock = instance();
    // Until an answer is accepted this is the device's wall time. Once anchored, the value keeps
    // counting from the last anchor even after stop.
    if (!clock->anchored_) return static_cast<double>(platform::RunLoop::main().clock()->wallMs()) / 1000.0;
    // Example: serverSeconds_ 1000, anchored at monotonic 5000 ms, now 7500 ms, gives 1002.5.
    return static_cast<double>(clock->serverSeconds_) +
           static_cast<double>(monotonicNowMs() - clock->anchorMonotonicMs_) / 1000.0;
}

void WebDate::refresh() {
    auto clock = instance();
    clock->state_ = kRequesting;
    std::weak_ptr<WebDate> weak = clock;
    NetService::shareInstance()->loadRequestOfType("DATE", Json::object(), [weak](const Json& result, bool ok) {
        if (auto alive = weak.lock()) alive->onAnswer(result, ok);
    });
}

void WebDate::stop() { instance()->state_ = kUnavailable; }

void WebDate::onAppActivated() {
    refresh();
    auto& center = platform::NotificationCenter::defaultCenter();
    // Drops the other phase's observer before adding this phase's one, so activation and
    // backgrounding observers do not pile up.
    center.removeObserver(this);
    std::weak_ptr<WebDate> weak = weak_from_this();
    center.addObserver(platform::Owner::of(shared_from_this()), UIApplicationDidEnterBackgroundNotification,
                       [weak](const platform::Notification&) {
                           if (auto alive = weak.lock()) alive->onAppDeactivated();
                       });
}

void WebDate::onAppDeactivated() {
    // Marking the clock unavailable makes onAnswer drop a reply still in flight, so it neither
    // anchors nor schedules a retry.
    stop();
    GameTimer::shareInstance()->removeTimer(kRetryKey);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(this);
    std::weak_ptr<WebDate> weak = weak_from_this();
    center.addObserver(platform::Owner::of(shared_from_this()), UIApplicationDidBecomeActiveNotification,
                       [weak](const platform::Notification&) {
                           if (auto alive = weak.lock()) alive->onAppActivated();
                       });
}

void WebDate::onAnswer(const Json& result, bool ok) {
    // Only a positive "date" anchors the clock; anything else counts as a failed request.
    const Json* date = result.is_object() && result.contains("date") ? &result["date"] : nullptr;
    bool usable = ok && date && date->is_number_integer() && date->get<int64_t>() > 0;
    if (!usable) {
        // A failure counts only while a request is pending, so a late failure after stop schedules
        // no retry.
        if (state_ == kRequesting) {
            state_ = kUnavailable;
            scheduleRetry();
        }
        return;
    }
    // A usable answer after stop, or once the clock is already running, is ignored.
    if (state_ != kRequesting) return;
    // The server date is in milliseconds and truncates to whole seconds: 5999 becomes 5.
    serverSeconds_ = date->get<int64_t>() / 1000;
    anchorMonotonicMs_ = monotonicNowMs();
    anchored_ = true;
    state_ = kRunning;
    GameTimer::shareInstance()->removeTimer(kRetryKey);
    platform::NotificationCenter::defaultCenter().post(kRunningNotification);
}

// One retry, due a whole interval after the failure; registering replaces any earlier entry.
void WebDate::scheduleRetry() {
    GameTimer::shareInstance()->registerTimer(kRetryKey, kRetryMs, 0,
                                              [](const std::shared_ptr<TimerData>&, int64_t, bool isEnd) {
                                                  if (isEnd) WebDate::refresh();
                                              });
}
