#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/battle/BattleResultView.h"
#include "screens/battle/VsCardView.h"
#include "screens/battle/VsView.h"
#include "screens/mall/raffle/RaffleView.h"
#include "screens/mall/reward/RaffleIconView.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/floor/FloorView.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "screens/tower/select/TowerSelectView.h"
#include "screens/tower/story/CloseStoryView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The title of a raffle card and the counter of the player that such a card adds to.
const std::vector<std::pair<const char*, int32_t (GameData::*)()>> kCardCounters = {
    {"productName1", &GameData::getToken},    {"productName2", &GameData::getPotion},  {"productName5", &GameData::getPotion1},
    {"productName6", &GameData::getPotion2},  {"productName13", &GameData::getPotion3}, {"productName15", &GameData::getSoul},
    {"crystalPiece", &GameData::getChip},
};

class TowerJourneyTest : public PlayThroughTest {
protected:
    // A returning player whose two slots hold the monsters at the level, standing on the floor.
    void startWithTeam(int32_t towerId, int32_t floorId, std::vector<int32_t> monsters, int32_t level)
    {
        startReturningPlayer([&](GameData& data) {
            data.currentVersion = data.getAppVersion();
            data.setTowerId(towerId);
            data.setFloorId(floorId);
            for (size_t index = 0; index < data.slotLists.size() && index < monsters.size(); ++index) {
                const auto& slot = data.slotLists[index];
                slot->monsterId = monsters[index];
                slot->monsterLevel = level;
                slot->monsterState = 0;
                slot->resetHpAndAttack();
                slot->setCurrentHp(slot->getHp());
            }
        });
        passStartOverlay();
    }

    void openTowerTab()
    {
        tapTag(BottomBarView::kTabTagBase + BottomBarView::TabTower);
        ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; })) << describeScreen();
        play(500);
    }

    // Taps the floor on the tower, picks every idle slot monster in the versus popup and attacks.
    std::shared_ptr<BattleController> attackFloor(int32_t floorId)
    {
        auto cell = find<FloorView>([&](const FloorView& view) { return view.floor() && view.floor()->floorId == floorId; });
        tap(cell);
        auto versus = waitFor<VsView>();
        EXPECT_NE(versus, nullptr) << describeScreen();
        if (!versus)
            return nullptr;
        for (const auto& card : findAll<VsCardView>())
            tap(card);
        tapButton(GameBase::getLocalString("VsAttackText"));
        // A party of two from the third floor on is asked about first.
        if (auto question = find<PopMsgView>())
            tap(question->sureButton());
        std::shared_ptr<BattleController> battle;
        EXPECT_TRUE(playUntil([&] { return (battle = screen<BattleController>()) != nullptr; }, 3000)) << describeScreen();
        return battle;
    }

    // Turns the first card of the raffle (a new round lays out new cards) and answers it once its
    // face shows. The counter that the card names has grown by the amount on it.
    std::shared_ptr<RaffleIconView> turnCard(const std::shared_ptr<RaffleView>& raffle)
    {
        auto data = player();
        std::vector<int32_t> before;
        for (const auto& [title, counter] : kCardCounters)
            before.push_back(((*data).*counter)());
        tapWhenReady([&] { return raffle->cards()[0]; });
        auto card = raffle->cards()[0];
        EXPECT_TRUE(playUntil([&] { return card->flipped(); }, 3000));
        play(2000);
        const std::string won = card->lblTitle() ? card->lblTitle()->text() : std::string();
        const std::string count = card->lblCount() ? card->lblCount()->text() : std::string();
        for (size_t index = 0; index < kCardCounters.size(); ++index) {
            const auto& [title, counter] = kCardCounters[index];
            if (GameBase::getLocalString(title) == won && count.size() > 1) {
                SCOPED_TRACE(title);
                EXPECT_EQ(((*data).*counter)(), before[index] + std::stoi(count.substr(1)));
            }
        }
        return card;
    }
};

