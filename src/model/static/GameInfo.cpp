/*
 * Holds the static game data as one shared instance. At creation it reads the general data file
 * into its own fields and loads the normal towers, nightmare towers and monsters from their files,
 * and it always builds a fresh GameConfig. genFloorData then applies display offsets from compiled
 * tables to the loaded towers and monsters. Lookups by id search the loaded lists first and then
 * the dungeon monsters, dungeon towers and endless tower supplied through setOutsideContent, which
 * are called as providers on each lookup. resetLocalData reloads towers and monsters and reapplies
 * offsets, so offsets set earlier on the old objects do not carry over.
 */
#include "model/static/GameAchievement.h"
#include "model/static/GameConfig.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameExp.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRecipe.h"
#include "model/static/GameRune.h"
#include "model/static/GameSkill.h"
#include "model/static/GameSlot.h"
#include "model/static/GameTitle.h"
#include "model/static/GameTower.h"
#include "model/static/MonsterEffect.h"
#include "model/static/MonsterLevel.h"
#include "model/static/MonsterList.h"
#include "model/static/TowerList.h"

#include "Utitily/VorlithPropertyTable.h"

#include <algorithm>
#include <limits>

#include "BaseFunction/AppDataHelper.h"
#include "model/static/StaticDataCheck.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"

// These keys are read from the general data file by initWithDictionary in didCreate; gameConfig is
// replaced afterwards.
VORLITH_PROPERTIES(GameInfo)
{
    table.add("slots", &GameInfo::slots);
    table.add("recipes", &GameInfo::recipes);
    table.add("titles", &GameInfo::titles);
    table.add("exps", &GameInfo::exps);
    table.add("achievements", &GameInfo::achievements);
    table.add("skills", &GameInfo::skills);
    table.add("runes", &GameInfo::runes);
    table.add("gameConfig", &GameInfo::gameConfig);
}

