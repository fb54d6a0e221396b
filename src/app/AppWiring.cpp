#include "app/AppWiring.h"
#include "app/GameLaunch.h"

#include "BaseFunction/BaseView/ScreenHooks.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/StorePaymentSheet.h"
#include "BaseFunction/ServiceManager.h"
#include "model/ServerClock.h"
#include "model/battle/BattleWorld.h"
#include "model/cloud/StoreData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/player/PlayerServerLink.h"
#include "model/static/GameInfo.h"
#include "model/world/WorldContent.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "model/world/market/GameMarket.h"
#include "model/world/tutorial/TutorialOption.h"
#include "net/BHAppStore.h"
#include "net/BHPlayerLink.h"
#include "net/GameAnalytics.h"
#include "net/WebDate.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/services/Store.h"
#include "platform/ui/DesktopNotifier.h"
#include "platform/ui/Screen.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/bars/GameTopView.h"

void AppWiring::plugAll()
{
    platform::SdlAudioPlayer::install();
    ServiceManager::setImageServiceMaker([] { return std::make_shared<ImageService>(); });
    ServerClock::plug({WebDate::state, WebDate::date});
    plugOutsideContent();
    BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
    BHPlayerLink::plug(PlayerServerLink::link());
    plugMonsterLoads();
    plugStore();
    // The one bottom bar, then the one top bar above it.
    ViewManager::registerBarMakers([] { return BottomBarView::init(); }, [] { return GameTopView::init(); });
    ScreenHooks::shareInstance()->saveGameData = saveGameData;
    ScreenHooks::shareInstance()->endProcess = GameLaunch::requestQuit;
    platform::DesktopNotifier::install("Brinhold");
    platform::Store::shared().setPaymentSheet([](const platform::StoreProduct& product, std::function<void(bool)> answer) {
        StorePaymentSheet::present(product, std::move(answer));
    });
    const auto screen = platform::Screen::bounds().size;
    TutorialOption::setScreenSize(screen.width, screen.height);
}

void AppWiring::plugOutsideContent()
{
    // The dungeon mode is made before any saved card of a dungeon monster is read: its monsters back
    // those cards.
    GameDungeon::shareInstance();
    GameInfo::shareInstance()->setOutsideContent(WorldContent::outsideContent());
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

void AppWiring::plugStore()
{
    // The store delivers open transactions of an earlier run on the main loop, once it has its
    // observer: the hooks are in place before that.
    auto store = BHAppStore::shareInstance();
    store->setSellsProduct(GameMarket::sellsProduct);
    store->setMarkCredited(GameMarket::markCredited);
    store->setSaveGame(GameMarket::saveCredit);
    store->setSavedAsCredited(GameMarket::savedAsCredited);
}

void AppWiring::saveGameData()
{
    auto extend = GameData::extendInstance();
    if (extend->checkCanSaveData()) GameAnalytics::shareInstance()->refreshConfig();
    extend->saveGameData();
}
