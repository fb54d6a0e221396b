/*
 * Tests the endless-tower ranking popup and the per-player detail it opens. The popup asks for the
 * player's own ranking first and can switch to the top list. Each list is fetched once and kept,
 * and without a login the own list is shown empty without a request. rankRecord builds one server
 * entry, and RankDetailView is driven directly with hand-made BHRank values to check how monster
 * cards are laid out and badged.
 */
#include "SocialScreenTest.h"

#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/waiting/WaitingView.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHRank.h"
#include "platform/ui/Label.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/social/ranking/RankDetailView.h"
#include "screens/social/ranking/RankingItem.h"
#include "screens/social/ranking/RankingView.h"

namespace {

Json rankRecord(int place, int64_t userId)
{
    // Floor follows the place, so place 8 reaches floor 18.
    return {{"rank", place}, {"floor", 10 + place}, {"max_combo", 3}, {"user", {{"id", userId}, {"nick_name", "P"}, {"level", 5}}}};
}

class RankingViewTest : public SocialScreenTest {
protected:
    void serveRanks(Json ranks)
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().rankings = std::move(ranks);
    }
    std::shared_ptr<RankingView> open() { return showPopup<RankingView>(); }
    std::vector<std::shared_ptr<RankingItem>> rows(RankingView& popup)
    {
        return visibleRows<RankingItem>(*popup.rankContainer());
    }
};

TEST_F(RankingViewTest, OpensOnThePlayersRankingWithTheOwnRowLitAndScrolledTo)
{
    login();
    int64_t me = client->me()->userId;
    Json ranks = Json::array();
    // The player is placed eighth of nine, far enough down that showing the own row needs a
    // scroll.
    for (int place = 1; place <= 9; ++place) ranks.push_back(rankRecord(place, place == 8 ? me : 5000 + place));
    serveRanks(ranks);
    // The reply comes through the main run loop: until the loop runs, the popup still waits for it.
    auto popup = PopViewBase::create<RankingView>();
    popup->showView();
    EXPECT_EQ(popup->rankLabel()->text(), text("endlessMyRanking"));
    EXPECT_EQ(titleOf(*popup->switchButton()), text("endlessTop30"));
    EXPECT_TRUE(popup->waitingView());
    waitFor([&] { return !popup->waitingView(); });
    app->advance(500);
    EXPECT_GT(popup->rankContainer()->contentOffset().y, 0);
    auto shown = rows(*popup);
    auto own = std::find_if(shown.begin(), shown.end(), [&](auto& row) { return row->rank->rank == 8; });
    ASSERT_NE(own, shown.end());
    EXPECT_FALSE((*own)->lightView()->isHidden());
    EXPECT_EQ((*own)->indexLabel()->text(), "8");
    // Place 8 gets no medal; the next test shows places 1 and 2 with one.
    EXPECT_FALSE((*own)->shownMedal());
}

TEST_F(RankingViewTest, SwitchingShowsTheTopListAndBackWithoutFetchingAgain)
{
    login();
    serveRanks(Json::array({rankRecord(1, 5001), rankRecord(2, 5002), rankRecord(4, 5004)}));
    auto popup = open();
    waitFor([&] { return !popup->waitingView(); });
    popup->btnSwitchClick();
    EXPECT_TRUE(popup->isTopMode());
    EXPECT_EQ(popup->rankLabel()->text(), text("endlessTop30"));
    EXPECT_EQ(titleOf(*popup->switchButton()), text("endlessMyRanking"));
    waitFor([&] { return !popup->waitingView(); });
    app->advance(500);
    auto shown = rows(*popup);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->shownMedal());
    EXPECT_TRUE(shown[1]->shownMedal());
    // Places 1 and 2 carry a medal; place 4 does not.
    EXPECT_FALSE(shown[2]->shownMedal());
    // Switching back reuses the fetched list, so no waiting view appears and each query was sent
    // once.
    popup->btnSwitchClick();
    EXPECT_FALSE(popup->waitingView());
    EXPECT_EQ(server.requestsFor("QUERYMYRANK").size(), 1u);
    EXPECT_EQ(server.requestsFor("QUERYTOPRANK").size(), 1u);
}

