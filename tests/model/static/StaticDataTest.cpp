// Loads the shipped data files through the real loaders and checks the rules the game relies on.
// A broken row fails with a message that names it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithClass.h"
#include "model/static/GameInfo.h"
#include "model/static/MonsterList.h"
#include "model/static/TowerList.h"
#include "model/static/GameFloor.h"
#include "model/static/GameRecipe.h"
#include "model/static/GameRune.h"
#include "model/static/GameExp.h"
#include "model/static/GameConfig.h"
#include "model/static/GameSlot.h"
#include "model/static/GameTitle.h"
#include "support/BrinholdTest.h"
#include "tools/CommandLine.h"
#include "support/BuildPaths.h"

namespace {

// Skill numbers that have a class of their own, and those that act by their number only.
const std::set<int32_t> kSkillNumbers = {2,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25,
                                         26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 50, 51, 52, 53,
                                         54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 81, 82, 83, 91, 92, 101,
                                         1,  3,  8,  9,  19, 20};
// A floor whose monster has this skill at the floor's level must carry sub-floors, which
// checkTowers enforces.
constexpr int32_t kCallSkill = 58;

// Monsters the game names by number.
std::set<int32_t> requiredMonsters()
{
    // Ids 1 to 102 are added below; this list adds ids above that range and some inside it.
    std::set<int32_t> ids = {1, 2, 3, 8, 13, 23, 1001, 1003, 1013, 1015, 3001, 3002, 3003, 3004, 3005,
                             4001, 4002, 4003, 4004, 5001, 6001, 6002, 6003, 6004, 6005, 6006, 62, 93, 94};
    for (int32_t id = 1; id <= 102; ++id)
        ids.insert(id);  // the display-offset table, the bosses 88-95 and the nightmare monsters 96-102
    return ids;
}

// Runes the game names by number; the second set are the runes with alchemy recipes, which must
// have rarity 4 or 5.
const std::set<int32_t> kRequiredRunes = {5, 13, 18, 19, 20, 21, 22, 112, 119, 120, 121};
const std::set<int32_t> kRecipeRunes = {18, 19, 20, 21, 22, 119, 120, 121};

// Each of these counters must be watched by the reqProperty of at least one achievement.
const std::vector<std::string> kNamedCounters = {
    "WinCount",         "FirstRoundKOCount", "SingleKOBossCount", "MissFatalCount",    "FirstMoveCount",
    "PerfectFirstMove", "NormalChallenge",   "DungeonChallenge",  "InfiniteChallenge", "NightmareChallenge",
    "BuyElementCount",  "TreasureCount",     "BuySoulCount",      "PurchaseCount",     "UsePotionCount",
    "EndlessChallenger", "ComboCount",       "DungeonExplorer",   "WhiteCardCount",    "GreenCardCount",
    "BlueCardCount",    "PurpleCardCount",   "OrangeCardCount",   "CollectCount",      "UnlockSlotCount",
    "UnlockRecipeCount", "AlchemistCount",   "SummonUniqueCount", "Own3StarMon",       "CheckIn",
    "ClearQuestCount"};

// Ids 88 to 102 cover the bosses and the nightmare monsters; the last floor of every tower must
// hold one of them.
bool isBossMonster(int32_t id)
{
    return id >= 88 && id <= 102;
}

class StaticDataTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        // genFloorData runs before each test, so towers and monsters carry their fixed offsets as
        // in the game.
        BrinholdTest::SetUp();
        info = GameInfo::shareInstance();
        info->genFloorData();
    }

    // A missing or broken file is recorded as a problem and read as an empty object, so the test
    // goes on and reports every fault at once instead of stopping at the first.
    Json dataFile(std::optional<std::string> text, const char* name)
    {
        if (!text) {
            problems.push_back(std::string(name) + ": missing or cannot be decrypted");
            return Json::object();
        }
        // Parsing without exceptions gives a discarded value for bad text, which is_object rejects
        // just as it rejects an array.
        Json json = Json::parse(*text, nullptr, false);
        if (!json.is_object())
            problems.push_back(std::string(name) + ": not a JSON object");
        return json.is_object() ? json : Json::object();
    }

    // Problems are gathered instead of failing at once; each test reports the full list at its end
    // through joined.
    void expect(bool ok, const std::string& problem)
    {
        if (!ok)
            problems.push_back(problem);
    }

    // An empty key counts as missing text as well.
    void expectText(const std::string& key, const std::string& row)
    {
        // The string table answers the key itself when it has no text.
        expect(!key.empty() && GameBase::getLocalString(key) != key, row + ": no English text for \"" + key + "\"");
    }

    // An unknown skill is reported once, and its two text keys are checked only for known skills,
    // so one bad number yields one problem, not three.
    void expectSkill(int32_t skill, const std::string& row)
    {
        expect(kSkillNumbers.count(skill) > 0, row + ": skill " + std::to_string(skill) + " has no class");
        if (kSkillNumbers.count(skill)) {
            expectText("GameSkillName" + std::to_string(skill), row);
            expectText("GameSkillDesc" + std::to_string(skill), row);
        }
    }

    void expectMonster(int32_t monsterId, const std::string& row)
    {
        expect(info->getGameMonster(monsterId) != nullptr, row + ": monster " + std::to_string(monsterId) + " does not exist");
    }

    // The skills a floor's monster fights with at the floor's level.
    std::set<int32_t> floorSkills(const GameFloor& floor)
    {
        // The monster's abilityEnemys always count, and the level rows add their skills for every
        // level up to the floor's: a level-2 floor uses rows 0, 1 and 2.
        std::set<int32_t> skills;
        const auto monster = info->getGameMonster(floor.monsterId);
        // An unknown monster yields no skills; expectMonster reports it separately.
        if (!monster)
            return skills;
        skills.insert(monster->abilityEnemys.begin(), monster->abilityEnemys.end());
        for (int32_t level = 0; level <= floor.monsterLevel; ++level) {
            if (const auto row = monster->getLevel(level))
                skills.insert(row->skills.begin(), row->skills.end());
        }
        return skills;
    }

    void checkFloor(const GameFloor& floor, const GameTower& tower, const std::string& row)
    {
        // Also applied to sub-floors, so they must carry the tower id of their parent tower.
        expect(floor.towerId == tower.towerId, row + ": towerId " + std::to_string(floor.towerId));
        expectMonster(floor.monsterId, row);
        expect(floor.monsterLevel >= 0 && floor.monsterLevel <= 2, row + ": monsterLevel outside 0-2");
        expect(floor.floorHp > 0 && floor.floorAttack > 0 && floor.floorExp > 0, row + ": HP, attack and experience must be positive");
        // Equal bounds are allowed, as in a fixed drop.
        expect(floor.minDust <= floor.maxDust && floor.minSoul <= floor.maxSoul, row + ": drop ranges run backwards");
    }

    void checkTowers(const std::shared_ptr<TowerList>& list, int32_t type, const char* file)
    {
        // ASSERT in a void helper returns only from this helper, so the calling test continues
        // with its other checks.
        ASSERT_NE(list, nullptr);
        std::vector<int32_t> ids;
        // Carried over from tower to tower, so floor ids must rise through the whole file and not
        // just within one tower; sub-floor ids do not update it.
        int32_t lastFloorId = 0;
        for (const auto& tower : list->towers) {
            const std::string towerRow = std::string(file) + " tower " + std::to_string(tower->towerId);
            ids.push_back(tower->towerId);
            expect(tower->towerType == type, towerRow + ": towerType " + std::to_string(tower->towerType));
            expectText(tower->getLocalNameKey(), towerRow);
            // A tower without floors is reported and skipped, since the boss check below reads its
            // last floor.
            if (tower->floors.empty()) {
                problems.push_back(towerRow + ": no floors");
                continue;
            }
            expect(tower->floorNum == static_cast<int32_t>(tower->floors.size()), towerRow + ": floorNum differs from its floors");
            // floorIndex counts from 1: the floor at position i in file order must have index i +
            // 1.
            for (size_t i = 0; i < tower->floors.size(); ++i) {
                const GameFloor& floor = *tower->floors[i];
                const std::string row = towerRow + " floor " + std::to_string(floor.floorId);
                checkFloor(floor, *tower, row);
                expect(floor.floorId > lastFloorId, row + ": floor ids must rise within and across towers");
                expect(floor.floorIndex == static_cast<int32_t>(i) + 1, row + ": floorIndex " + std::to_string(floor.floorIndex));
                lastFloorId = floor.floorId;
                // Uses the floor's own level, so a helper skill gained only at a higher level does
                // not demand sub-floors here.
                const bool calls = floorSkills(floor).count(kCallSkill) > 0;
                expect(!calls || !floor.subFloors.empty(), row + ": its monster calls helpers but the floor has no subFloors");
                for (const auto& sub : floor.subFloors) {
                    const std::string subRow = row + " sub-floor " + std::to_string(sub->floorId);
                    checkFloor(*sub, *tower, subRow);
                    expect(sub->isSubFloor, subRow + ": isSubFloor is not set");
                    expect(sub->floorAppearRate > 0 && sub->floorAppearRate <= 1, subRow + ": floorAppearRate outside (0, 1]");
                    // The lookup answers the first floor with that id, so an earlier floor or
                    // sub-floor with the same id would come back instead of this one.
                    const auto found = info->getGameFloor(sub->floorId, type);
                    expect(found == sub, subRow + ": its id is taken by an earlier floor");
                }
            }
            const GameFloor& boss = *tower->floors.back();
            expect(isBossMonster(boss.monsterId), towerRow + ": the last floor " + std::to_string(boss.floorId) + " holds no boss");
        }
        // The TC file and the NC file must each hold towers 1 to 7 in that order.
        expect(ids == (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}), std::string(file) + ": towers must be 1 to 7 in order");
    }

    std::shared_ptr<GameInfo> info;
    std::vector<std::string> problems;
};

