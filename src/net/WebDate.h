#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JsonFwd.h"

// The game server's clock: the "date" of the last accepted "DATE" answer plus the time elapsed
// since on the device's monotonic clock, anchored afresh each time the application becomes active.
// After a failed request one retry is due 60 s later ("WebDateRetry"); an accepted answer removes it.
class WebDate : public std::enable_shared_from_this<WebDate> {
public:
    static constexpr int32_t kRequesting = 0;
    static constexpr int32_t kRunning = 1;
    static constexpr int32_t kUnavailable = 2;
    static constexpr int32_t kRetryMs = 60000;

    // The first use of any of these creates the clock, which sends its first request.
    static int32_t state();
    // The server's current time in seconds since 1970 (whole seconds at the anchor); the
    // device's time while no answer has been accepted yet.
    static double date();
    static void refresh();
    static void stop();

    void onAppActivated();
    void onAppDeactivated();
    void didCreate();

private:
    static std::shared_ptr<WebDate> instance();
    void onAnswer(const Json& result, bool ok);
    void scheduleRetry();

    int32_t state_ = kRequesting;
    bool anchored_ = false;
    int64_t serverSeconds_ = 0;
    int64_t anchorMonotonicMs_ = 0;
};
