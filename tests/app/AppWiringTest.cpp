#include "app/AppWiring.h"
#include "model/battle/BattleWorld.h"
#include "model/cloud/StoreData.h"
#include "model/cloud/StoreItem.h"
#include "model/monster/MonsterBox.h"
#include "model/player/GameData.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/reward/GameGM.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "support/BrinholdTest.h"

#include <optional>
#include <vector>

namespace {

class AppWiringTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        AppWiring::plugAll();
    }
    void TearDown() override
    {
        StoreData::setMonsterListLoader({});
        StoreData::setEndlessBoxAdder({});
        DungeonLoader::setEndlessBoxAdder({});
        BattleWorld::setShared(nullptr);
        platform::SdlAudioPlayer::closeAudio();
        BrinholdTest::TearDown();
    }
};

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