TEST_F(TowerJourneyTest, AWinOnATowerFloorDrawsTheRaffleAndGoesOnToTheNextFloor)
{
    startWithTeam(1, 3, {92, 94}, 2);
    openTowerTab();
    auto battle = attackFloor(3);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->floor->floorId, 3);
    const int32_t level = player()->getLevel();
    const int32_t exp = player()->getExp();
    fight(battle, [&] { return find<RaffleView>() != nullptr; });
    auto raffle = find<RaffleView>();
    ASSERT_NE(raffle, nullptr);

    turnCard(raffle);
    // The win is credited with the first card: experience and the way up the tower.
    EXPECT_TRUE(player()->getLevel() > level || player()->getExp() > exp);
    EXPECT_EQ(player()->getFloorId(), 4);

    // Another turn costs a crystal.
    const int32_t crystals = player()->getToken();
    tapWhenReady([&] { return raffle->retryButton(); });
    EXPECT_EQ(player()->getToken(), crystals - 1);
    EXPECT_EQ(raffle->reRaffleCount(), RaffleView::kReRaffles - 1);
    turnCard(raffle);

    tapWhenReady([&] { return raffle->nextButton(); });
    std::shared_ptr<BattleController> next;
    ASSERT_TRUE(playUntil([&] { return (next = screen<BattleController>()) && next != battle; }, 3000)) << describeScreen();
    EXPECT_EQ(next->floor->floorId, 4);
    EXPECT_EQ(find<RaffleView>(), nullptr);

    fight(next, [&] { return find<RaffleView>() != nullptr; });
    raffle = find<RaffleView>();
    ASSERT_NE(raffle, nullptr);
    turnCard(raffle);
    EXPECT_EQ(player()->getFloorId(), 5);
    tapWhenReady([&] { return raffle->closeButton(); });
    ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; }, 3000)) << describeScreen();
    EXPECT_EQ(find<RaffleView>(), nullptr);
}

TEST_F(TowerJourneyTest, ALostBattleShowsTheLossAndReturnsToTheTower)
{
    startWithTeam(1, 19, {1}, 0);
    const int32_t crystals = player()->getToken();
    openTowerTab();
    auto battle = attackFloor(19);
    ASSERT_NE(battle, nullptr);
    fight(battle, [&] { return find<BattleResultView>() != nullptr; });
    auto result = find<BattleResultView>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->isWin);
    EXPECT_EQ(result->btnNext, nullptr);
    tapWhenReady([&] { return result->okButton(); });
    ASSERT_TRUE(playUntil([&] { return screen<TowerController>() != nullptr; }, 3000)) << describeScreen();
    EXPECT_EQ(find<BattleResultView>(), nullptr);
    EXPECT_EQ(player()->getFloorId(), 19);
    EXPECT_EQ(player()->getToken(), crystals);
}

TEST_F(TowerJourneyTest, TheLastFloorOfTheLastTowerEndsInTheClosingStory)
{
    auto info = GameInfo::shareInstance();
    int32_t lastTower = 1;
    while (info->getGameTower(lastTower + 1))
        ++lastTower;
    const int32_t lastFloor = info->getGameTower(lastTower)->floors.back()->floorId;
    startWithTeam(lastTower, lastFloor, {92, 94}, 2);
    openTowerTab();
    auto battle = attackFloor(lastFloor);
    fight(battle, [&] { return find<RaffleView>() != nullptr; });
    auto raffle = find<RaffleView>();
    ASSERT_NE(raffle, nullptr);
    turnCard(raffle);
    tapWhenReady([&] { return raffle->closeButton(); });
    auto story = waitFor<CloseStoryView>(3000);
    ASSERT_NE(story, nullptr) << describeScreen();
    EXPECT_TRUE(GameInfo::configInstance()->getEndStoreShowed());
    // The credits appear first; only then a tap closes the story.
    tap(story);
    play(500);
    EXPECT_NE(find<CloseStoryView>(), nullptr);
    play(3500);
    tap(story);
    ASSERT_TRUE(playUntil([&] { return find<CloseStoryView>() == nullptr; }, 3000));
    EXPECT_NE(screen<TowerController>(), nullptr);
}

}  // namespace

TEST_F(TowerJourneyTest, AClosedTowerInTheChoiceSaysWhatOpensIt)
{
    startWithTeam(1, 3, {92, 94}, 2);
    openTowerTab();
    auto tower = screen<TowerController>();
    tapWhenReady([&]() -> std::shared_ptr<platform::View> { return tower->towerButton(); });
    auto choice = waitFor<TowerSelectView>(2000);
    ASSERT_NE(choice, nullptr) << describeScreen();
    play(1000);
    auto closed = std::dynamic_pointer_cast<platform::Button>(findTag(TowerSelectView::kTowerTagBase + 2));
    ASSERT_NE(closed, nullptr) << describeScreen();
    // Its name reads, whole, on its card.
    const std::string name = closed->titleLabel()->text();
    for (const auto& problem : ScreenLook(app->window()).problems()) EXPECT_EQ(problem.find(name), std::string::npos) << problem;
    const platform::Rect card = closed->bounds();
    const platform::Rect shown = closed->titleLabel()->frame();
    EXPECT_TRUE(shown.minX() > card.minX() && shown.maxX() < card.maxX()) << name << " runs past its card";

    tap(closed);
    auto message = waitFor<PopMsgView>(2000);
    ASSERT_NE(message, nullptr) << "the closed tower says nothing\n" << describeScreen();
    EXPECT_EQ(message->contentLabel()->text(), GameBase::getLocalString("towerLockedMsg"));
    tap(message->sureButton());
    EXPECT_TRUE(playUntil([&] { return message->superview() == nullptr; }, 2000));
    // The choice stays open.
    EXPECT_NE(choice->superview(), nullptr);
}
