/*
 * Tests the scheduler against the fixture's fake clock. Scheduling returns distinct ids, and
 * cancel removes the matching notification. Notifications that are due or overdue reach the
 * presenter once the run loop is drained. Later ones wait until the clock reaches their fire date,
 * and then leave the scheduled list. The shared center is a LocalNotificationScheduler by default,
 * and setShared replaces it.
 */
#include "platform/services/LocalNotificationScheduler.h"

#include "support/BrinholdTest.h"

namespace {

class LocalNotificationSchedulerTest : public BrinholdTest {
protected:
    // Builds a notification that fires ms after the fake wall clock's present time; a negative ms
    // makes it already overdue.
    platform::LocalNotification dueIn(int64_t ms, std::string text)
    {
        platform::LocalNotification notification;
        notification.fireDateMs = clock->wallMs() + ms;
        notification.alertBody = std::move(text);
        notification.badgeNumber = 1;
        return notification;
    }
};

TEST_F(LocalNotificationSchedulerTest, KeepsWhatIsScheduledAndCancelsById)
{
    platform::LocalNotificationScheduler scheduler;
    auto first = scheduler.schedule(dueIn(1000, "first"));
    auto second = scheduler.schedule(dueIn(2000, "second"));
    EXPECT_NE(first, second);
    scheduler.cancel(first);
    auto left = scheduler.scheduledNotifications();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].alertBody, "second");
    EXPECT_EQ(left[0].id, second);
}

TEST_F(LocalNotificationSchedulerTest, PresentsEachNotificationWhenItFallsDueAndSetsTheBadge)
{
    auto scheduler = std::make_shared<platform::LocalNotificationScheduler>();
    std::vector<std::string> shown;
    scheduler->schedule(dueIn(3000, "later"));
    // The presenter is installed after 'later' is scheduled, but nothing is shown until the run
    // loop is drained below.
    scheduler->setPresenter([&shown](const platform::LocalNotification& n) { shown.push_back(n.alertBody); });
    scheduler->schedule(dueIn(0, "now"));
    scheduler->schedule(dueIn(-5000, "overdue"));

    runUntilIdle();
    // Order follows scheduling, not fire date: 'now' comes before the earlier-dated 'overdue'.
    // 'later' is still pending.
    EXPECT_EQ(shown, (std::vector<std::string>{"now", "overdue"}));
    EXPECT_EQ(scheduler->badgeNumber(), 1);
    EXPECT_EQ(scheduler->scheduledNotifications().size(), 1u);

    // 'later' falls due 3000 ms after it was scheduled, so 2999 ms leaves it pending and the next
    // millisecond presents it.
    advance(2999);
    EXPECT_EQ(shown.size(), 2u);
    advance(1);
    EXPECT_EQ(shown.back(), "later");
    EXPECT_TRUE(scheduler->scheduledNotifications().empty());

    scheduler->setBadgeNumber(0);
    EXPECT_EQ(scheduler->badgeNumber(), 0);
}

TEST_F(LocalNotificationSchedulerTest, SharedCenterIsALocalSchedulerUntilReplaced)
{
    auto center = platform::LocalNotificationCenter::shared();
    EXPECT_NE(std::dynamic_pointer_cast<platform::LocalNotificationScheduler>(center), nullptr);
    auto replacement = std::make_shared<platform::LocalNotificationScheduler>();
    platform::LocalNotificationCenter::setShared(replacement);
    EXPECT_EQ(platform::LocalNotificationCenter::shared(), replacement);
}

}  // namespace
