/*
 * Creates a HeadlessApp before each app test and gives helpers to write a save and to launch the
 * game. TearDown waits for image warm-up before dropping the delegate and the app, then clears the
 * shared battle and audio state.
 */
#include "AppTest.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "model/GameSaveWriter.h"
#include "model/battle/BattleWorld.h"
#include "model/player/GameData.h"
#include "platform/sdl/SdlAudioPlayer.h"

void AppTest::SetUp()
{
    BrinholdTest::SetUp();
    app = std::make_unique<HeadlessApp>();
}

void AppTest::TearDown()
{
    ImageHelper::waitForWarmUp();
    delegate.reset();
    app.reset();
    BattleWorld::setShared(nullptr);
    platform::SdlAudioPlayer::closeAudio();
    BrinholdTest::TearDown();
}

void AppTest::writeSave(const std::function<void(GameData&)>& change)
{
    auto data = GameData::shareInstance();
    data->isNewer = 0;
    change(*data);
    data->saveObject(false);
    // Waiting for the save writer to go idle before restarting lets the restart read the data just
    // saved.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    restartKeepingData();
}

void AppTest::launch()
{
    screens = LaunchScreens::shareInstance();
    screens->setupTaskController = [this] { ++taskControllerSetUps; };
    delegate = GameLaunch::start(app->sharedWindow());
    app->runUntilIdle();
}
