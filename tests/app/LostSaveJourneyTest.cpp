#include "PlayThroughTest.h"

#include "model/GameSaveWriter.h"
#include "model/player/GameData.h"
#include "platform/foundation/KeyValueStore.h"

namespace {

constexpr const char* kLostSaveText = "Your saved game could not be found, so a new game has begun.";

class LostSaveJourneyTest : public PlayThroughTest {};

TEST_F(LostSaveJourneyTest, AStoreThatLostTheSavedPlayerIsLoggedAndToldOnce)
{
    // The installation saved a player before; then its store was emptied.
    GameData::shareInstance()->isNewer = 0;
    GameData::shareInstance()->saveObject(false);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    for (const auto& key : platform::KeyValueStore::standard().allKeys()) platform::KeyValueStore::standard().remove(key);
    restartKeepingData();

    startGame();
    EXPECT_TRUE(loggedContains("lost its saved game"));
    EXPECT_TRUE(showsText(kLostSaveText)) << describeScreen();

    quitAndRestart();
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
}

TEST_F(LostSaveJourneyTest, AStartWithoutASavedPlayerBeforeIsANewGameWithoutAWord)
{
    startGame();
    quitAndRestart();  // quit during the tutorial: the player was never saved
    EXPECT_FALSE(loggedContains("lost its saved game"));
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
}

}  // namespace