namespace {

// The decoded JSON object of a data file; nothing (logged) when the file is missing or unreadable.
std::optional<Json> readDataFile(const char* name, const std::optional<std::string>& text)
{
    // A missing or undecryptable text is logged and reported to StaticDataCheck under the short
    // file name.
    if (!text) {
        platform::Log::error(std::string("static data file ") + name + " is missing or cannot be decrypted");
        StaticDataCheck::shareInstance()->fileUnreadable(name);
        return std::nullopt;
    }
    Json json = Json::parse(*text, nullptr, false);
    // Any text that does not decode to a JSON object is rejected here, logged and reported like a
    // missing file.
    if (!json.is_object()) {
        platform::Log::error(std::string("static data file ") + name + " is not a JSON object");
        StaticDataCheck::shareInstance()->fileUnreadable(name);
        return std::nullopt;
    }
    return json;
}

template <class List> std::shared_ptr<List> loadList(const char* name, const std::optional<std::string>& text)
{
    const auto json = readDataFile(name, text);
    // A failed read still yields a fresh list from create, so lookups find no rows instead of
    // keeping an earlier list.
    return json ? List::objectFromDictionary(*json) : List::create();
}

std::shared_ptr<TowerList> loadTowers()
{
    // "TC" serves only as the file's name in the log and in the unreadable-file report.
    return loadList<TowerList>("TC", AppDataHelper::shareInstance()->getTowerString());
}

std::shared_ptr<MonsterList> loadMonsters()
{
    return loadList<MonsterList>("MC", AppDataHelper::shareInstance()->getMonsterString());
}

// Display offsets per tower id, applied by resetTowerOffset; nightmareBoss replaces boss for
// nightmare towers.
struct TowerOffsets {
    int32_t towerId, top, bottom, left, boss, got, nightmareBoss;
};
constexpr TowerOffsets kTowerOffsets[] = {
    {1, 6, -3, 20, 5, 0, -2},     {2, 7, -3, 20, 10, 0, -7},  {3, 8, -1, 26, 9, 4, -13},
    {4, 7, -1, 31, 12, 10, -13},  {5, 10, 2, 31, -2, 10, -17}, {6, 6, -3, 33, 8, 11, -6},
    {7, 6, -3, 60, -4, 41, -4},
};

// A display offset shared by the listed monster ids; a monster in no row keeps its current
// towerOffset.
struct DisplayOffset {
    int32_t offset;
    std::initializer_list<int32_t> monsterIds;
};
const DisplayOffset kDisplayOffsets[] = {
    {-1, {5}},
    {0, {70, 81, 83}},
    {2, {47, 86}},
    {3, {22, 36, 79}},
    {4, {15, 40}},
    {5, {72}},
    {6, {2, 9, 11, 12, 17, 18, 43, 65, 67, 78}},
    {7, {74, 85, 87}},
    {8, {23, 32, 76, 91}},
    {9, {7, 50, 54}},
    {10, {30, 34, 63, 82}},
    {11, {28, 57}},
    {12, {21, 42, 56, 58, 62, 73}},
    {13, {48, 49, 71, 75}},
    {14, {20, 77}},
    {15, {10, 69}},
    {16, {8, 29, 35, 39, 59}},
    {17, {84, 4001, 4003}},
    {18, {80}},
    {19, {41, 45, 60, 92}},
    {20, {14}},
    {21, {31}},
    {22, {44}},
    {25, {51}},
    {27, {25}},
    {30, {55}},
};

// Effect ids chosen by a monster's attack type, used for both the user and the enemy side.
struct AttackTypeEffect {
    int32_t startId, attackId, beatenId;
};

// Per-monster overrides of the user-side effect ids and the three sound ids; the enemy-side ids
// stay as set by attack type.
struct SpecialEffect {
    std::initializer_list<int32_t> monsterIds;
    int32_t userStartId, userAttackId, userBeatenId, startSoundId, attackSoundId, beatenSoundId;
};
const SpecialEffect kSpecialEffects[] = {
    {{87}, 10, 13, 11, 20, 35, 22},
    {{15}, 18, 19, 24, 38, 39, 31},
    {{1003, 63, 1013, 91}, 20, 21, 22, 38, 40, 31},
    {{3002}, 26, 27, 28, 42, 43, 25},
    {{3004}, 33, 31, 32, 29, 45, 46},
    {{3005}, 35, 36, 37, 26, 50, 28},
    {{30, 34, 67, 76, 93, 6002, 6006, 1015}, 23, 34, 25, 26, 49, 28},
};

bool isOneOf(std::initializer_list<int32_t> ids, int32_t id)
{
    for (int32_t candidate : ids) {
        if (candidate == id)
            return true;
    }
    return false;
}

// Null rows are skipped; the first match in order is returned, and an empty or unmatched list
// gives nullptr.
template <class Rows, class Match> auto firstMatch(const Rows& rows, Match match) -> typename Rows::value_type
{
    for (const auto& row : rows) {
        if (row && match(*row))
            return row;
    }
    return nullptr;
}

const std::vector<std::shared_ptr<GameTower>>& towersOf(const std::shared_ptr<TowerList>& list)
{
    // The static empty vector lets a null list return a reference that stays valid after the call.
    static const std::vector<std::shared_ptr<GameTower>> none;
    return list ? list->towers : none;
}

// Every floor of the towers in order, each followed by its sub-floors.
std::shared_ptr<GameFloor> findFloorWithSubFloors(const std::shared_ptr<TowerList>& list, int32_t floorId)
{
    // Towers and floors are searched in order, and each floor is checked before its own
    // sub-floors, so the first id match wins.
    for (const auto& tower : towersOf(list)) {
        if (!tower)
            continue;
        for (const auto& floor : tower->floors) {
            if (!floor)
                continue;
            if (floor->floorId == floorId)
                return floor;
            if (auto sub = firstMatch(floor->subFloors, [&](const GameFloor& f) { return f.floorId == floorId; }))
                return sub;
        }
    }
    return nullptr;
}

// Unlike findFloorWithSubFloors, this search checks only the tower's top-level floors.
std::shared_ptr<GameFloor> findFloor(const std::shared_ptr<GameTower>& tower, int32_t floorId)
{
    if (!tower)
        return nullptr;
    return firstMatch(tower->floors, [&](const GameFloor& f) { return f.floorId == floorId; });
}

} // namespace

