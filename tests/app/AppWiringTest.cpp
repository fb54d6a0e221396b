/*
 * Checks that the program's start-up plugs every platform hook and points the game's shared
 * objects at their real kinds. SetUp records the hook registry's counts of empty uses before it
 * starts the game, so later counts can be measured against that baseline. Each test then drives
 * tabs or model calls and checks the registry, the shared objects or the player's data.
 */
#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/ServerClock.h"
#include "model/battle/BattleWorld.h"
#include "model/cloud/StoreData.h"
#include "model/cloud/StoreItem.h"
#include "model/monster/MonsterBox.h"
#include "model/player/GameData.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/reward/GameGM.h"
#include "net/BHPlayerLink.h"
#include "net/WebDate.h"
#include "platform/foundation/Hook.h"
#include "screens/mall/purchase/FirstPurchaseView.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/bars/GameTopView.h"
#include "screens/tower/quests/TaskPopView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the start-up plugs into the lower layers, seen after the program's own start.
class AppWiringTest : public PlayThroughTest {
protected:
    void SetUp() override
    {
        PlayThroughTest::SetUp();
        // The registry's counts are read as running totals, so this snapshot is the baseline; it
        // is taken before startGame, so empty uses during the start-up count too.
        emptyUsesBefore_ = platform::HookRegistry::emptyUses();
        startGame();
    }

    // The hooks used while empty since this test began, with how often.
    std::map<std::string, int64_t> emptyUsesSinceSetUp() const
    {
        std::map<std::string, int64_t> uses;
        for (const auto& [name, count] : platform::HookRegistry::emptyUses()) {
            const auto before = emptyUsesBefore_.find(name);
            // A name missing from the snapshot counts from zero. For example, a count of 7 with 4
            // before gives 3. Names with no new uses are left out, so an empty map means that no
            // empty hook was used.
            const int64_t since = count - (before == emptyUsesBefore_.end() ? 0 : before->second);
            if (since > 0) uses[name] = since;
        }
        return uses;
    }

    // A screen may greet the player with the quest guide's speech or the mall's first-purchase offer:
    // the player taps them away.
    void answerGreetings()
    {
        // At most five greetings are answered, each followed by a second of play. The loop ends
        // early at the first screen that shows neither view.
        for (int greetings = 0; greetings < 5; ++greetings) {
            if (auto speech = find<TaskPopView>())
                tap(speech);
            else if (auto offer = find<FirstPurchaseView>())
                tapWhenReady([&]() -> std::shared_ptr<platform::View> { return offer->knownButton(); });
            else
                return;
            play(1000);
        }
    }

private:
    // Keyed by hook name. std::less<> allows lookups by other string types without building a
    // std::string.
    std::map<std::string, int64_t, std::less<>> emptyUsesBefore_;
};

TEST_F(AppWiringTest, EveryHookAliveAfterTheStartUpIsPlugged)
{
    // The emptiness check keeps the loop below from passing with nothing to check.
    const auto hooks = platform::HookRegistry::hooks();
    EXPECT_FALSE(hooks.empty());
    for (const auto& hook : hooks) EXPECT_TRUE(hook.plugged) << hook.name << " is left empty by the start-up";
}

TEST_F(AppWiringTest, NoHookIsUsedEmptyWhileAReturningPlayerVisitsEveryTab)
{
    useGameServer();
    startReturningPlayer();
    passStartOverlay();
    // The dungeon tab last: the loopback server has no dungeon list, and the box that says so stays.
    for (const int tab : {BottomBarView::TabLab, BottomBarView::TabTower, BottomBarView::TabMall,
                          BottomBarView::TabIsland, BottomBarView::TabDungeon}) {
        SCOPED_TRACE(tab);
        // A tab counts as opened once the top screen differs from the one before the tap, within
        // 3000 ms. SCOPED_TRACE marks each failure with the tab's number.
        const auto before = topScreen();
        tapTag(BottomBarView::kTabTagBase + tab);
        EXPECT_TRUE(playUntil([&] { return topScreen() != before; }, 3000)) << describeScreen();
        play(1000);
        answerGreetings();
    }
    // Each hook used empty since the baseline fails the test, with how many times it was used.
    for (const auto& [name, count] : emptyUsesSinceSetUp())
        ADD_FAILURE() << name << " was used empty " << count << " times";
}

TEST_F(AppWiringTest, ThePluggedHooksReachTheGame)
{
    // 37 crystals set on the player are read back through the server client, so both see the same
    // player.
    player()->setToken(37);
    EXPECT_EQ(BHPlayerLink::shared().crystals(), 37) << "the server client reads the player";
    EXPECT_EQ(ServerClock::state(), WebDate::state()) << "the server clock is WebDate";
    EXPECT_DOUBLE_EQ(ServerClock::date(), WebDate::date());
    EXPECT_NE(std::dynamic_pointer_cast<PlayerBattleWorld>(BattleWorld::shared()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ImageService>(ServiceManager::getImageService()), nullptr);
    const auto manager = ViewManager::shareInstance();
    EXPECT_NE(std::dynamic_pointer_cast<BottomBarView>(manager->bottomBarView()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameTopView>(manager->gameTopView()), nullptr);
    // Monster 3999 is added only to the dungeon's list. Finding the same object through GameInfo
    // shows that the static lookups include the dungeon's monsters.
    auto dungeon = GameDungeon::shareInstance();
    auto dungeonMonster = GameMonster::create();
    dungeonMonster->monsterId = 3999;
    dungeon->addMonsters.push_back(dungeonMonster);
    EXPECT_EQ(GameInfo::shareInstance()->getGameMonster(3999), dungeonMonster) << "the static lookups see the dungeon's";
}

TEST_F(AppWiringTest, AHandedOutCardOfAnEndlessMonsterAlsoJoinsTheEndlessBox)
{
    std::vector<int32_t> handled;
    // The callback runs before addMonsterCards returns, since `handled` is checked right after. It
    // receives both ids in order, with ok set.
    GameGM::shareInstance()->addMonsterCards({3001, 1}, [&](std::vector<int32_t> ids, bool ok) {
        handled = std::move(ids);
        EXPECT_TRUE(ok);
    });
    EXPECT_EQ(handled, (std::vector<int32_t>{3001, 1}));
    auto data = GameData::shareInstance();
    EXPECT_TRUE(data->checkMonsterCard(3001));
    EXPECT_TRUE(data->checkMonsterCard(1));
    // Both cards reach the player, but only 3001 goes into the dungeon box.
    auto endlessBox = data->getMonsterBox(MonsterBox::dungeonBoxId);
    ASSERT_NE(endlessBox, nullptr);
    EXPECT_NE(endlessBox->getMonsterCard(3001), nullptr);
    EXPECT_EQ(endlessBox->getMonsterCard(1), nullptr);
}

TEST_F(AppWiringTest, ARestoredBackupAsksTheLoaderForItsMonstersWithoutAddingCards)
{
    auto record = StoreItem::create();
    record->mi = 3001;
    std::optional<bool> allLoaded;
    // For a known monster the loader reports everything loaded yet adds no card. An id unknown to
    // the game makes it report false.
    StoreData::loadDungeonItems({record}, [&](bool all) { allLoaded = all; });
    EXPECT_EQ(allLoaded, true);
    EXPECT_FALSE(GameData::shareInstance()->checkMonsterCard(3001));

    record->mi = 999999;  // unknown to the game: never on the device
    allLoaded.reset();
    StoreData::loadDungeonItems({record}, [&](bool all) { allLoaded = all; });
    EXPECT_EQ(allLoaded, false);
}

}  // namespace
