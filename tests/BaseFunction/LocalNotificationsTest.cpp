/*
 * Tests LocalNotifications, which schedules and cancels notifications through the platform
 * LocalNotificationCenter. Each notification carries the given text, the default sound, badge 1
 * and one userInfo entry, "notifyKey", holding the key. The tests read the scheduled list back
 * from the center.
 */
#include "BaseFunction/LocalNotifications.h"

#include "platform/services/LocalNotificationCenter.h"
#include "support/BrinholdTest.h"

namespace {

class LocalNotificationsTest : public BrinholdTest {
protected:
    std::vector<platform::LocalNotification> scheduled()
    {
        return platform::LocalNotificationCenter::shared()->scheduledNotifications();
    }
    // Wall time of the test clock, from which the expected fire times are measured.
    int64_t now() { return clock->wallMs(); }
};

TEST_F(LocalNotificationsTest, SchedulesWholeSecondsWithTheKeyTextSoundAndBadge)
{
    struct Case {
        int64_t delayMs;
        int64_t firesAfterMs;
    };
    // The delay is cut toward zero to whole seconds: 1999 ms fires after 1000, 999 after 0, and
    // -1500 after -1000, so a negative delay stays a past time.
    for (Case c : {Case{1999, 1000}, Case{999, 0}, Case{0, 0}, Case{60000, 60000}, Case{-1500, -1000}})
        LocalNotifications::scheduleLocalNotification("key" + std::to_string(c.delayMs), "Come back", c.delayMs);

    auto all = scheduled();
    ASSERT_EQ(all.size(), 5u);
    // The center returns notifications in scheduling order, so expected matches the cases in turn.
    const int64_t expected[] = {1000, 0, 0, 60000, -1000};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].fireDateMs - now(), expected[i]) << i;
        EXPECT_EQ(all[i].alertBody, "Come back");
        EXPECT_TRUE(all[i].playsDefaultSound);
        EXPECT_EQ(all[i].badgeNumber, 1);
        EXPECT_EQ(all[i].userInfo.size(), 1u);
    }
    EXPECT_EQ(all[0].userInfo.at("notifyKey"), "key1999");
}

TEST_F(LocalNotificationsTest, CancelRemovesOneNotificationPerCallByKeyText)
{
    LocalNotifications::scheduleLocalNotification("MonsterCallNotification12", "a", 5000);
    LocalNotifications::scheduleLocalNotification("Other", "b", 5000);
    LocalNotifications::scheduleLocalNotification(std::string("MonsterCall") + "Notification12", "c", 5000);

    // An unknown key leaves all three in place.
    LocalNotifications::cancelNotification("Missing");
    EXPECT_EQ(scheduled().size(), 3u);

    // Two notifications share this key text, built in different ways. Each cancel removes only the
    // first of them.
    LocalNotifications::cancelNotification("MonsterCallNotification12");
    ASSERT_EQ(scheduled().size(), 2u);
    EXPECT_EQ(scheduled()[0].alertBody, "b");
    EXPECT_EQ(scheduled()[1].alertBody, "c");

    LocalNotifications::cancelNotification("MonsterCallNotification12");
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0].userInfo.at("notifyKey"), "Other");
}

}  // namespace