std::shared_ptr<GameInfo> GameInfo::shareInstance()
{
    return platform::SharedInstance<GameInfo>::get();
}

std::shared_ptr<GameConfig> GameInfo::configInstance()
{
    return shareInstance()->gameConfig;
}

void GameInfo::didCreate()
{
    // When the general file cannot be read, these fields keep their defaults, and the towers and
    // monsters still load.
    if (const auto general = readDataFile("GC", AppDataHelper::shareInstance()->getGameInfoString()))
        initWithDictionary(*general);
    towerList_ = loadTowers();
    nightmareList_ = loadList<TowerList>("NC", AppDataHelper::shareInstance()->getNightmareString());
    monsterList_ = loadMonsters();
    // The constants are never read from a file.
    gameConfig = GameConfig::create();
}

void GameInfo::genFloorData()
{
    // The normal towers get each row's boss offset, and the nightmare towers get its nightmareBoss
    // offset.
    resetTowerOffset(towersOf(towerList_), 0);
    resetTowerOffset(towersOf(nightmareList_), 3);
    if (!monsterList_)
        return;
    for (const auto& monster : monsterList_->monsters) {
        if (!monster)
            continue;
        for (const DisplayOffset& row : kDisplayOffsets) {
            // The break makes the first row that lists the id decide.
            if (isOneOf(row.monsterIds, monster->monsterId)) {
                monster->towerOffset = row.offset;
                break;
            }
        }
    }
}

void GameInfo::resetTowerOffset(const std::vector<std::shared_ptr<GameTower>>& towers, int32_t towerType)
{
    for (const auto& tower : towers) {
        if (!tower)
            continue;
        for (const TowerOffsets& row : kTowerOffsets) {
            // A tower whose id has no row keeps its earlier offsets.
            if (row.towerId != tower->towerId)
                continue;
            tower->towerTopOffset = row.top;
            tower->towerBottomOffset = row.bottom;
            tower->towerLeftOffset = row.left;
            tower->towerBossOffset = towerType == 3 ? row.nightmareBoss : row.boss;
            tower->towerGotOffset = row.got;
        }
    }
}

void GameInfo::resetLocalData()
{
    // Only towers and monsters are reloaded; the nightmare list and the general data keep their
    // loaded state, while genFloorData reapplies offsets to both tower lists.
    towerList_ = loadTowers();
    monsterList_ = loadMonsters();
    genFloorData();
}

void GameInfo::setOutsideContent(OutsideContent content)
{
    // The contents are moved in and replace any earlier ones; later lookups call them on each use.
    dungeonMonsters_ = std::move(content.dungeonMonsters);
    dungeonTowers_ = std::move(content.dungeonTowers);
    endlessTower_ = std::move(content.endlessTower);
}

std::shared_ptr<GameMonster> GameInfo::getGameMonster(int32_t monsterId) const
{
    // The main monster list is searched first, so an id present in both resolves to the loaded
    // list.
    const auto sameId = [&](const GameMonster& m) { return m.monsterId == monsterId; };
    if (monsterList_) {
        if (auto monster = firstMatch(monsterList_->monsters, sameId))
            return monster;
    }
    return firstMatch(dungeonMonsters_(), sameId);
}

