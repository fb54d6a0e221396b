#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/player/GameData.h"
#include "model/world/market/GameMarket.h"
#include "platform/foundation/Notification.h"
#include "support/BrinholdTest.h"

// A new player (not in the tutorial) with the shipped game data, the local store selling every
// pack of both editions to a player who confirms, the network reachable, and the market created.
class MarketTest : public BrinholdTest {
public:
    // The edition, the local store selling every pack of both editions to a player who confirms and
    // the network reachable; also for a child process that plays on a data folder of its own.
    static void sellEveryPack(bool english);
    // The market, with the store crediting through it as the start-up wires them.
    static std::shared_ptr<GameMarket> openMarket();

protected:
    void SetUp() override;
    // Drops every shared instance but keeps the data folder: the next start loads what was saved.
    void restart();
    // Picks the edition; the catalogue is built anew.
    void useEnglishEdition(bool english);
    // Starts keeping the posts of a notification name.
    void observe(const std::string& name);
    int postsOf(const std::string& name) const;
    // The product of a catalogue row.
    std::shared_ptr<GameProduct> row(size_t index) const { return market()->products().at(index); }

    std::shared_ptr<GameData> data() const { return GameData::shareInstance(); }
    std::shared_ptr<GameMarket> market() const { return openMarket(); }
    // The player's crystals are set and saved as they are.
    void setCrystals(int32_t crystals);
    // The saved record, read back from the key/value store.
    std::shared_ptr<GameData> savedGameData() const;

    std::vector<platform::Notification> posted;

private:
    void configure(bool english);
    bool english_ = false;
    std::shared_ptr<int> observerOwner_ = std::make_shared<int>(0);
};