// Puts each problem on its own indented line after the failed expectation.
std::string joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const auto& problem : problems)
        text += "\n  " + problem;
    return text;
}

TEST_F(StaticDataTest, Monsters)
{
    ASSERT_NE(info->getMonsterList(), nullptr);
    std::set<int32_t> seen;
    for (const auto& monster : info->getMonsterList()->monsters) {
        const std::string row = "MC monster " + std::to_string(monster->monsterId);
        // insert's second member is false for an id already seen, so a repeated row is reported
        // each time it recurs.
        expect(seen.insert(monster->monsterId).second, row + ": listed twice");
        expect(monster->rarity >= 1 && monster->rarity <= 5, row + ": rarity outside 1-5");
        expect(monster->attackType >= 1 && monster->attackType <= 3, row + ": attackType outside 1-3");
        expect(monster->speed > 0 && monster->size > 0 && monster->hitRate > 0, row + ": speed, size and hitRate must be positive");
        // Exactly three rows, levels 0 to 2, the same range as a floor's monsterLevel.
        expect(monster->levels.size() == 3, row + ": needs three level rows");
        for (size_t level = 0; level < monster->levels.size(); ++level) {
            const auto& rowData = *monster->levels[level];
            const std::string levelRow = row + " level " + std::to_string(level);
            expect(rowData.hp > 0 && rowData.attack > 0, levelRow + ": HP and attack must be positive");
            for (int32_t skill : rowData.skills)
                expectSkill(skill, levelRow);
        }
        // Only checked when a level-0 row exists; a missing row already fails the count of three
        // above.
        if (const auto first = monster->getLevel(0)) {
            expect(first->upTime > 0, row + ": level 0 needs a summoning time");
            expect(first->upEnergy != nullptr, row + ": level 0 needs a summoning cost");
        }
        for (int32_t skill : monster->abilityEnemys)
            expectSkill(skill, row + " abilityEnemys");
        for (int32_t skill : monster->userAbility)
            expectSkill(skill, row + " userAbility");
        expectText(monster->getLocalNameKey(), row);
        expectText(monster->getLocalDescKey(), row);
    }
    for (int32_t id : requiredMonsters())
        expectMonster(id, "MC");
    // Monster 88's level-2 row must exist, since it is fetched by id and level.
    const auto yardstick = info->getMonsterLevel(88, 2);
    expect(yardstick != nullptr, "MC monster 88: needs its level row 2");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, EveryMonsterCanBeFoughtOnTheTimingBar)
{
    // The battle bar spans the 320-point screen; its pointer travels the 300-point bar picture less
    // its own 12 points. A sweep (there and back) takes battleSpeedRate x bar width / speed seconds,
    // and a stop scores while the pointer's centre is within size / 2 of the bar's centre.
    constexpr double kBarWidth = 320, kPointerTravel = 288;
    // With a rate of 2.5, speed 400 gives a sweep of 2.5 × 320 / 400 s = 2000 ms, and size 40
    // gives a window of 40 × 2000 / 576 ≈ 139 ms; both lie within their ranges.
    const double rate = GameInfo::configInstance()->battleSpeedRate;
    ASSERT_GT(rate, 0);
    for (const auto& monster : info->getMonsterList()->monsters) {
        const std::string row = "MC monster " + std::to_string(monster->monsterId);
        // A zero speed or size would divide by zero or leave no window, so such rows are left to
        // the other test.
        if (monster->speed <= 0 || monster->size <= 0)
            continue;  // reported by the monster rows' own check
        const double period = std::floor(rate * kBarWidth / monster->speed * 1000);
        // At rate 2.5, the 1-4 s range allows speeds from 200 to 800.
        expect(period >= 1000 && period <= 4000,
               row + ": a sweep of " + std::to_string(int64_t(period)) + " ms is outside 1-4 s");
        // How long one pass of the pointer stays where a stop still scores.
        const double window = monster->size * period / (2 * kPointerTravel);
        expect(window >= 80 && window <= 400,
               row + ": the scoring window of " + std::to_string(int64_t(window)) + " ms is outside 80-400 ms");
        // Half the size is the scoring radius: below 10 points the score could not fall in steps.
        expect(monster->size / 2 >= 10, row + ": size " + std::to_string(monster->size) + " leaves too few score steps");
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, TowersAndFloors)
{
    // Normal towers must have type 0 and nightmare towers type 3, the values the lookups select
    // by.
    checkTowers(info->getTowerList(), 0, "TC");
    checkTowers(info->getNightmareList(), 3, "NC");
    // The progress repair moves from the last floor of tower 5 and 6 to the next tower's first.
    for (auto [towerId, first, last] : {std::tuple{5, 141, 170}, std::tuple{6, 171, 230}}) {
        const auto tower = info->getGameTower(towerId);
        expect(tower && tower->floors.back()->floorId == last && info->getGameTower(towerId + 1)->floors.front()->floorId == last + 1,
               "TC tower " + std::to_string(towerId) + ": must end on floor " + std::to_string(last));
        (void)first;
    }
    // Floor 16 is looked up by id and must belong to tower 1.
    expect(info->getGameFloor(16) && info->getGameFloor(16)->towerId == 1, "TC: floor 16 must be in tower 1");
    // The tutorial fights the first two floors with the starter monsters.
    expect(info->getGameFloor(1) && info->getGameFloor(2), "TC: floors 1 and 2 are needed by the tutorial");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, EndlessTowerCanDrawEveryBlock)
{
    // The endless tower draws, per block, up to 5, 3, 2, 2 and 1 distinct monsters of rarity 1 to 5
    // from the monsters of the tower boxes (new-floor and recipe cards), leaving out ids below 3,
    // recipe monsters, 91 and 95, and bosses outside rarity 5.
    std::map<int32_t, std::set<int32_t>> pool;
    // Both lists feed the pool, so nightmare floors count as well.
    for (const auto& list : {info->getTowerList(), info->getNightmareList()}) {
        for (const auto& tower : list->towers) {
            for (const auto& floor : tower->floors) {
                const auto monster = info->getGameMonster(floor->monsterId);
                // Only floors flagged isNew count, and sub-floors are never visited, since only
                // each tower's floors are walked.
                if (!floor->isNew || !monster || monster->monsterId < 3 || monster->monsterId == 91 || monster->monsterId == 95)
                    continue;
                // Bosses 88 to 94 go into the rarity-5 pool whatever their own rarity, as do
                // monsters of rarity 5. The pools are sets, so a monster on several floors counts
                // once.
                const bool boss = (monster->monsterId >= 88 && monster->monsterId <= 94) || monster->rarity == 5;
                pool[boss ? 5 : monster->rarity].insert(monster->monsterId);
            }
        }
    }
    const std::map<int32_t, size_t> needed = {{1, 5}, {2, 3}, {3, 2}, {4, 2}, {5, 1}};
    // pool[rarity] creates an empty set for a rarity that never occurred, which then fails the
    // count.
    for (auto [rarity, count] : needed)
        expect(pool[rarity].size() >= count, "TC/NC: too few rarity-" + std::to_string(rarity) + " monsters for the endless tower");
    // Monsters that the endless tower's special floors name by number.
    for (int32_t id : {4001, 4002, 4003, 4004, 45, 60, 63, 87, 5001})
        expectMonster(id, "endless special floors");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, GeneralTables)
{
    std::vector<int32_t> levels;
    // Starts at 0, so the first row must already need more than 0.
    int32_t lastReq = 0;
    for (const auto& row : info->exps) {
        const std::string name = "GC exps level " + std::to_string(row->expLevel);
        levels.push_back(row->expLevel);
        expect(row->reqExp > lastReq, name + ": reqExp must be positive and rise");
        expect(row->maxEnergy > 0, name + ": maxEnergy must be positive");
        lastReq = row->reqExp;
    }
    std::vector<int32_t> expected;
    for (int32_t level = 1; level <= 99; ++level)
        expected.push_back(level);
    expect(levels == expected, "GC exps: must hold the levels 1 to 99 in order");

    int32_t lastSlot = 2;  // a new game starts with two slots
    for (const auto& slot : info->slots) {
        const std::string name = "GC slots maxSlot " + std::to_string(slot->maxSlot);
        expect(slot->maxSlot > lastSlot, name + ": maxSlot must rise above the two starting slots");
        expect(slot->reqLevel >= 1 && slot->reqToken >= 1, name + ": needs a level and a price");
        lastSlot = slot->maxSlot;
    }
    // An empty list passes the loop unnoticed, hence this separate check.
    expect(!info->slots.empty(), "GC slots: empty");

    std::set<int32_t> recipeTowers;
    for (const auto& recipe : info->recipes) {
        const std::string name = "GC recipe " + std::to_string(recipe->recipeId);
        expectMonster(recipe->monsterId, name);
        expectMonster(recipe->material1, name);
        expectMonster(recipe->material2, name);
        // Each recipe's tower must exist; the towers used are gathered to check that every tower
        // has recipes.
        expect(info->getGameTower(recipe->reqTower) != nullptr, name + ": reqTower is no tower");
        recipeTowers.insert(recipe->reqTower);
    }
    expect(info->getGameRecipe(1015) && info->getGameRecipe(1015)->reqTower == 7, "GC recipes: monster 1015 belongs to tower 7");
    // Seven distinct reqTower values, one for each of the seven towers the tower files must hold.
    expect(recipeTowers.size() == 7, "GC recipes: every tower needs its recipe monsters");

    std::set<int32_t> runeIds;
    std::set<int32_t> rarities;
    for (const auto& rune : info->runes) {
        const std::string name = "GC rune " + std::to_string(rune->runeId);
        // A repeated rune id is reported for every repeat.
        expect(runeIds.insert(rune->runeId).second, name + ": listed twice");
        expect(rune->rarity >= 1 && rune->rarity <= 5, name + ": rarity outside 1-5");
        expect(rune->runeType == 1 || rune->runeType == 2, name + ": runeType must be 1 or 2");
        for (int32_t skill : rune->addAbility)
            expectSkill(skill, name);
        expectText(rune->getLocalRuneKey(), name);
        expectText(rune->getLocalRuneDescKey(), name);
        rarities.insert(rune->rarity);
    }
    for (int32_t id : kRequiredRunes)
        expect(runeIds.count(id) > 0, "GC runes: rune " + std::to_string(id) + " does not exist");
    for (int32_t id : kRecipeRunes) {
        const auto rune = info->getGameRune(id);
        // A missing rune fails here too, in addition to the existence check above.
        expect(rune && rune->rarity >= 4, "GC rune " + std::to_string(id) + ": its alchemy recipe needs rarity 4 or 5");
    }
    // The rarities must be exactly 1 to 5; a rarity outside that range has already been reported
    // for its rune.
    expect(rarities == std::set<int32_t>{1, 2, 3, 4, 5}, "GC runes: every rarity needs runes for the rune drops");
    // Both rune lists must be non-empty.
    expect(!info->getAttackRunes().empty() && !info->getDefenseRunes().empty(), "GC runes: both rune types are needed");
    for (const auto& skill : info->skills)
        expectSkill(skill->skillId, "GC skill " + std::to_string(skill->skillId));
    for (const auto& title : info->titles)
        expectText(title->getLocalNameKey(), "GC title " + std::to_string(title->titleId));
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, Quests)
{
    // QC is decrypted and parsed here instead of through a loader, so raw keys and their absence
    // can be checked.
    const Json qc = dataFile(AppDataHelper::shareInstance()->getQuestString(), "QC");
    // A file without quests yields an empty array, and then only the tutorial and count checks
    // below report problems.
    const Json& quests = qc.contains("quests") ? qc["quests"] : Json::array();
    std::map<int32_t, Json> byId;
    for (const Json& quest : quests)
        byId.emplace(quest.value("questId", 0), quest);
    for (const Json& quest : quests) {
        const int32_t id = quest.value("questId", 0);
        const std::string row = "QC quest " + std::to_string(id);
        // An absent key reads 0: a locked chain, a summon of monster 0, a card 0 granted.
        for (const char* key : {"preQuest", "reqSummon", "rewMonsterCard", "rewExp"})
            expect(quest.contains(key), row + ": \"" + key + "\" must be written, -1 for none");
        // The default 0 means an absent preQuest reads as quest 0, which the presence check above
        // has already reported.
        const int32_t pre = quest.value("preQuest", 0);
        // A negative preQuest means the quest has none.
        expect(pre < 0 || byId.count(pre), row + ": preQuest " + std::to_string(pre) + " does not exist");
        for (const char* key : {"reqSummon", "rewMonsterCard"}) {
            // Here the default is -1, so an absent key is reported only once, by the presence
            // check.
            const int32_t monster = quest.value(key, -1);
            if (monster >= 0)
                expectMonster(monster, row + " " + key);
        }
        for (const char* key : {"preMonsterCards", "reqMonsterCards"}) {
            for (const Json& monster : quest.value(key, Json::array()))
                expectMonster(monster.get<int32_t>(), row + " " + key);
        }
        for (const char* key : {"reqPowers", "rewPowers", "reqProducts"}) {
            const size_t size = quest.value(key, Json::array()).size();
            // An absent list reads as empty and passes.
            expect(size == 0 || size == 5, row + ": \"" + key + "\" must hold 5 entries or none");
        }
        const int32_t reqTower = quest.value("reqTower", 0);
        const int32_t reqFloor = quest.value("reqFloor", -1);
        // reqFloor is a position in reqTower's floors counted from 1, not a floor id.
        if (reqFloor >= 1) {
            const auto tower = info->getGameTower(reqTower);
            expect(tower && reqFloor <= static_cast<int32_t>(tower->floors.size()), row + ": reqFloor is no floor of reqTower");
        }
        expectText(quest.value("questName", std::string()), row);
        for (const char* key : {"acceptSentences", "processedSentences"}) {
            const Json lines = quest.value(key, Json::array());
            expect(!lines.empty(), row + ": \"" + key + "\" is empty");
            for (const Json& line : lines)
                expectText(line.get<std::string>(), row);
        }
        // Every quest is reachable: its chain of preQuests ends at a quest without one.
        std::set<int32_t> chain = {id};
        // Follows preQuest links until a negative or unknown id. Meeting any quest of the chain
        // twice, the starting one included, reports a circle and ends the walk: a quest 5 with
        // preQuest 5 fails at the first step.
        for (int32_t at = pre; at >= 0 && byId.count(at); at = byId[at].value("preQuest", -1)) {
            if (!chain.insert(at).second) {
                problems.push_back(row + ": its preQuest chain runs in a circle");
                break;
            }
        }
    }
    // The tutorial: quests 1 to 8 in that order from a new game (level 1, no tower yet).
    for (int32_t id = 1; id <= 8; ++id) {
        const std::string row = "QC tutorial quest " + std::to_string(id);
        if (!byId.count(id)) {
            problems.push_back(row + ": missing");
            continue;
        }
        const Json& quest = byId[id];
        // Quest 1 needs -1 and each later one the quest before it: quest 4 must name 3.
        expect(quest.value("preQuest", 0) == (id == 1 ? -1 : id - 1), row + ": must follow quest " + std::to_string(id - 1));
        expect(quest.value("preLevel", 0) <= 1 && quest.value("preFloor", -1) < 1 && quest.value("preMonsterCards", Json::array()).empty(),
               row + ": must unlock for a new player");
        // Quests 1 to 5 need preTower 0 or below, quests 6 to 8 at most 1.
        expect(quest.value("preTower", 0) <= (id <= 5 ? 0 : 1), row + ": must unlock before the tower is reached");
    }
    if (byId.count(1) && byId.count(2))
        expect(byId[1].value("rewMonsterCard", -1) == byId[2].value("reqSummon", -2), "QC quest 2: must summon the card quest 1 gives");
    expect(byId.count(11) > 0, "QC: quest 11 is missing");
    // Counts distinct quest ids, so repeated rows do not help reach 20.
    expect(byId.size() >= 20, "QC: the chain after the tutorial is too short");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, Achievements)
{
    const Json ac = dataFile(AppDataHelper::shareInstance()->getAchievementsString(), "AC");
    // A file without achievements yields an empty array, and then every named counter is reported
    // as unwatched.
    const Json& achievements = ac.contains("achievements") ? ac["achievements"] : Json::array();
    std::set<std::string> identifiers;
    std::set<std::string> counters;
    for (const Json& achievement : achievements) {
        const std::string identifier = achievement.value("identifier", std::string());
        const std::string row = "AC achievement " + identifier;
        // An empty identifier fails before insert runs, so it is never added to the set.
        expect(!identifier.empty() && identifiers.insert(identifier).second, row + ": identifier empty or listed twice");
        // Every reqProperty is gathered, even from rows that fail, for the counter check below.
        counters.insert(achievement.value("reqProperty", std::string()));
        const int32_t n1 = achievement.value("reqNum1", 0);
        const int32_t n2 = achievement.value("reqNum2", 0);
        const int32_t n3 = achievement.value("reqNum3", 0);
        // Strictly rising: 1, 5, 10 passes, while 5, 5, 10 fails.
        expect(n1 > 0 && n1 < n2 && n2 < n3, row + ": thresholds must be above 0 and rise");
        for (const char* key : {"title", "description1", "description2", "description3"})
            expectText(achievement.value(key, std::string()), row);
    }
    for (const std::string& counter : kNamedCounters)
        expect(counters.count(counter) > 0, "AC: no achievement watches \"" + counter + "\"");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(StaticDataTest, TheDataToolAcceptsEveryShippedFile)
{
    // Each file is paired with the class the data tool reads it as; TC and NC share TowerList.
    const std::pair<const char*, const char*> files[] = {{"GC", "GameInfo"},           {"TC", "TowerList"},
                                                         {"NC", "TowerList"},          {"MC", "MonsterList"},
                                                         {"QC", "GameQuestManager"},   {"AC", "BHAchievementManager"}};
    for (const auto& [file, className] : files) {
        // The quest and achievement managers come with the world model.
        if (!VorlithClass::named(className))
            continue;
        // Runs the data tool on the bundled file and expects exit status 0; its output is printed
        // when the check fails.
        const auto result = runCommand(dataTool("check " + quoted(std::filesystem::path(brinholdBundleDir()) / file) + " " + className));
        EXPECT_EQ(result.status, 0) << file << " as " << className << ":\n" << result.output;
    }
}

} // namespace