TEST_F(RankingViewTest, WithoutALoginTheOwnListIsEmptyAndAskedAgain)
{
    // Without a login the own list opens empty with endlessNoRanking and no query is sent.
    auto popup = open();
    ASSERT_TRUE(popup->emptyLabel());
    EXPECT_EQ(popup->emptyLabel()->text(), text("endlessNoRanking"));
    EXPECT_TRUE(server.requestsFor("QUERYMYRANK").empty());
    login();
    // After logging in, going to the top list and back asks for the own ranking again and removes
    // the empty label.
    popup->btnSwitchClick();
    waitFor([&] { return !popup->waitingView(); });
    popup->btnSwitchClick();
    EXPECT_FALSE(popup->emptyLabel());
    waitFor([&] { return server.requestsFor("QUERYMYRANK").size() == 1; });
}

TEST_F(RankingViewTest, TheDetailListsThePresentMonstersWithoutGaps)
{
    // monster1 is left unset, so only two cards are built. They take the first two slots, centered
    // 90 apart at 68 and 158.
    auto rank = std::make_shared<BHRank>();
    rank->monster2 = std::make_shared<BHMonster>();
    rank->monster2->monsterId = -1;
    rank->monster3 = std::make_shared<BHMonster>();
    rank->monster3->monsterId = 999999;
    auto detail = PopViewBase::create<RankDetailView>();
    detail->setupWith(rank);
    const auto& cards = detail->cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FLOAT_EQ(cards[0]->center().y, 20 + 48);
    // The first card shows state 0 with no header view, unlike the card for id 999999 below.
    EXPECT_EQ(cards[0]->getMonsterCard()->MonsterCardState, 0);
    EXPECT_FALSE(cards[0]->headerView);
    EXPECT_FLOAT_EQ(cards[1]->center().y, 110 + 48);
    EXPECT_EQ(cards[1]->getMonsterCard()->MonsterCardState, 2);  // a monster this game does not know: the unknown picture
    ASSERT_TRUE(cards[1]->headerView);
    EXPECT_EQ(cards[1]->headerView->image(), ImageService::load("monster_box_unkown"));
}

TEST_F(RankingViewTest, AnUpgradedMonsterCarriesItsMasterLevelBadge)
{
    auto rank = std::make_shared<BHRank>();
    // Both monsters share id, star and master level 4. They differ only in monster level: 2 for
    // monster1 and 1 for monster2.
    for (int32_t monsterLevel : {2, 1}) {
        auto monster = std::make_shared<BHMonster>();
        monster->monsterId = 1001;
        monster->monsterLevel = monsterLevel;
        monster->monsterStar = 3;
        monster->masterLevel = 4;
        (monsterLevel == 2 ? rank->monster1 : rank->monster2) = monster;
    }
    auto detail = PopViewBase::create<RankDetailView>();
    detail->setupWith(rank);
    ASSERT_EQ(detail->cards().size(), 2u);
    auto badgeOf = [](platform::View& card) -> LevelView* {
        for (const auto& view : card.subviews())
            if (auto* badge = dynamic_cast<LevelView*>(view.get())) return badge;
        return nullptr;
    };
    auto* badge = badgeOf(*detail->cards()[0]);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->level(), 4);
    // Only the level-2 monster gets the LevelView badge, showing master level 4; the level-1 one
    // has none.
    EXPECT_FALSE(badgeOf(*detail->cards()[1]));
    ASSERT_TRUE(detail->cards()[0]->starView());
    EXPECT_EQ(detail->cards()[0]->starView()->star(), 3);
    EXPECT_EQ(detail->cards()[0]->lblMonsterName->text(), GameInfo::shareInstance()->getGameMonster(1001)->getMonsterName());
}

}  // namespace
