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
#include "screens/tower/quests/TaskController.h"
#include "screens/tower/story/GameStartView.h"
#include "screens/tower/story/OpenStoryDelegate.h"
#include "screens/tower/story/OpenStoryView.h"

namespace {
// Hands the end of the opening story to the launch's callback; one story per launch.
class StoryEndRelay : public OpenStoryDelegate {
public:
    explicit StoryEndRelay(std::function<void(std::shared_ptr<platform::View>)> onEnd) : onEnd_(std::move(onEnd)) {}
    void onStoryEnd(OpenStoryView* story) override
    {
        if (onEnd_ && story) onEnd_(story->shared_from_this());
    }

private:
    std::function<void(std::shared_ptr<platform::View>)> onEnd_;
};
}  // namespace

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

void AppWiring::plugWorldScreens()
{
    auto screens = LaunchScreens::shareInstance();
    screens->makeStartView = [] { return GameStartView::init(); };
    screens->makeStory = [](platform::Rect frame, std::function<void(std::shared_ptr<platform::View>)> onEnd) {
        static std::shared_ptr<StoryEndRelay> relay;
        relay = std::make_shared<StoryEndRelay>(std::move(onEnd));
        auto story = OpenStoryView::initWithFrame(frame);
        story->setup();
        story->setDelegate(relay);
        return LaunchScreens::Story{story, [story] { story->start(); }};
    };
    screens->setupTaskController = [] { TaskController::shareInstance()->setup(); };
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
