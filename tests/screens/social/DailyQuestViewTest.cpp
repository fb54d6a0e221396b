/*
 * Drives the daily-quest tab of the account popup against the loopback server and checks what each
 * quest row shows and what claiming does. Each test seeds the server's quests. openDaily then logs
 * in, opens the popup, switches to the daily tab and waits until every quest query is answered and
 * the page's waiting view is gone, so assertions read a settled list. questRecord builds one
 * server quest: its progress and need decide whether the row can be claimed, and its crystal and
 * potion fields decide the reward slot.
 */
#include "SocialScreenTest.h"

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "model/world/quest/DailyQuest.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/daily/DailyQuestCollectionViewCell.h"
#include "screens/social/daily/DailyQuestView.h"
#include "screens/tower/quests/AchievementProgressBar.h"

namespace {

// Every record gives 40 experience and uses the WinCount property. potions is added only when it
// is not null, so passing Json() leaves the key out.
Json questRecord(int id, int progress, int need, int crystals, Json potions)
{
    Json quest = {{"id", id}, {"name", "Quest " + std::to_string(id)}, {"desc", "Do it"}, {"property", "WinCount"},
                  {"progress", progress}, {"need", need}, {"exp", 40}, {"crystal", crystals}};
    if (!potions.is_null()) quest["potion"] = potions;
    return quest;
}

class DailyQuestViewTest : public SocialScreenTest {
protected:
    std::shared_ptr<DailyQuestView> openDaily(Json quests)
    {
        {
            // The server state is shared with the loopback side, so writes hold its mutex. The
            // block closes before login, so the lock is not held while requests are served.
            std::lock_guard<std::mutex> lock(server.stateMutex());
            server.state().dailyQuests = quests;
        }
        login();
        popup = showPopup<AccountPopView>();
        tapView(*popup->tabs()->switchButtons()[AccountPopView::TabDaily]);
        // The login, the opening and the tab each ask for the quests; all answers are in before the test.
        waitFor([&] { return server.requestsFor("QUERYDAILYQUESTS").size() == 3; });
        // The quest view can exist before its data arrives. Waiting until its waiting view is gone
        // keeps rows from being read while still empty.
        waitFor([&] { return popup->questView() && !popup->questView()->waitingView(); });
        settle();
        return popup->questView();
    }
    std::vector<std::shared_ptr<DailyQuestCollectionViewCell>> rows(DailyQuestView& page)
    {
        return visibleRows<DailyQuestCollectionViewCell>(*page.questsContainer());
    }
    std::shared_ptr<AccountPopView> popup;
};

TEST_F(DailyQuestViewTest, TheRewardSlotShowsCrystalsOrTheLastPositivePotion)
{
    // Quest 1 has crystals, so crystals win. Quest 2 has none, so the last positive potion count
    // is shown: 2, from "1,0,2". Quest 3 has neither, so the slot hides. Quest 4's only positive
    // entry is its seventh.
    auto page = openDaily(Json::array({questRecord(1, 0, 5, 5, "1,0,2"), questRecord(2, 0, 5, 0, "1,0,2"),
                                       questRecord(3, 0, 5, 0, Json()), questRecord(4, 0, 5, 0, "0,0,0,0,0,0,3")}));
    auto shown = rows(*page);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->rewardCountLabel()->text(), "5x");
    EXPECT_EQ(shown[0]->rewardImageKey(), "crystal_element_icon");
    EXPECT_EQ(shown[1]->rewardCountLabel()->text(), "2x");
    EXPECT_EQ(shown[1]->rewardImageKey(), "product6");
    EXPECT_TRUE(shown[2]->rewardCountLabel()->isHidden());
    EXPECT_TRUE(shown[2]->rewardIcon()->isHidden());
    EXPECT_EQ(shown[3]->rewardImageKey(), "endless_key");
    EXPECT_EQ(shown[0]->expLabel()->text(), platform::format(text("achievementExp"), {40}));
}

TEST_F(DailyQuestViewTest, ShortOrBrokenPotionListsCountZero)
{
    // A part that is not a number gives 0, and so does an index past the end. Only a readable part
    // in range yields its value, as 7 here.
    EXPECT_EQ(DailyQuestCollectionViewCell::getIntFromStringArray({"1", "x"}, 1), 0);
    EXPECT_EQ(DailyQuestCollectionViewCell::getIntFromStringArray({"1"}, 5), 0);
    EXPECT_EQ(DailyQuestCollectionViewCell::getIntFromStringArray({"7"}, 0), 7);
}

TEST_F(DailyQuestViewTest, TheRewardButtonShowsOnlyForACompletedQuest)
{
    // Quest 1 is at 3 of 5 and quest 2 at 5 of 5. Only the one whose progress reaches need gets
    // the button, and its bar fill is wider.
    auto page = openDaily(Json::array({questRecord(1, 3, 5, 1, Json()), questRecord(2, 5, 5, 1, Json())}));
    auto shown = rows(*page);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->rewardButton()->isHidden());
    EXPECT_FALSE(shown[1]->rewardButton()->isHidden());
    EXPECT_EQ(shown[0]->progressView()->text()->text(), "3/5");
    EXPECT_EQ(shown[1]->progressView()->text()->text(), "5/5");
    EXPECT_LT(shown[0]->progressView()->fill()->frame().width(), shown[1]->progressView()->fill()->frame().width());
}

TEST_F(DailyQuestViewTest, ClaimingTheLastQuestCreditsItAndEmptiesThePage)
{
    auto page = openDaily(Json::array({questRecord(1, 5, 5, 7, Json())}));
    int32_t crystals = gameData->getToken();
    tapView(*rows(*page).at(0)->rewardButton());
    // The client drops the quest once the claim is answered. The extra 500 ms lets the page switch
    // to its empty view.
    waitFor([&] { return client->dailyQuests().empty(); });
    app->advance(500);
    EXPECT_EQ(gameData->getToken(), crystals + 7);
    EXPECT_FALSE(page->noQuestView()->isHidden());
    EXPECT_TRUE(page->questListView()->isHidden());
}

TEST_F(DailyQuestViewTest, ARefusedClaimKeepsTheQuest)
{
    auto page = openDaily(Json::array({questRecord(1, 5, 5, 7, Json())}));
    // A false result refuses the claim, so the row and its button must remain.
    server.setResult("DAILYREWARD", {{"result", false}});
    tapView(*rows(*page).at(0)->rewardButton());
    waitFor([&] { return !server.requestsFor("DAILYREWARD").empty(); });
    settle();
    EXPECT_EQ(client->dailyQuests().size(), 1u);
    EXPECT_FALSE(page->questListView()->isHidden());
    EXPECT_FALSE(rows(*page).at(0)->rewardButton()->isHidden());
}

TEST_F(DailyQuestViewTest, ShowingTheListScrollsToTheFirstClaimableQuest)
{
    Json quests = Json::array();
    // Only the fourth of six quests is complete (progress 5 of 5), so scrolling to it gives a
    // content offset above zero.
    for (int i = 1; i <= 6; ++i) quests.push_back(questRecord(i, i == 4 ? 5 : 0, 5, 1, Json()));
    auto page = openDaily(quests);
    app->advance(1000);
    EXPECT_GT(page->questsContainer()->contentOffset().y, 0);
}

}  // namespace
