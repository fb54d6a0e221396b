/*
 * Fixture for cloud tests. SetUp starts the loopback server, plugs the player and sets a local
 * GameCentre player. It then starts the service manager, registers a GameDataCloudItem and creates
 * the shared data before any test runs. login blocks until the account client leaves its
 * logging-in state and requires it to be loaded. The remaining helpers turn a callback into a
 * bool, find the logged-in user's record on the server, and add a downloadable monster.
 */
#include "model/cloud/CloudTest.h"

#include "BaseFunction/ServiceManager.h"
#include "model/cloud/CloudData.h"
#include "model/cloud/GameDataCloudItem.h"
#include "model/player/BHShareData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/MonsterList.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHUser.h"
#include "platform/services/GameCentre.h"
#include "support/MainLoopWait.h"

void CloudTest::SetUp()
{
    BrinholdTest::SetUp();
    // A failed assertion here stops the test before anything talks to the server.
    ASSERT_TRUE(server.start());
    player.plug();
    platform::GameCentre::shared().setLocalPlayer("G:1", "Rin");
    ServiceManager::shareInstance()->startServerManager();  // the documents folders
    data()->isNewer = 0;
    CloudData::shareInstance()->registerCloudDataItem(std::make_shared<GameDataCloudItem>());
    BHShareData::shareInstance();
}

void CloudTest::TearDown()
{
    server.stop();
    BrinholdTest::TearDown();
}

void CloudTest::login()
{
    auto client = BHAccountClient::shareInstance();
    client->login();
    // The wait ends on any state other than logging in, and the next assertion rejects every state
    // but loaded.
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return client->loadState() != BHAccountClient::loggingIn; }));
    ASSERT_EQ(client->loadState(), BHAccountClient::loaded);
}

bool CloudTest::call(const std::function<void(std::function<void(bool)>)>& operation)
{
    std::optional<bool> answer;
    operation([&](bool ok) { answer = ok; });
    EXPECT_TRUE(brinhold_test::runMainLoopUntil([&] { return answer.has_value(); }));
    // If the loop gives up, the failed expectation is already recorded and the call counts as
    // false.
    return answer.value_or(false);
}

brinhold_test::LoopbackGameState::User& CloudTest::serverUser()
{
    // This needs a logged-in client. Callers hold stateMutex while they use the returned record.
    return *server.state().user(BHAccountClient::shareInstance()->me()->userId);
}

std::shared_ptr<GameMonster> CloudTest::addDownloadableMonster(int32_t monsterId)
{
    auto info = GameInfo::shareInstance();
    // The new monster is a copy of monster 1 with a new id and a local zip URL. It is pushed into
    // the shared monster list so lookups by id find it.
    auto monster = std::make_shared<GameMonster>(*info->getGameMonster(1));
    monster->monsterId = monsterId;
    monster->monsterUrl = "http://127.0.0.1/GD/m" + std::to_string(monsterId) + ".zip";
    info->getMonsterList()->monsters.push_back(monster);
    return monster;
}
