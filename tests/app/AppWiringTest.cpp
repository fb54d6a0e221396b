#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/ScreenHooks.h"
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
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/reward/GameGM.h"
#include "net/BHAppStore.h"
#include "net/BHPlayerLink.h"
#include "net/WebDate.h"
#include "platform/services/Store.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/bars/GameTopView.h"

#include <optional>
#include <vector>

namespace {

// What the start-up plugs into the lower layers, seen after the program's own start.
class AppWiringTest : public PlayThroughTest {
protected:
    void SetUp() override
    {
        PlayThroughTest::SetUp();
        startGame();
    }
};

TEST_F(AppWiringTest, EveryHookOfTheLowerLayersIsPluggedByTheStartUp)
{
    const auto screens = ScreenHooks::shareInstance();
    const auto manager = ViewManager::shareInstance();
    const auto& link = BHPlayerLink::shared();
    const struct {
        const char* hook;
        bool plugged;
    } hooks[] = {
        {"ScreenHooks.saveGameData", screens->saveGameData.isPlugged()},
        {"ScreenHooks.endProcess", screens->endProcess.isPlugged()},
        {"BattleWorld", std::dynamic_pointer_cast<PlayerBattleWorld>(BattleWorld::shared()) != nullptr},
        {"ServiceManager.imageServiceMaker",
         std::dynamic_pointer_cast<ImageService>(ServiceManager::getImageService()) != nullptr},
        {"ViewManager.bottomBarMaker", std::dynamic_pointer_cast<BottomBarView>(manager->bottomBarView()) != nullptr},
        {"ViewManager.topBarMaker", std::dynamic_pointer_cast<GameTopView>(manager->gameTopView()) != nullptr},
        {"ServerClock", ServerClock::isPlugged()},
        {"GameInfo outside content", GameInfo::shareInstance()->outsideContentPlugged()},
        {"StoreData monster loads", StoreData::hooksPlugged()},
        {"DungeonLoader.endlessBoxAdder", DungeonLoader::endlessBoxAdderPlugged()},
        {"BHAppStore crediting", BHAppStore::shareInstance()->hooksPlugged()},
        {"Store payment sheet", platform::Store::shared().hasPaymentSheet()},
        {"BHPlayerLink.level", link.level.isPlugged()},
        {"BHPlayerLink.crystals", link.crystals.isPlugged()},
        {"BHPlayerLink.floorId", link.floorId.isPlugged()},
        {"BHPlayerLink.slotCount", link.slotCount.isPlugged()},
        {"BHPlayerLink.setCrystals", link.setCrystals.isPlugged()},
        {"BHPlayerLink.addItem", link.addItem.isPlugged()},
        {"BHPlayerLink.addExp", link.addExp.isPlugged()},
        {"BHPlayerLink.raiseLevel", link.raiseLevel.isPlugged()},
        {"BHPlayerLink.openTower", link.openTower.isPlugged()},
        {"BHPlayerLink.addRune", link.addRune.isPlugged()},
        {"BHPlayerLink.unlockCardRecipe", link.unlockCardRecipe.isPlugged()},
        {"BHPlayerLink.unlockRuneRecipe", link.unlockRuneRecipe.isPlugged()},
        {"BHPlayerLink.addMonsterCards", link.addMonsterCards.isPlugged()},
        {"BHPlayerLink.countCheckIn", link.countCheckIn.isPlugged()},
        {"BHPlayerLink.useCustomHead", link.useCustomHead.isPlugged()},
        {"BHPlayerLink.setUseCustomHead", link.setUseCustomHead.isPlugged()},
        {"BHPlayerLink.topSlot", link.topSlot.isPlugged()},
        {"BHPlayerLink.slotMonsters", link.slotMonsters.isPlugged()},
        {"BHPlayerLink.owner", link.owner.isPlugged()},
        {"BHPlayerLink.ownerNickName", link.ownerNickName.isPlugged()},
        {"BHPlayerLink.setOwner", link.setOwner.isPlugged()},
        {"BHPlayerLink.appVersion", link.appVersion.isPlugged()},
        {"BHPlayerLink.save", link.save.isPlugged()},
    };
    for (const auto& hook : hooks) EXPECT_TRUE(hook.plugged) << hook.hook;
    EXPECT_FALSE(loggedContains("nothing is plugged into it")) << "no hook was used empty during the start-up";
}

TEST_F(AppWiringTest, ThePluggedHooksReachTheGame)
{
    player()->setToken(37);
    EXPECT_EQ(BHPlayerLink::shared().crystals(), 37) << "the server client reads the player";
    EXPECT_EQ(ServerClock::state(), WebDate::state()) << "the server clock is WebDate";
    EXPECT_DOUBLE_EQ(ServerClock::date(), WebDate::date());
    auto dungeon = GameDungeon::shareInstance();
    auto dungeonMonster = GameMonster::create();
    dungeonMonster->monsterId = 3999;
    dungeon->addMonsters.push_back(dungeonMonster);
    EXPECT_EQ(GameInfo::shareInstance()->getGameMonster(3999), dungeonMonster) << "the static lookups see the dungeon's";
}

TEST_F(AppWiringTest, AHandedOutCardOfAnEndlessMonsterAlsoJoinsTheEndlessBox)
{
    std::vector<int32_t> handled;
    GameGM::shareInstance()->addMonsterCards({3001, 1}, [&](std::vector<int32_t> ids, bool ok) {
        handled = std::move(ids);
        EXPECT_TRUE(ok);
    });
    EXPECT_EQ(handled, (std::vector<int32_t>{3001, 1}));
    auto data = GameData::shareInstance();
    EXPECT_TRUE(data->checkMonsterCard(3001));
    EXPECT_TRUE(data->checkMonsterCard(1));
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
    StoreData::loadDungeonItems({record}, [&](bool all) { allLoaded = all; });
    EXPECT_EQ(allLoaded, true);
    EXPECT_FALSE(GameData::shareInstance()->checkMonsterCard(3001));

    record->mi = 999999;  // unknown to the game: never on the device
    allLoaded.reset();
    StoreData::loadDungeonItems({record}, [&](bool all) { allLoaded = all; });
    EXPECT_EQ(allLoaded, false);
}

}  // namespace
