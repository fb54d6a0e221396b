#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/cloud/CloudData.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/services/GameCentre.h"

#include "support/MainLoopWait.h"

#include <mutex>
#include <optional>

namespace {

constexpr int64_t kHourMs = 3600LL * 1000;
constexpr int64_t kBackupLevel = 40;

std::string text(const std::string& key) { return GameBase::getLocalString(key); }

// The restore offer at the start: the game server holds a backup of a higher level than the
// player's, taken two hours ago.
class CloudRestoreJourneyTest : public PlayThroughTest {
protected:
    // A returning player of level 5 whose account holds, as its backup, the game as it is with 777
    // crystals (or the given payload). The offer comes in front of whatever shows when the server
    // has answered, the start overlay included, so the overlay is left alone.
    void startWithBackup(const std::optional<std::string>& payload = {})
    {
        auto& server = useGameServer();
        startReturningPlayer([&](GameData& data) {
            data.setLevel(5);
            const int32_t own = data.getToken();
            data.setToken(777);
            const std::string backup = payload.value_or(CloudData::shareInstance()->payloadText().value_or(""));
            data.setToken(own);
            std::lock_guard<std::mutex> lock(server.stateMutex());
            auto& state = server.state();
            auto* user = state.user(state.addUser(platform::GameCentre::shared().playerID(), "Rin", 1));
            user->backup = backup;
            user->backupLevel = kBackupLevel;
            user->backupDateMs = state.dateMs - 2 * kHourMs;
        });
    }
    // Plays on until the condition holds while the game server's answers come in real time.
    bool playUntilServerAnswers(const std::function<bool()>& condition)
    {
        return brinhold_test::runMainLoopUntil([&] {
            if (condition()) return true;
            play(5);
            return false;
        });
    }
    std::shared_ptr<PopMsgView> message(const std::string& content) const
    {
        return find<PopMsgView>([&](const PopMsgView& box) { return box.content() == content; });
    }
    // Accepts both questions of the offer.
    void acceptTheRestore()
    {
        for (const auto& question : {platform::format(text("backupInfo1"), {kBackupLevel}), text("backupInfo2")}) {
            std::shared_ptr<PopMsgView> box;
            ASSERT_TRUE(playUntilServerAnswers([&] { return (box = message(question)) != nullptr; })) << question << "\n"
                                                                                                      << describeScreen();
            play(500);
            expectLooksRight("the restore's question");
            tap(box->sureButton());
            play(500);
        }
    }
};

TEST_F(CloudRestoreJourneyTest, ARestoreSavesTheBackupAndEndsTheProcess)
{
    startWithBackup();
    acceptTheRestore();
    ASSERT_TRUE(playUntilServerAnswers([&] { return player()->getToken() == 777; })) << describeScreen();
    EXPECT_FALSE(asksToEndProcess());
    play(2500);
    EXPECT_TRUE(asksToEndProcess());
    // Saved before the end: a start after a kill holds the restored game.
    restartAfterKill();
    EXPECT_EQ(player()->getToken(), 777);
}

TEST_F(CloudRestoreJourneyTest, AFailedRestoreSaysSoAndTheGamePlaysOn)
{
    // The backup on the server holds nothing of this game.
    startWithBackup("{}");
    acceptTheRestore();
    ASSERT_TRUE(playUntilServerAnswers([&] { return message(text("backupRestoreFail")) != nullptr; })) << describeScreen();
    play(500);
    expectLooksRight("the failed restore's message");
    play(2500);
    EXPECT_FALSE(asksToEndProcess());
    EXPECT_NE(player()->getToken(), 777);
}

}  // namespace
