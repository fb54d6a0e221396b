#pragma once

#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "platform/foundation/Notification.h"
#include "support/BrinholdTest.h"

#include <memory>
#include <string>
#include <vector>

class GameMonster;
class GameTower;

// A fresh world with a small static game of our own in GameInfo, so the player rules are tested
// against numbers the test controls:
//   experience rows for levels 1, 2, 3 and 5 (level 4 has none, the table ends at 5);
//   normal towers 1 (floors 101-103), 2 (201-203) and 3 (301-302), each floor's monster new there,
//   the last floor of each tower its boss; nightmare towers 1 (1101-1102) and 2 (1201);
//   monsters with rarities and three level rows; recipe monster 40 (from 20 and 21, tower 2);
//   runes 1 (type 1, rarity 1, HP +10%), 2 (type 1, rarity 3, HP +100 flat), 3 (type 2, rarity 4,
//   attack +20%), 4 (type 2, rarity 2); slot rows opening a third slot at level 5 for 50 crystals
//   and a fourth at level 10 for 100.
class PlayerTest : public BrinholdTest {
protected:
    void SetUp() override;
    // Drops every shared instance but keeps the data folder and the clock: the next shareInstance()
    // loads what was saved, as a new start of the game would.
    void restart();

    static std::shared_ptr<GameMonster> monster(int32_t monsterId, int32_t rarity, int32_t hp, int32_t attack);
    static std::shared_ptr<GameTower> tower(int32_t towerId, int32_t towerType, std::vector<std::pair<int32_t, int32_t>> floors);

    // Starts observing a notification name; the posts are kept in order.
    void observe(const std::string& name);
    std::vector<std::string> propertyNamesPosted() const;  // "propertyName" of each kept post
    std::shared_ptr<GameData> gameData() { return GameData::shareInstance(); }
    std::shared_ptr<GameDataExtend> extend() { return GameData::extendInstance(); }
    // Puts a monster into a slot at full HP, ready.
    void fillSlot(size_t index, int32_t monsterId, int32_t level = 0);

    std::vector<platform::Notification> posted;
    void installWorld();

    std::shared_ptr<int> observerOwner = std::make_shared<int>(0);
};