std::shared_ptr<GameTower> GameInfo::getGameTower(int32_t towerId) const
{
    // Order: normal towers, then dungeon towers, then the endless tower.
    const auto sameId = [&](const GameTower& t) { return t.towerId == towerId; };
    if (auto tower = firstMatch(towersOf(towerList_), sameId))
        return tower;
    if (auto tower = firstMatch(dungeonTowers_(), sameId))
        return tower;
    auto endless = endlessTower_();
    if (endless && endless->towerId == towerId)
        return endless;
    return nullptr;
}

std::shared_ptr<GameTower> GameInfo::getGameTower(int32_t towerId, int32_t towerType) const
{
    // Any type above 2 searches only the nightmare list, with no fallback to other towers.
    if (towerType > 2)
        return firstMatch(towersOf(nightmareList_), [&](const GameTower& t) { return t.towerId == towerId; });
    return getGameTower(towerId);
}

std::shared_ptr<GameFloor> GameInfo::getGameFloor(int32_t floorId) const
{
    // Sub-floors are searched only in the normal towers; dungeon and endless towers are searched
    // by top-level floors.
    if (auto floor = findFloorWithSubFloors(towerList_, floorId))
        return floor;
    for (const auto& tower : dungeonTowers_()) {
        if (auto floor = findFloor(tower, floorId))
            return floor;
    }
    return findFloor(endlessTower_(), floorId);
}

std::shared_ptr<GameFloor> GameInfo::getGameFloor(int32_t floorId, int32_t towerType) const
{
    // Only type 3 searches the nightmare list, including its sub-floors.
    if (towerType == 3)
        return findFloorWithSubFloors(nightmareList_, floorId);
    return getGameFloor(floorId);
}

int32_t GameInfo::getMaxTowerId() const
{
    const auto& towers = towersOf(towerList_);
    if (towers.empty())
        return 0;
    // Starting from the lowest value lets negative ids win; if every tower entry is null, 0 is
    // returned.
    int32_t maxId = std::numeric_limits<int32_t>::min();
    for (const auto& tower : towers) {
        if (tower && tower->towerId > maxId)
            maxId = tower->towerId;
    }
    return maxId == std::numeric_limits<int32_t>::min() ? 0 : maxId;
}

std::shared_ptr<GameRecipe> GameInfo::getGameRecipe(int32_t monsterId) const
{
    return firstMatch(recipes, [&](const GameRecipe& r) { return r.monsterId == monsterId; });
}

std::shared_ptr<GameRune> GameInfo::getGameRune(int32_t runeId) const
{
    return firstMatch(runes, [&](const GameRune& r) { return r.runeId == runeId; });
}

std::vector<std::shared_ptr<GameRune>> GameInfo::getListRunes(int32_t runeType) const
{
    std::vector<std::shared_ptr<GameRune>> list;
    // Only ids 0 to 99 are checked, in id order, and each needs a rarity from 1 to 5; each id
    // costs a full scan of runes.
    for (int32_t runeId = 0; runeId < 100; ++runeId) {
        auto rune = getGameRune(runeId);
        if (rune && rune->runeType == runeType && rune->rarity >= 1 && rune->rarity <= 5)
            list.push_back(std::move(rune));
    }
    return list;
}

