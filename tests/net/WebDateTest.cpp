/*
 * Tests WebDate, a clock set from a DATE request to a loopback game server. The first call to
 * WebDate::state() sends the request. A valid answer moves the clock to running and posts
 * "NotifyWebDateRunning". A failure moves it to unavailable and sets a "WebDateRetry" game timer.
 * The fixture counts those posts in runningPosts, and moves time on with advance and the main
 * loop. Background and active notifications stop the clock and then request it again.
 */
#include "net/WebDate.h"

#include <gtest/gtest.h>

#include "model/GameTimer.h"
#include "net/ApplicationNotifications.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Settings.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

using brinhold_test::LoopbackGameServer;
using brinhold_test::runMainLoopUntil;

namespace {

class WebDateTest : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        ASSERT_TRUE(server.start());
        // The observer is keyed by this, so removeObserver(this) in TearDown drops it before the
        // captured fixture is destroyed.
        platform::NotificationCenter::defaultCenter().addObserver(
            platform::Owner::keyed(this), "NotifyWebDateRunning", [this](const auto&) { ++runningPosts; });
    }
    void TearDown() override {
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        server.stop();
        BrinholdTest::TearDown();
    }
    // Counts the DATE requests the server has received, whatever their outcome.
    size_t dateRequests() const { return server.requestsFor("DATE").size(); }
    // Waits until the answers of `count` requests have come back and left the state requesting.
    void settle(size_t count) {
        // The request count alone is not enough, because a request can reach the server before its
        // answer has been handled.
        ASSERT_TRUE(runMainLoopUntil([&] { return dateRequests() >= count && WebDate::state() != 0; }));
    }
    void post(const char* name) { platform::NotificationCenter::defaultCenter().post(name); }

    LoopbackGameServer server;
    int runningPosts = 0;
};

TEST_F(WebDateTest, FirstUseAsksTheServerAndRunsFromItsAnswer) {
    server.state().dateMs = 1700000000999;  // milliseconds are dropped, never rounded
    EXPECT_EQ(WebDate::state(), WebDate::kRequesting);
    settle(1);
    EXPECT_EQ(WebDate::state(), WebDate::kRunning);
    EXPECT_EQ(runningPosts, 1);
    EXPECT_EQ(server.requestsFor("DATE")[0].arg, Json::object());
    EXPECT_DOUBLE_EQ(WebDate::date(), 1700000000.0);
    clock->setWallMs(0);  // the device's calendar plays no part in elapsed time
    // 2500 ms of the test clock add 2.5 s to the server's second, so 1700000000.0 becomes
    // 1700000002.5, even with the wall clock set to 0.
    advance(2500);
    EXPECT_DOUBLE_EQ(WebDate::date(), 1700000002.5);
}

TEST_F(WebDateTest, FailureRetriesOnceAWholeMinuteLaterUntilAnAnswerIsAccepted) {
    server.setBehaviour("DATE", {.fault = LoopbackGameServer::Fault::status, .status = 503});
    WebDate::state();
    settle(1);
    EXPECT_EQ(WebDate::state(), WebDate::kUnavailable);
    EXPECT_TRUE(GameTimer::shareInstance()->checkTimer("WebDateRetry"));

    // 59000 ms is still under the minute, so no second request goes out. The next 1100 ms passes
    // 60000 in total, and the retry fires against a server that now answers normally.
    advance(59000);
    runUntilIdle();
    EXPECT_EQ(dateRequests(), 1u);
    server.setBehaviour("DATE", {});
    advance(1100);
    settle(2);
    EXPECT_EQ(WebDate::state(), WebDate::kRunning);
    EXPECT_EQ(runningPosts, 1);
    EXPECT_FALSE(GameTimer::shareInstance()->checkTimer("WebDateRetry"));

    // After an accepted answer nothing more is requested on its own, even three minutes later,
    // because the retry timer is gone.
    advance(180000);
    runUntilIdle();
    EXPECT_EQ(dateRequests(), 2u);
}

TEST_F(WebDateTest, AnAnswerWithoutAPositiveDateIsAFailure) {
    size_t sent = 0;
    // Each payload lacks a positive numeric date: an empty object, a null, zero, a negative
    // number, text, or a null document in place of an object.
    for (Json payload : {Json::object(), Json{{"date", nullptr}}, Json{{"date", 0}}, Json{{"date", -5}},
                         Json{{"date", "soon"}}, Json()}) {
        SCOPED_TRACE(payload.dump());
        server.setResult("DATE", payload);
        sent == 0 ? (void)WebDate::state() : WebDate::refresh();  // the first use sends by itself
        settle(++sent);
        EXPECT_EQ(WebDate::state(), WebDate::kUnavailable);
        EXPECT_TRUE(GameTimer::shareInstance()->checkTimer("WebDateRetry"));
    }
    EXPECT_EQ(runningPosts, 0);
}

TEST_F(WebDateTest, BackgroundStopsTheClockAndDropsTheLateAnswer) {
    server.setBehaviour("DATE", {.delayMs = 300});
    WebDate::state();
    // Going to the background while the delayed request is still out makes the state unavailable
    // at once.
    post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(WebDate::state(), WebDate::kUnavailable);
    ASSERT_TRUE(runMainLoopUntil([&] { return dateRequests() == 1; }));
    runMainLoopUntil([] { return false; }, 600);  // the late answer arrives and is dropped
    EXPECT_EQ(WebDate::state(), WebDate::kUnavailable);
    EXPECT_EQ(runningPosts, 0);

    server.setBehaviour("DATE", {});
    // Becoming active sends a fresh request at once, so the state reads as requesting before the
    // main loop runs.
    post(UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(WebDate::state(), WebDate::kRequesting);
    settle(2);
    EXPECT_EQ(WebDate::state(), WebDate::kRunning);
    post(UIApplicationDidBecomeActiveNotification);  // observed only while in the background
    runUntilIdle();
    EXPECT_EQ(dateRequests(), 2u);
}

TEST_F(WebDateTest, WithoutAServerTheClockIsUnavailable) {
    server.stop();
    // With the server stopped and an empty host, no request can succeed, and the state has to end
    // up unavailable.
    platform::Settings::shared().setOverride("server.host", "");
    WebDate::state();
    ASSERT_TRUE(runMainLoopUntil([] { return WebDate::state() == WebDate::kUnavailable; }));
}

}  // namespace
