#include "app/AppWiring.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ScreenHooks.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/ServiceManager.h"
#include "app/LaunchScreens.h"
#include "model/battle/BattleWorld.h"
#include "model/cloud/StoreData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/player/PlayerServerLink.h"
#include "net/GameAnalytics.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/ui/DesktopNotifier.h"
#include "platform/ui/Screen.h"
#include "screens/social/corner/SettingView.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "model/world/tutorial/TutorialOption.h"

#include <SDL.h>

void AppWiring::plugAll()
{
    platform::SdlAudioPlayer::openAudio();
    ServiceManager::setImageServiceMaker([] { return std::make_shared<ImageService>(); });
    plugLaunchScreens();
    // The dungeon mode plugs its monsters and towers into the static lookups when it is made, before
    // any saved card of a dungeon monster is read.
    GameDungeon::shareInstance();
    BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
    PlayerServerLink::plug();
    plugMonsterLoads();
    ScreenHooks::shareInstance()->saveGameData = saveGameData;
    ScreenHooks::shareInstance()->endProcess = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    platform::DesktopNotifier::install("Brinhold");
    const auto screen = platform::Screen::bounds().size;
    TutorialOption::setScreenSize(screen.width, screen.height);
}

void AppWiring::plugLaunchScreens()
{
    auto screens = LaunchScreens::shareInstance();
    screens->preloadBlur = ImageHelper::preloadBlurAsync;
    if (!screens->makeSettingView) screens->makeSettingView = [](platform::Rect frame) { return SettingView::initWithFrame(frame); };
    // A hook plugged before the launch (a test's record) is kept.
    if (!screens->transitionRemoveView) screens->transitionRemoveView = AnimationHelper::transitionRemoveView;
    if (!screens->showTokenMessage) {
        screens->showTokenMessage = [](const std::shared_ptr<platform::ViewController>& controller, const std::string& key,
                                       int32_t token) {
            if (auto screen = std::dynamic_pointer_cast<CommonBaseController>(controller))
                screen->showGameMsg(key, token, PopMsgView::CostCrystal, [](int) {});
        };
    }
}

void AppWiring::plugMonsterLoads()
{
    // A restored backup fetches the monsters it lacks without adding cards: the backup holds them.
    StoreData::setMonsterListLoader(
        [](const std::vector<int32_t>& monsterIds, std::function<void(std::vector<int32_t>)> done) {
            DungeonLoader::loadMonsterList(Json(monsterIds), false, [done](const std::vector<int32_t>& ready, bool) {
                if (done) done(ready);
            });
        });
    const auto addToEndlessBox = [](int32_t monsterId) { GameEndless::shareInstance()->addMonsterToBox(monsterId); };
    StoreData::setEndlessBoxAdder(addToEndlessBox);
    DungeonLoader::setEndlessBoxAdder(addToEndlessBox);
}

void AppWiring::saveGameData()
{
    auto extend = GameData::extendInstance();
    if (extend->checkCanSaveData()) GameAnalytics::shareInstance()->refreshConfig();
    extend->saveGameData();
}
