#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameSaveWriter.h"
#include "model/player/GameData.h"
#include "platform/foundation/KeyValueStore.h"
#include "screens/tower/story/OpenStoryView.h"

namespace {

constexpr const char* kLostSaveText = "Your saved game could not be found, so a new game has begun.";

class LostSaveJourneyTest : public PlayThroughTest {
protected:
    std::shared_ptr<PopMsgView> lostSaveMessage() const
    {
        return find<PopMsgView>([](const PopMsgView& box) { return box.content() == kLostSaveText; });
    }
};

TEST_F(LostSaveJourneyTest, AStoreThatLostTheSavedPlayerIsLoggedAndToldOnceTheStartOverlayIsGone)
{
    // The installation saved a player before; then its store was emptied.
    GameData::shareInstance()->isNewer = 0;
    GameData::shareInstance()->saveObject(false);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    for (const auto& key : platform::KeyValueStore::standard().allKeys()) platform::KeyValueStore::standard().remove(key);
    restartKeepingData();

    startGame();
    EXPECT_TRUE(loggedContains("lost its saved game"));
    EXPECT_FALSE(showsText(kLostSaveText)) << "the tap that starts the game would close it unread\n" << describeScreen();

    passStartOverlay();
    auto message = lostSaveMessage();
    ASSERT_TRUE(message) << describeScreen();
    play(500);
    expectLooksRight("the lost save's message");
    EXPECT_FALSE(find<OpenStoryView>()) << "the story waits until the message is read";
    // A tap beside the panel leaves it up: only its own button closes it.
    tapAt({4, 4});
    play(1000);
    EXPECT_TRUE(lostSaveMessage()) << describeScreen();

    tap(message->sureButton());
    play(1000);
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
    EXPECT_TRUE(find<OpenStoryView>()) << describeScreen();

    quitAndRestart();
    passStartOverlay();
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
}

TEST_F(LostSaveJourneyTest, AStartWithoutASavedPlayerBeforeIsANewGameWithoutAWord)
{
    startGame();
    quitAndRestart();  // quit during the tutorial: the player was never saved
    passStartOverlay();
    EXPECT_FALSE(loggedContains("lost its saved game"));
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
}

}  // namespace
