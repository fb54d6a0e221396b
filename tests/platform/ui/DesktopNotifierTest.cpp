/*
 * Checks that due local notifications go to a desktop sender only while the application is in the
 * background. SetUp makes a fresh scheduler the shared notification centre and installs a sender
 * that records "summary: body" and reports success. scheduleIn sets fire times relative to the
 * test clock's wall time. The test then advances the main run loop through a foreground span, a
 * background span and a second foreground span.
 */
#include "platform/ui/DesktopNotifier.h"

#include "platform/foundation/RunLoop.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/ui/Application.h"
#include "support/BrinholdTest.h"

namespace {

class DesktopNotifierTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        platform::LocalNotificationCenter::setShared(scheduler);
        platform::DesktopNotifier::install("Brinhold", [this](const std::string& summary, const std::string& body) {
            sent.push_back(summary + ": " + body);
            return true;
        });
    }

    void scheduleIn(int64_t ms, const std::string& text)
    {
        platform::LocalNotification notification;
        notification.fireDateMs = clock->wallMs() + ms;
        notification.alertBody = text;
        scheduler->schedule(notification);
    }

    std::shared_ptr<platform::LocalNotificationScheduler> scheduler =
        std::make_shared<platform::LocalNotificationScheduler>();
    std::vector<std::string> sent;
};

TEST_F(DesktopNotifierTest, ShowsDueNotificationsOnTheDesktopOnlyWhileMinimised)
{
    scheduleIn(1000, "in front");
    scheduleIn(3000, "minimised");
    scheduleIn(5000, "back again");
    // The 1000 ms notice falls due while in front, the 3000 ms one during the background span from
    // 1000 to 3000, and the 5000 ms one after returning.
    platform::RunLoop::main().advance(1000);
    platform::Application::shared()->enterBackground();
    platform::RunLoop::main().advance(2000);
    platform::Application::shared()->enterForeground();
    platform::RunLoop::main().advance(2000);
    EXPECT_EQ(sent, std::vector<std::string>{"Brinhold: minimised"});
    // All three leave the scheduler, including the two that were never shown.
    EXPECT_TRUE(scheduler->scheduledNotifications().empty());
}

}  // namespace
