#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/ScreenHooks.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/battle/BattleWorld.h"
#include "model/cloud/StoreData.h"
#include "model/cloud/StoreItem.h"
#include "model/monster/MonsterBox.h"
#include "model/player/GameData.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/reward/GameGM.h"
#include "net/BHPlayerLink.h"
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
    auto hooks = ScreenHooks::shareInstance();
    EXPECT_TRUE(hooks->saveGameData);
    EXPECT_TRUE(hooks->endProcess);
    EXPECT_NE(std::dynamic_pointer_cast<PlayerBattleWorld>(BattleWorld::shared()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ImageService>(ServiceManager::getImageService()), nullptr);
    EXPECT_TRUE(platform::Store::shared().hasPaymentSheet());
    auto manager = ViewManager::shareInstance();
    EXPECT_NE(std::dynamic_pointer_cast<BottomBarView>(manager->bottomBarView()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GameTopView>(manager->gameTopView()), nullptr);
    player()->setToken(37);
    EXPECT_EQ(BHPlayerLink::shared().crystals(), 37) << "the server client reads the player";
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
