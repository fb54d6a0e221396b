/*
 * Builds the endless tower's floors. genEndlessFloors decides how many blocks of ten to append
 * past the last floor, and genSubTower fills each block rarity by rarity with monsters from
 * genMonsters. genMonsters draws from the player's tower boxes and falls back on the static
 * towers' monsters. genFloorByMonster turns each monster into a floor whose level comes from a
 * draw and whose hp, attack and exp come from genFloorAttack. initEndlessFloorsFromArray rebuilds
 * saved floors from the tower's monster and level arrays before topping them up, and uploadRand
 * sends a rank entry with up to three team monsters.
 */
#include "model/world/endless/EndlessData.h"

#include "BaseFunction/RandomHelper.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "model/static/TowerList.h"
#include "model/world/endless/GameEndless.h"
#include "net/BHAccountClient.h"
#include "net/GameAnalytics.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHRank.h"

#include <algorithm>
#include <climits>

namespace {
// Floors per block; used both to count the blocks to add and to derive the block index passed to
// genSubTower.
constexpr int32_t blockSize = 10;
// How far past the current floor the tower is kept generated.
constexpr int32_t floorsAhead = 30;
// Only monster boxes whose tower id is at most this feed genMonsters' pool.
constexpr int32_t lastTowerBoxId = 99;

struct SpecialFloor {
    int32_t floorId;
    int32_t monsterId;
};
// Floors whose monster is fixed and replaces the drawn one; checkSpecalFloor searches this list.
constexpr SpecialFloor specialFloors[] = {{100030, 4001}, {100040, 45},  {100050, 60},   {100060, 63},
                                          {100070, 87},   {100150, 4002}, {100400, 4003}, {101000, 4004}};
// Floors isMustGotCard reports; each of them is also a special floor.
constexpr int32_t mustCardFloors[] = {100030, 100150, 100400, 101000};

// Narrows a 64-bit stat to int32 by saturating at the int32 limits instead of wrapping.
int32_t clampedInt(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

std::shared_ptr<GameMonster> monsterOf(int32_t monsterId) { return GameInfo::shareInstance()->getGameMonster(monsterId); }

// Compares the shared pointers themselves, not monster ids.
bool contains(const std::vector<std::shared_ptr<GameMonster>>& list, const std::shared_ptr<GameMonster>& monster)
{
    return std::find(list.begin(), list.end(), monster) != list.end();
}
}  // namespace

// The monsters of the static towers' floors that may be drawn for the rarity.
std::vector<std::shared_ptr<GameMonster>> EndlessData::towerMonsters(int32_t rarity)
{
    std::vector<std::shared_ptr<GameMonster>> monsters;
    auto list = GameInfo::shareInstance()->getTowerList();
    if (!list)
        return monsters;
    // Null towers and floors are skipped; each qualifying monster enters once, in first-seen
    // order.
    for (const auto& tower : list->towers)
        for (const auto& floor : tower ? tower->floors : std::vector<std::shared_ptr<GameFloor>>{})
            if (floor && isTowerBoxMonster(floor->monsterId, rarity, false))
                if (auto monster = monsterOf(floor->monsterId); !contains(monsters, monster))
                    monsters.push_back(monster);
    return monsters;
}

std::shared_ptr<GameTower> EndlessData::createEndlessTower()
{
    auto tower = GameTower::create();
    tower->towerId = endlessTowerId;
    tower->towerType = endlessTowerType;
    tower->floors.clear();
    tower->towerTopOffset = 6;
    tower->towerBottomOffset = -5;
    tower->towerLeftOffset = 35;
    tower->towerBossOffset = 8;
    tower->towerGotOffset = 15;
    return tower;
}

void EndlessData::genEndlessFloors(GameTower& tower, int32_t floorId)
{
    int32_t last = firstFloorId;
    int32_t distance = 0;
    // A floor id below 1 means a fresh tower: generation starts at the first floor with distance
    // 0. Otherwise nothing is added while the last floor lies more than 30 above the current one.
    if (floorId >= 1) {
        if (!tower.floors.empty())
            last = tower.floors.back()->floorId;
        distance = last - floorId;
        if (distance > floorsAhead)
            return;
    }
    // The further ahead the tower already reaches, the fewer blocks: last floor 100040 with the
    // run at 100015 gives distance 25 and (30-25)/10+1 = 1 block; a fresh tower gets 30/10+1 = 4.
    const int32_t blocks = (floorsAhead - distance) / blockSize + 1;
    // While last is still the first floor, generation starts at that floor itself; otherwise it
    // starts just after the last one.
    int32_t from = last == firstFloorId ? firstFloorId : last + 1;
    const int32_t firstIndex = (last - firstFloorId) / blockSize;
    for (int32_t block = 0; block < blocks; ++block) {
        // A block the monster pool could not fill leaves no gap: the next one goes on from it.
        const int32_t appended = genSubTower(firstIndex + block, from, tower);
        // An empty block ends generation for this call.
        if (appended == 0)
            return;
        from += appended;
    }
}

void EndlessData::checkAndRegenEndlessFloors(GameTower& tower, int32_t floorId)
{
    // The first floor and anything below it, including 0 for no run, add nothing here.
    if (floorId < firstFloorId + 1)
        return;
    genEndlessFloors(tower, floorId);
}

void EndlessData::initEndlessFloorsFromArray(GameTower& tower, int32_t floorId)
{
    // Only a tower with no floors is rebuilt.
    if (!tower.floors.empty())
        return;
    tower.floors.clear();
    const auto& monsters = tower.fMonsters;
    const auto& levels = tower.fMonsterLevels;
    // The saved arrays are used only when they are non-empty and of equal length; otherwise only
    // normal generation runs.
    if (!monsters.empty() && monsters.size() == levels.size()) {
        for (size_t index = 0; index < monsters.size(); ++index) {
            // A monster the static data no longer knows ends the rebuild; the rest is generated.
            auto monster = monsterOf(monsters[index]);
            if (!monster)
                break;
            // Floor ids follow array position from the first floor, and a floor is marked treasure
            // when its saved monster is the treasure monster; the saved level then replaces the
            // drawn one.
            auto floor = genFloorByMonster(firstFloorId + int32_t(index), *monster, monsters[index] == treasureMonsterId);
            floor->monsterLevel = levels[index];
            tower.floors.push_back(floor);
        }
        // Enough when the last rebuilt floor lies at least 29 above the current one.
        if (int64_t(tower.floors.size()) >= int64_t(floorId) - (firstFloorId - floorsAhead))
            return;
    }
    // Saved data that was short or unusable falls through to the normal top-up.
    checkAndRegenEndlessFloors(tower, floorId);
}

int32_t EndlessData::genSubTower(int32_t subIndex, int32_t fromFloorId, GameTower& tower)
{
    const auto config = GameInfo::configInstance();
    // While the analytics lock is on, no treasure monster is placed.
    const bool lockedTM = GameAnalytics::shareInstance()->isEndlessTMLock();
    bool placedTM = false;
    int32_t from = fromFloorId;
    // Rarities run 1 to 5, so a block lists its floors by rising rarity, with counts from
    // getCountByRarity.
    for (int32_t rarity = 1; rarity <= 5; ++rarity) {
        const int32_t count = getCountByRarity(rarity, subIndex);
        if (count < 1)
            continue;
        // The offset is the floor's distance from the first floor, which sets how many boss
        // rerolls genMonsters allows.
        auto drawn = genMonsters(rarity, count, from - firstFloorId);
        for (size_t index = 0; index < drawn.size(); ++index) {
            const int32_t floorId = from + int32_t(index);
            auto monster = drawn[index];
            // A special floor's fixed monster wins over both the draw and the treasure roll.
            if (auto fixed = checkSpecalFloor(floorId)) {
                monster = fixed;
            } else if (rarity != 5 && !placedTM && !lockedTM && floorId - endlessTowerId >= 51) {
                const float rate = floorId - endlessTowerId > 250 ? config->TMRate * 1.5f : config->TMRate;
                if (RandomHelper::genRateByFloat(rate)) {
                    if (auto treasure = monsterOf(treasureMonsterId)) {
                        monster = treasure;
                        placedTM = true;
                    }
                }
            }
            // Every monster here is non-null: genMonsters only takes monsters that
            // isTowerBoxMonster found, and the treasure flag follows the final choice.
            tower.floors.push_back(genFloorByMonster(floorId, *monster, monster->monsterId == treasureMonsterId));
        }
        // The next rarity starts after the floors this one actually got, which may be fewer than
        // its count.
        from += int32_t(drawn.size());
    }
    // Block 0, for instance, appends 5+3+2 = 10 floors when the pool fills every rarity.
    return from - fromFloorId;
}

bool EndlessData::isTowerBoxMonster(int32_t monsterId, int32_t rarity, bool isMix)
{
    // Ids below 3, ids 91 and 95, and mix cards are never eligible.
    if (monsterId < 3 || isMix || monsterId == 91 || monsterId == 95)
        return false;
    // Bosses belong only to rarity 5, where they qualify whatever their own rarity, e.g. ids 88 to
    // 90 and 92 to 94.
    const bool boss = checkBoss(monsterId);
    if (rarity != 5 && boss)
        return false;
    auto monster = monsterOf(monsterId);
    return monster && (monster->rarity == rarity || (rarity == 5 && boss));
}

std::vector<std::shared_ptr<GameMonster>> EndlessData::genMonsters(int32_t rarity, int32_t count, int32_t offset)
{
    std::vector<std::shared_ptr<GameMonster>> pool;
    // A box is skipped when null or when its tower id lies past the last tower box.
    for (const auto& box : GameData::shareInstance()->boxs) {
        if (!box || box->towerId > lastTowerBoxId)
            continue;
        for (const auto& card : box->monsters)
            if (card && isTowerBoxMonster(card->monsterId, rarity, card->isMix))
                pool.push_back(monsterOf(card->monsterId));
    }
    // Rarity-5 draws may reject an id from 88 to 95 up to this many times: twice below offset 500,
    // once below 1000, never beyond.
    int32_t rejections = offset < 500 ? 2 : (offset < 1000 ? 1 : 0);
    std::vector<std::shared_ptr<GameMonster>> drawn;
    bool refilled = false;
    while (int32_t(drawn.size()) < count) {
        if (pool.empty()) {
            // The boxes ran out: the tower's own monsters of that rarity stand in, once; when even
            // they are used up the block stays short rather than drawing for ever.
            if (refilled)
                break;
            refilled = true;
            for (const auto& monster : towerMonsters(rarity))
                if (!contains(drawn, monster) && !contains(pool, monster))
                    pool.push_back(monster);
            continue;
        }
        auto pick = RandomHelper::getRandomObject(pool);
        // A rejected pick stays in the pool, so it can come up again once the rejections are
        // spent.
        if (rarity == 5 && rejections >= 1 && pick->monsterId >= 88 && pick->monsterId <= 95) {
            --rejections;
            continue;
        }
        drawn.push_back(pick);
        // Every copy of the pick leaves the pool, so one draw never holds a monster twice.
        pool.erase(std::remove(pool.begin(), pool.end(), pick), pool.end());
    }
    return drawn;
}

int32_t EndlessData::getCountByRarity(int32_t rarity, int32_t subIndex)
{
    // Each row gives the counts for rarities 1 to 5 and sums to 10. Blocks 0 to 2 use rows 0 to 2,
    // block 25 and later use row 4, and all others, negative indices included, use row 3.
    static constexpr int32_t rows[][5] = {
        {5, 3, 2, 0, 0}, {4, 3, 2, 1, 0}, {3, 3, 2, 2, 0}, {3, 3, 2, 1, 1}, {3, 2, 2, 2, 1}};
    if (rarity < 1 || rarity > 5)
        return 0;
    int32_t row = 3;
    if (subIndex >= 0 && subIndex <= 2)
        row = subIndex;
    else if (subIndex >= 25)
        row = 4;
    return rows[row][rarity - 1];
}

std::shared_ptr<GameMonster> EndlessData::checkSpecalFloor(int32_t floorId)
{
    for (const auto& special : specialFloors)
        if (special.floorId == floorId)
            return monsterOf(special.monsterId);
    return nullptr;
}

bool EndlessData::isMustGotCard(int32_t floorId)
{
    return std::find(std::begin(mustCardFloors), std::end(mustCardFloors), floorId) != std::end(mustCardFloors);
}

bool EndlessData::checkBoss(int32_t monsterId)
{
    // Ids 88 to 94 count as bosses without a lookup; any other id counts only when its monster has
    // rarity 5.
    if (monsterId >= 88 && monsterId <= 94)
        return true;
    auto monster = monsterOf(monsterId);
    return monster && monster->rarity == 5;
}

std::shared_ptr<GameFloor> EndlessData::genFloorByMonster(int32_t floorId, const GameMonster& monster, bool isTM)
{
    auto floor = GameFloor::create();
    floor->towerId = endlessTowerId;
    floor->floorId = floorId;
    floor->floorIndex = floorId - endlessTowerId;
    floor->monsterId = monster.monsterId;
    floor->isTM = isTM;
    static constexpr int32_t strongerMonsters[] = {15, 30, 45, 60, 63, 87};
    // Treasure and nightmare monsters are always level 2; the six listed ids draw between 1 and 2,
    // all others between 0 and 2.
    if (isTM || GameInfo::configInstance()->checkNightmareMonster(monster.monsterId))
        floor->monsterLevel = 2;
    else if (std::find(std::begin(strongerMonsters), std::end(strongerMonsters), monster.monsterId) !=
             std::end(strongerMonsters))
        floor->monsterLevel = RandomHelper::getRawByRange(1, 2);
    else
        floor->monsterLevel = RandomHelper::getRawByRange(0, 2);
    genFloorAttack(*floor, monster);
    return floor;
}

void EndlessData::genFloorAttack(GameFloor& floor, const GameMonster& monster)
{
    const int32_t n = floor.floorIndex;
    float hpFactor = 1.0f;
    float attackFactor = 1.0f;
    // attackType 1 trades attack for hp, 3 trades hp for attack, and any other type keeps both
    // factors at 1.
    switch (monster.attackType) {
    case 1: hpFactor = 1.35f; attackFactor = 0.87f; break;
    case 2: hpFactor = 0.94f; attackFactor = 1.04f; break;
    case 3: hpFactor = 0.88f; attackFactor = 1.15f; break;
    default: break;
    }
    static constexpr float rarityFactors[] = {1.08f, 1.12f, 1.2f, 1.32f, 1.5f};
    // A rarity outside 1 to 5 uses factor 1.
    const float q = monster.rarity >= 1 && monster.rarity <= 5 ? rarityFactors[monster.rarity - 1] : 1.0f;
    const int32_t t = (n - 1) / 10;
    const int32_t u = (n - 1) / 100;
    // The divisor shrinks by step for each hundred floors and never drops below 1, so attack grows
    // faster higher up.
    const double step = n - 1 >= 500 ? 0.05 : (n - 1 >= 400 ? 0.04 : 0.03);
    float divisor = static_cast<float>(2.1 - u * step);
    if (divisor < 1.0f)
        divisor = 1.0f;
    // At index 25 with rarity 1 and default type: t = 2, attack = 25*(2/2.1+8)+1300 ≈ 1523.8 →
    // 1645 after ×1.08; hp = (104/8+52)*25+8500 = 10125 → 10935; exp = 525.
    const float baseAttack = static_cast<float>(n) * (static_cast<float>(t) / divisor + 8.0f) + 1300.0f;
    const int64_t baseHp = ((52 * int64_t(t)) / 8 + 52) * n + 8500;
    // Past index 1000, hp gains one percent per floor, e.g. ×1.5 at index 1050.
    const float late = n > 1000 ? static_cast<float>(n - 1000) * 0.01f + 1.0f : 1.0f;
    // The products are taken in 64 bits and saturated, so very high floors cap at INT32_MAX
    // instead of wrapping.
    floor.floorHp = clampedInt(static_cast<int64_t>(hpFactor * static_cast<float>(baseHp) * q * late));
    floor.floorAttack = clampedInt(static_cast<int64_t>(q * attackFactor * baseAttack));
    floor.floorExp = clampedInt(5 * int64_t(n) + 400);
}

void EndlessData::uploadRand(int32_t floorId, int32_t maxCombo, const std::vector<std::shared_ptr<SlotInfo>>& slots)
{
    auto rank = std::make_shared<BHRank>();
    // Rank and floor both get the floor index, e.g. 100042 gives 42.
    rank->rank = floorId - endlessTowerId;
    rank->floor = floorId - endlessTowerId;
    rank->maxCombo = maxCombo;
    rank->ver = GameEndless::shareInstance()->serverVersion;
    auto client = BHAccountClient::shareInstance();
    rank->user = client->me();
    // Only the first three slots are sent, in order; a null slot leaves its place unset.
    std::shared_ptr<BHMonster>* places[] = {&rank->monster1, &rank->monster2, &rank->monster3};
    for (size_t index = 0; index < slots.size() && index < 3; ++index) {
        const auto& slot = slots[index];
        if (!slot)
            continue;
        auto monster = std::make_shared<BHMonster>();
        monster->monsterId = slot->monsterId;
        monster->monsterLevel = slot->monsterLevel;
        monster->monsterStar = slot->star;
        monster->masterLevel = slot->getGrade();
        monster->rune1 = slot->getRuneByType(1);
        monster->rune2 = slot->getRuneByType(2);
        *places[index] = monster;
    }
    // The upload result is ignored.
    client->uploadRank(rank, [](bool) {});
}
