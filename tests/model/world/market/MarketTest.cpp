/*
 * Sets up each market test: the standard edition, a store that sells every pack of both editions
 * and confirms payments, the new-player flag cleared and saved, and the market opened. restart
 * waits for pending save writes, restarts while keeping the data, reapplies the current edition
 * and clears the recorded notifications. savedGameData reads the save from disk only after the
 * writer is idle.
 */
#include "model/world/market/MarketTest.h"

#include <algorithm>

#include "model/GameSaveWriter.h"
#include "net/BHAppStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Settings.h"
#include "platform/services/Reachability.h"
#include "support/ConfirmedPayments.h"

void MarketTest::SetUp()
{
    BrinholdTest::SetUp();
    configure(false);
    data()->isNewer = 0;
    data()->saveObject(false);
    market();
}

void MarketTest::configure(bool english)
{
    english_ = english;
    sellEveryPack(english);
}

void MarketTest::sellEveryPack(bool english)
{
    auto& settings = platform::Settings::shared();
    settings.setOverride("IsEnVersion", english);
    Json catalogue = Json::array();
    // Every pack of both editions is listed at 1.5, so the store knows each identifier whichever
    // edition runs.
    for (bool edition : {false, true})
        for (const auto& id : BHAppStore::productIdentifiers(edition))
            catalogue.push_back({{"id", id}, {"price", 1.5}});
    settings.setOverride("store.catalogue", catalogue);
    platform::Reachability::shared().setInternetReachable(true);
    brinhold_test::confirmPayments();
}

std::shared_ptr<GameMarket> MarketTest::openMarket()
{
    auto store = BHAppStore::shareInstance();
    // The store's crediting callbacks are set before the market instance is fetched.
    store->setSellsProduct(GameMarket::sellsProduct);
    store->setMarkCredited(GameMarket::markCredited);
    store->setSaveGame(GameMarket::saveCredit);
    store->setSavedAsCredited(GameMarket::savedAsCredited);
    return GameMarket::shareInstance();
}

void MarketTest::restart()
{
    // Waits so that any save still being written is on disk before the restart reads it.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    restartKeepingData();
    configure(english_);
    posted.clear();
}

void MarketTest::useEnglishEdition(bool english)
{
    restart();
    configure(english);
    market();
}

void MarketTest::observe(const std::string& name)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(observerOwner_), name,
        [this](const platform::Notification& notification) { posted.push_back(notification); });
}

int MarketTest::postsOf(const std::string& name) const
{
    return int(std::count_if(posted.begin(), posted.end(), [&](const auto& n) { return n.name == name; }));
}

void MarketTest::setCrystals(int32_t crystals)
{
    data()->setToken(crystals);
    data()->saveObject(false);
}

std::shared_ptr<GameData> MarketTest::savedGameData() const
{
    GameSaveWriter::shareInstance()->waitUntilIdle();
    return GameBase::genLocalObject<GameData>();
}