std::shared_ptr<GameExp> GameInfo::getGameExp(int32_t level) const
{
    // An empty table gives nullptr for every level, including 100 and above.
    if (exps.empty())
        return nullptr;
    if (auto row = firstMatch(exps, [&](const GameExp& e) { return e.expLevel == level; }))
        return row;
    // A level missing from the table gives nullptr below 100, and a row extrapolated from the last
    // row at 100 or above.
    if (level < 100)
        return nullptr;
    const auto& last = exps.back();
    auto row = GameExp::create();
    row->expLevel = level;
    // Computed wide: for high levels the requirement passes the 32-bit range and is capped there.
    const int64_t required = static_cast<int64_t>(last ? last->reqExp : 0) + static_cast<int64_t>(level) * 2008476 - 198839124;
    row->reqExp = static_cast<int32_t>(std::clamp<int64_t>(required, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
    // The rewards are copied from the last row; maxEnergy keeps its default.
    if (last) {
        row->rewToken = last->rewToken;
        row->rewPotion = last->rewPotion;
        row->rewTitleId = last->rewTitleId;
    }
    return row;
}

int32_t GameInfo::getMonsterExp(int32_t monsterId) const
{
    for (const auto& tower : towersOf(towerList_)) {
        if (!tower)
            continue;
        // The first tower in order with a level-0 floor of this monster decides; only the normal
        // towers are searched.
        auto floor = firstMatch(tower->floors, [&](const GameFloor& f) { return f.monsterId == monsterId && f.monsterLevel == 0; });
        if (floor)
            return floor->floorExp;
    }
    return 0;
}

std::shared_ptr<GameSkill> GameInfo::getSkill(int32_t skillId) const
{
    // A new object carrying only the id is returned on each call; the other fields keep their
    // defaults.
    auto skill = GameSkill::create();
    skill->skillId = skillId;
    return skill;
}

std::shared_ptr<MonsterLevel> GameInfo::getMonsterLevel(int32_t monsterId, int32_t levelId) const
{
    const auto monster = getGameMonster(monsterId);
    return monster ? monster->getLevel(levelId) : nullptr;
}

std::shared_ptr<GameEnergy> GameInfo::getMonsterUpEnergy(int32_t monsterId, int32_t levelId) const
{
    const auto level = getMonsterLevel(monsterId, levelId);
    return level ? level->upEnergy : nullptr;
}

std::shared_ptr<MonsterEffect> GameInfo::getMonsterEffect(int32_t monsterId) const
{
    auto effect = MonsterEffect::create();
    const auto monster = getGameMonster(monsterId);
    // An unknown monster gives an effect with monsterId 0, so the default pass finds no attack
    // type and no special row.
    effect->monsterId = monster ? monster->monsterId : 0;
    effect->isAttackDefault = true;
    effect->centerX = 160;
    effect->centerY = 160;
    genDefaultEffect(effect);
    return effect;
}

void GameInfo::genDefaultEffect(const std::shared_ptr<MonsterEffect>& effect) const
{
    if (!effect)
        return;
    const int32_t monsterId = effect->monsterId;
    const auto monster = getGameMonster(monsterId);
    std::optional<AttackTypeEffect> byType;
    // Only attack types 1 to 3 set ids; any other type leaves the effect's ids as created.
    switch (monster ? monster->attackType : 0) {
    case 1: byType = AttackTypeEffect{1, 2, 3}; break;
    case 2: byType = AttackTypeEffect{20, 21, 22}; break;
    case 3: byType = AttackTypeEffect{5, 6, 7}; break;
    default: break;
    }
    if (byType) {
        // The chained assignments give the enemy side, the enemy group and the user side the same
        // id.
        effect->enemyStartId = effect->userStartId = byType->startId;
        effect->enemyAttackId = effect->enemyGroupId = effect->userAttackId = byType->attackId;
        effect->enemyBeatenId = effect->userBeatenId = byType->beatenId;
    }
    // Runs after the attack-type pass, so a matching row overrides the user-side ids; only the
    // first matching row applies.
    for (const SpecialEffect& row : kSpecialEffects) {
        if (!isOneOf(row.monsterIds, monsterId))
            continue;
        effect->effectType = 1;
        effect->userStartId = row.userStartId;
        effect->userAttackId = row.userAttackId;
        effect->userBeatenId = row.userBeatenId;
        effect->startSoundId = row.startSoundId;
        effect->attackSoundId = row.attackSoundId;
        effect->beatenSoundId = row.beatenSoundId;
        break;
    }
    // Applies whether or not a special row matched.
    if (monsterId == 62 || monsterId == 94)
        effect->groupBeatenId = 14;
}
