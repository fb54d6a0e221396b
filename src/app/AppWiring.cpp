/*
 * Connects the game's implementations to the lower layers in a single pass: audio, image service,
 * dungeon lookups, battle world, server link, monster downloads, screen hooks, desktop notifier,
 * store payment sheet and the tutorial's screen size. The screens' save hook goes through
 * saveGameData, which refreshes the online configuration before saving when a save is allowed.
 */
#include "app/AppWiring.h"
#include "app/GameLaunch.h"

#include "BaseFunction/BaseView/ScreenHooks.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/StorePaymentSheet.h"
#include "BaseFunction/ServiceManager.h"
#include "model/battle/BattleWorld.h"
#include "model/cloud/StoreData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/player/PlayerServerLink.h"
#include "net/GameAnalytics.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/services/Store.h"
#include "platform/ui/DesktopNotifier.h"
#include "platform/ui/Screen.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "model/world/tutorial/TutorialOption.h"


void AppWiring::plugAll()
{
    platform::SdlAudioPlayer::install();
    ServiceManager::setImageServiceMaker([] { return std::make_shared<ImageService>(); });
    // The dungeon mode plugs its monsters and towers into the static lookups when it is made, before
    // any saved card of a dungeon monster is read.
    GameDungeon::shareInstance();
    BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
    PlayerServerLink::plug();
    plugMonsterLoads();
    ScreenHooks::shareInstance()->saveGameData = saveGameData;
    ScreenHooks::shareInstance()->endProcess = GameLaunch::requestQuit;
    platform::DesktopNotifier::install("Brinhold");
    // Every store purchase shows the game's payment sheet, which passes its yes or no answer back
    // to the store.
    platform::Store::shared().setPaymentSheet([](const platform::StoreProduct& product, std::function<void(bool)> answer) {
        StorePaymentSheet::present(product, std::move(answer));
    });
    const auto screen = platform::Screen::bounds().size;
    TutorialOption::setScreenSize(screen.width, screen.height);
}

void AppWiring::plugMonsterLoads()
{
    // A restored backup fetches the monsters it lacks without adding cards: the backup holds them.
    StoreData::setMonsterListLoader(
        [](const std::vector<int32_t>& monsterIds, std::function<void(std::vector<int32_t>)> done) {
            // The false argument and the loader's bool result are not used here. Only the ready
            // monster ids reach done, and only when a done callback was given.
            DungeonLoader::loadMonsterList(Json(monsterIds), false, [done](const std::vector<int32_t>& ready, bool) {
                if (done) done(ready);
            });
        });
    // The same adder is handed to both the store data and the dungeon loader, so both put monsters
    // into the one endless box.
    const auto addToEndlessBox = [](int32_t monsterId) { GameEndless::shareInstance()->addMonsterToBox(monsterId); };
    StoreData::setEndlessBoxAdder(addToEndlessBox);
    DungeonLoader::setEndlessBoxAdder(addToEndlessBox);
}

void AppWiring::saveGameData()
{
    auto extend = GameData::extendInstance();
    // The configuration is refreshed only when checkCanSaveData allows a save, but saveGameData is
    // called in every case.
    if (extend->checkCanSaveData()) GameAnalytics::shareInstance()->refreshConfig();
    extend->saveGameData();
}
