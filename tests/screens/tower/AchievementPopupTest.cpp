/*
 * Checks the achievement banner. It starts past the right edge, slides in, rests and slides out;
 * banners shown together wait their turn; and its three stars show which goals have been passed.
 * winsAt builds a WinCount achievement with goals of 10, 100 and 1000 and sets the counted wins;
 * banner sets up a popup with that achievement without showing it.
 */
#include "BaseFunction/BaseView/image/ImageService.h"
#include "TowerScreenTest.h"
#include "model/player/BHShareData.h"
#include "model/world/quest/BHAchievement.h"
#include "model/world/quest/BHAchievementManager.h"
#include "platform/ui/ImageView.h"
#include "screens/tower/quests/AchievementPopup.h"

class AchievementPopupTest : public TowerScreenTest {
protected:
    // The "WinCount" achievement with that many wins counted.
    std::shared_ptr<BHAchievement> winsAt(int wins)
    {
        auto achievement = BHAchievement::create();
        achievement->reqProperty = "WinCount";
        achievement->reqNum1 = 10;
        achievement->reqNum2 = 100;
        achievement->reqNum3 = 1000;
        BHShareData::shareInstance()->setData("WinCount", wins, false);
        return achievement;
    }
    std::shared_ptr<AchievementPopup> banner(int wins)
    {
        auto popup = AchievementPopup::init();
        popup->setupWithAchievement(winsAt(wins));
        return popup;
    }
    // True when the star's image equals what ImageService::load returns for the name.
    bool shows(const std::shared_ptr<platform::ImageView>& star, const char* name) { return star->image() == ImageService::load(name); }
};

TEST_F(AchievementPopupTest, SlidesInRestsAndSlidesOut)
{
    auto popup = banner(10);
    const float width = popup->frame().width();
    // Before it is shown, the banner waits just past the right edge at x 320, with its bottom 90
    // points above 568.
    EXPECT_EQ(popup->frame().x(), 320);
    EXPECT_FLOAT_EQ(popup->frame().maxY(), 568 - 90);
    popup->show();
    EXPECT_EQ(popup->superview(), &host());
    app->advance(200);
    // After 200 ms it has slid left by its own width.
    EXPECT_FLOAT_EQ(popup->frame().x(), 320 - width);
    // It is still up 2200 ms after show and gone by 2450 ms, leaving no current banner and an
    // empty queue.
    app->advance(2000);
    EXPECT_NE(popup->superview(), nullptr);
    app->advance(250);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(AchievementPopup::current(), nullptr);
    EXPECT_EQ(AchievementPopup::pendingCount(), 0u);
}

TEST_F(AchievementPopupTest, BannersFollowOneAnother)
{
    auto first = banner(10);
    auto second = banner(10);
    first->show();
    second->show();
    // The second banner waits off screen, and both count as pending while the first is shown.
    EXPECT_EQ(second->superview(), nullptr);
    EXPECT_EQ(AchievementPopup::pendingCount(), 2u);
    // After 2400 ms the first has left, and the second is current and on screen.
    app->advance(2400);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(AchievementPopup::current(), second);
    EXPECT_NE(second->superview(), nullptr);
}

TEST_F(AchievementPopupTest, FillsTheStarJustReached)
{
    struct Case {
        int wins;
        bool left, middle, right;  // filled from the start
        int filled;                // the star that fills
    };
    // At 10 wins no star is filled beforehand and the first star fills. At 100 the first is
    // already filled and the middle one fills. At 1000 the first two are filled and the right one
    // fills.
    for (auto c : std::vector<Case>{{10, false, false, false, 1}, {100, true, false, false, 2}, {1000, true, true, false, 3}}) {
        SCOPED_TRACE(c.wins);
        auto popup = banner(c.wins);
        EXPECT_EQ(shows(popup->star(1), "ach_star_small"), c.left);
        EXPECT_EQ(shows(popup->star(2), "ach_star_big"), c.middle);
        EXPECT_EQ(shows(popup->star(3), "ach_star_small"), c.right);
        popup->show();
        app->advance(400);
        // 400 ms after show, the star just reached has its filled image: big for the middle star,
        // small for the side ones.
        EXPECT_TRUE(shows(popup->star(c.filled), c.filled == 2 ? "ach_star_big" : "ach_star_small"));
        // The rest of the run lets this banner leave before the next case shows its own.
        app->advance(2100);
    }
}
