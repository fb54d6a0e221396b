/*
 * Builds the fixture world for player tests: a small static game written into GameInfo, so each
 * rule meets known numbers, plus helpers to restart on the same data, watch notifications and fill
 * slots. monster and tower make the static rows. installWorld puts the exp rows, monsters, normal
 * and nightmare towers, a recipe, runes and slot prices into the shared GameInfo. SetUp and
 * restart both end with installWorld, since restart drops every shared instance, GameInfo
 * included. Notifications caught by observe are kept in posted in arrival order, and restart
 * clears them.
 */
#include "model/player/PlayerTest.h"

#include "model/monster/SlotInfo.h"
#include "model/static/GameExp.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRecipe.h"
#include "model/static/GameRune.h"
#include "model/static/GameSlot.h"
#include "model/static/MonsterList.h"
#include "model/static/TowerList.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"
#include "support/BuildPaths.h"

std::shared_ptr<GameMonster> PlayerTest::monster(int32_t monsterId, int32_t rarity, int32_t hp, int32_t attack)
{
    auto made = GameMonster::create();
    made->monsterId = monsterId;
    made->rarity = rarity;
    // attackType is fixed at 1 for every made monster.
    made->attackType = 1;
    // Three level rows scale linearly with the 0-based level L: hp×(L+1), attack×(L+1) and upTime
    // 60×(L+1). For hp 500 that gives 500, 1000 and 1500.
    for (int32_t level = 0; level < 3; ++level) {
        auto row = MonsterLevel::create();
        row->hp = hp * (level + 1);
        row->attack = attack * (level + 1);
        row->upTime = 60 * (level + 1);
        made->levels.push_back(row);
    }
    return made;
}

std::shared_ptr<GameTower> PlayerTest::tower(int32_t towerId, int32_t towerType,
                                             std::vector<std::pair<int32_t, int32_t>> floors)
{
    auto made = GameTower::create();
    made->towerId = towerId;
    made->towerType = towerType;
    int32_t index = 1;
    for (auto [floorId, monsterId] : floors) {
        auto floor = GameFloor::create();
        floor->floorId = floorId;
        floor->towerId = towerId;
        // floorIndex counts ten per tower from the tower's base, with position starting at 1; for
        // example, tower 2's second floor gets (2−1)×10+2 = 12.
        floor->floorIndex = (towerId - 1) * 10 + index++;
        floor->monsterId = monsterId;
        // Every made floor is marked new, so its monster is met there.
        floor->isNew = true;
        made->floors.push_back(floor);
    }
    return made;
}

void PlayerTest::SetUp()
{
    BrinholdTest::SetUp();
    installWorld();
}

void PlayerTest::restart()
{
    // Every shared instance is dropped, so the data folder, bundle root, clock and random source
    // are set again. Reusing the fixture's dataDir and clock lets the next shareInstance() load
    // what was saved.
    platform::SharedInstances::resetAll();
    platform::Paths::setDataDir(dataDir);
    platform::Bundle::main().setRoot(brinholdBundleDir());
    platform::RunLoop::main().setClock(clock);
    // A fresh generator seeded with 1 gives each restart the same random sequence.
    platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(1));
    posted.clear();
    installWorld();
}

void PlayerTest::installWorld()
{
    auto info = GameInfo::shareInstance();
    // The rows are cleared before adding, so only these four levels exist. Each tuple is (level,
    // required exp, max energy).
    info->exps.clear();
    for (auto [level, required, maxEnergy] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {1, 10, 20}, {2, 20, 0}, {3, 30, 30}, {5, 50, 40}}) {
        auto row = GameExp::create();
        row->expLevel = level;
        row->reqExp = required;
        row->maxEnergy = maxEnergy;
        info->exps.push_back(row);
    }
    auto monsters = MonsterList::create();
    // Every monster gets base HP 500 and attack 50. Only id and rarity differ.
    for (auto [id, rarity] : std::vector<std::pair<int32_t, int32_t>>{
             {1001, 1}, {8, 1}, {13, 2}, {20, 2}, {21, 3}, {22, 4}, {30, 1}, {31, 2}, {40, 5}, {97, 3}, {98, 3},
             {3001, 3}, {3002, 4}, {6001, 3}, {6003, 2}})
        monsters->monsters.push_back(monster(id, rarity, 500, 50));
    info->setMonsterList(monsters);
    auto normal = TowerList::create();
    // Floor pairs are (floorId, monsterId).
    normal->towers = {tower(1, 0, {{101, 1001}, {102, 8}, {103, 13}}), tower(2, 0, {{201, 20}, {202, 21}, {203, 22}}),
                      tower(3, 0, {{301, 30}, {302, 31}})};
    info->setTowerList(normal);
    auto nightmare = TowerList::create();
    // Nightmare towers are built with tower type 3.
    nightmare->towers = {tower(1, 3, {{1101, 97}, {1102, 98}}), tower(2, 3, {{1201, 98}})};
    info->setNightmareList(nightmare);
    auto recipe = GameRecipe::create();
    recipe->monsterId = 40;
    recipe->material1 = 20;
    recipe->material2 = 21;
    recipe->reqTower = 2;
    info->recipes = {recipe};
    info->runes.clear();
    // Tuples are (id, type, rarity, hpRate, attackRate).
    for (auto [id, type, rarity, hpRate, attackRate] : std::vector<std::tuple<int32_t, int32_t, int32_t, float, float>>{
             {1, 1, 1, 0.1f, 0.0f}, {2, 1, 3, 100.0f, 0.0f}, {3, 2, 4, 0.0f, 0.2f}, {4, 2, 2, 0.0f, 0.0f}}) {
        auto rune = GameRune::create();
        rune->runeId = id;
        rune->runeType = type;
        rune->rarity = rarity;
        rune->hpRate = hpRate;
        rune->attackRate = attackRate;
        info->runes.push_back(rune);
    }
    info->slots.clear();
    // Tuples are (slot count reached, required level, crystal price).
    for (auto [maxSlot, level, token] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{{3, 5, 50}, {4, 10, 100}}) {
        auto row = GameSlot::create();
        row->maxSlot = maxSlot;
        row->reqLevel = level;
        row->reqToken = token;
        info->slots.push_back(row);
    }
}

void PlayerTest::observe(const std::string& name)
{
    // The observer is registered under observerOwner and appends each post to posted in the order
    // received.
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(observerOwner), name, [this](const platform::Notification& n) { posted.push_back(n); });
}

std::vector<std::string> PlayerTest::propertyNamesPosted() const
{
    std::vector<std::string> names;
    for (const auto& notification : posted)
        names.push_back(notification.userInfo.is_object() ? notification.userInfo.value("propertyName", std::string()) : "");
    return names;
}

void PlayerTest::fillSlot(size_t index, int32_t monsterId, int32_t level)
{
    auto& slots = gameData()->slotLists;
    // slotLists is grown with fresh slots numbered by position until the index exists; for
    // example, an empty list and index 2 create slots 0, 1 and 2.
    while (slots.size() <= index) {
        auto slot = SlotInfo::create();
        slot->slotIndex = int32_t(slots.size());
        slots.push_back(slot);
    }
    auto slot = slots[index];
    slot->monsterId = monsterId;
    slot->monsterLevel = level;
    slot->monsterState = SlotInfo::stateReady;
    // Stats are reset first so getHp reflects the monster and level just set. Current HP is then
    // set to that maximum.
    slot->resetHpAndAttack();
    slot->setCurrentHp(slot->getHp());
}
