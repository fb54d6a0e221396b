/*
 * Builds small tower, nightmare, monster, experience and rune tables in the fixture and installs
 * them on a fresh GameInfo. Each test then checks one group of lookups against rows chosen to hit
 * its rules: search order, repeated ids, selection by type, bounds and caps. Outside content is
 * supplied as three callbacks and is asked only after the static tables miss. genFloorData is
 * checked for writing fixed offsets over the file values of towers and monsters. The last two
 * tests use the shared instance instead, once over an empty bundle and once to show that
 * resetLocalData rereads towers and monsters but keeps the nightmare list.
 */
#include <gtest/gtest.h>

#include "model/static/GameConfig.h"
#include "model/static/GameExp.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/static/MonsterEffect.h"
#include "model/static/MonsterList.h"
#include "model/static/TowerList.h"
#include "platform/foundation/Bundle.h"
#include "support/BrinholdTest.h"

namespace {

// Builds one floor row. floorExp is ten times the floor id, so an experience value traces back to
// its floor; extra keys such as subFloors are merged over the defaults and replace any of them.
Json floor(int32_t floorId, int32_t monsterId, int32_t level = 0, Json extra = Json::object())
{
    Json f = {{"floorId", floorId}, {"monsterId", monsterId}, {"monsterLevel", level}, {"floorExp", floorId * 10}};
    f.update(extra);
    return f;
}

// A vector, so that one floor in braces is a list of one under every compiler.
Json tower(int32_t towerId, int32_t type, std::vector<Json> floors, Json extra = Json::object())
{
    // extra is merged last, so it can override any of these three keys, as towerTopOffset is added
    // for towers 1 and 8.
    Json t = {{"towerId", towerId}, {"towerType", type}, {"floors", std::move(floors)}};
    t.update(extra);
    return t;
}

// Static tables built in the test, so that every lookup rule can be seen on a few rows.
class GameInfoTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        info = GameInfo::create();
        // The normal towers are 1, 5 and 8, so the largest id is 8 although there are only three
        // towers. Floor 2 holds sub-floor 50, floors 3 and 4 use level 1 for the level-0 rule of
        // getMonsterExp, and monster 10 stands on floors 1 and 4.
        info->setTowerList(TowerList::objectFromDictionary(
            {{"towers",
              {tower(1, 0, {floor(1, 10), floor(2, 11, 0, {{"subFloors", {floor(50, 12)}}}), floor(3, 11, 1)},
                     {{"towerTopOffset", 99}}),
               tower(5, 0, {floor(4, 10, 1), floor(5, 13)}), tower(8, 0, {floor(6, 14)}, {{"towerTopOffset", 77}})}}}));
        // The only nightmare tower reuses tower id 5 and floor ids 1 and 2, so the type decides
        // which tower 5 or floor 1 is found; its sub-floor 60 exists only here.
        info->setNightmareList(TowerList::objectFromDictionary(
            {{"towers", {tower(5, 3, {floor(1, 96), floor(2, 97, 0, {{"subFloors", {floor(60, 98)}}})})}}}));
        // Monster 10 is listed twice with different attack types, to show that the first row wins.
        // Only that first row has level rows, and the second level row holds upEnergy. Monsters 5,
        // 87, 94 and 93 have attack types 1, 2, 0 and none, for the effect defaults.
        info->setMonsterList(MonsterList::objectFromDictionary(
            {{"monsters",
              {{{"monsterId", 5}, {"attackType", 1}, {"towerOffset", 40}},
               {{"monsterId", 87}, {"attackType", 2}},
               {{"monsterId", 94}, {"attackType", 0}},
               {{"monsterId", 93}},
               {{"monsterId", 10}, {"attackType", 3}, {"levels", {{{"hp", 100}}, {{"hp", 200}, {"upEnergy", {{"energy2", 4}}}}}}},
               {{"monsterId", 10}, {"attackType", 1}}}}}));
        // Only levels 1, 2 and 99 are present, so a gap (50) and levels beyond 99 can be tested;
        // reqExp is 100 per level, so level 99 needs 9900.
        info->exps = {};
        for (int32_t level : {1, 2, 99})
            info->exps.push_back(GameExp::objectFromDictionary(
                {{"expLevel", level}, {"reqExp", level * 100}, {"rewToken", level}, {"rewPotion", 2}, {"rewTitleId", 3}}));
        // Rune 2 appears twice, first as type 1 and then as type 2. Rarity 6 and id 100 test what
        // the attack list leaves out, and the rows are not in id order, so any ordering comes from
        // the lookup.
        for (Json rune : {Json{{"runeId", 3}, {"runeType", 1}, {"rarity", 2}}, Json{{"runeId", 1}, {"runeType", 1}, {"rarity", 6}},
                          Json{{"runeId", 2}, {"runeType", 1}, {"rarity", 5}}, Json{{"runeId", 2}, {"runeType", 2}, {"rarity", 1}},
                          Json{{"runeId", 100}, {"runeType", 1}, {"rarity", 3}}, Json{{"runeId", 4}, {"runeType", 2}, {"rarity", 0}}})
            info->runes.push_back(GameRune::objectFromDictionary(rune));
    }

    std::shared_ptr<GameInfo> info;
};

TEST_F(GameInfoTest, FloorsAreFoundInFileOrderWithSubFloorsAfterTheirFloor)
{
    EXPECT_EQ(info->getGameFloor(2)->monsterId, 11);
    // 50 is a sub-floor of floor 2 and is found in the normal towers without a type.
    EXPECT_EQ(info->getGameFloor(50)->monsterId, 12);
    EXPECT_EQ(info->getGameFloor(60), nullptr);
    // Exactly type 3 searches the nightmare towers; any other type the normal ones.
    EXPECT_EQ(info->getGameFloor(60, 3)->monsterId, 98);
    EXPECT_EQ(info->getGameFloor(1, 3)->monsterId, 96);
    EXPECT_EQ(info->getGameFloor(1, 4)->monsterId, 10);
    EXPECT_EQ(info->getGameFloor(999), nullptr);
}

TEST_F(GameInfoTest, TowersByType)
{
    EXPECT_EQ(info->getGameTower(5)->towerType, 0);
    // Unlike floors, towers are taken from the nightmare list for type 4 as well as type 3, while
    // type 2 still finds the normal tower.
    EXPECT_EQ(info->getGameTower(5, 2)->towerType, 0);
    EXPECT_EQ(info->getGameTower(5, 3)->towerType, 3);
    EXPECT_EQ(info->getGameTower(5, 4)->towerType, 3);
    // Tower 1 exists only in the normal list, and type 3 does not fall back to it.
    EXPECT_EQ(info->getGameTower(1, 3), nullptr);
    EXPECT_EQ(info->getMaxTowerId(), 8);
}

TEST_F(GameInfoTest, OutsideContentIsAskedAfterTheStaticTables)
{
    // The dungeon tower reuses floor id 2, which tower 1 already holds, and adds floor 700 with
    // sub-floor 701; the endless tower has type 2 and one floor.
    auto dungeonTower = GameTower::objectFromDictionary(tower(2001, 1, {floor(2, 70), floor(700, 71, 0, {{"subFloors", {floor(701, 72)}}})}));
    auto endless = GameTower::objectFromDictionary(tower(100000, 2, {floor(100001, 73)}));
    auto dungeonMonster = GameMonster::objectFromDictionary({{"monsterId", 2500}});
    // From their contents, the three callbacks answer the dungeon monsters, the dungeon towers and
    // the endless tower, in that order.
    info->setOutsideContent({[=] { return std::vector{dungeonMonster}; }, [=] { return std::vector{dungeonTower}; },
                             [=] { return endless; }});

    // Floor 2 still gives tower 1's monster 11, so the static tables are searched before the
    // dungeon tower.
    EXPECT_EQ(info->getGameFloor(2)->monsterId, 11);
    EXPECT_EQ(info->getGameFloor(700)->monsterId, 71);
    EXPECT_EQ(info->getGameFloor(701), nullptr);  // sub-floors of dungeon floors are not searched
    EXPECT_EQ(info->getGameFloor(100001)->monsterId, 73);
    EXPECT_EQ(info->getGameTower(2001), dungeonTower);
    // The endless tower is found with type 2 but not with type 3.
    EXPECT_EQ(info->getGameTower(100000, 2), endless);
    EXPECT_EQ(info->getGameTower(100000, 3), nullptr);
    EXPECT_EQ(info->getGameMonster(2500), dungeonMonster);
    // Outside towers do not raise the largest tower id.
    EXPECT_EQ(info->getMaxTowerId(), 8);
}

TEST_F(GameInfoTest, MonstersAndTheirRows)
{
    EXPECT_EQ(info->getGameMonster(10)->attackType, 3);  // the first of two rows with one id
    // Level rows are indexed from 0: index 1 is the second row, 2 is past the end, and -1 gives
    // null instead of reading out of range.
    EXPECT_EQ(info->getMonsterLevel(10, 1)->hp, 200);
    EXPECT_EQ(info->getMonsterLevel(10, 2), nullptr);
    EXPECT_EQ(info->getMonsterLevel(10, -1), nullptr);
    EXPECT_EQ(info->getMonsterUpEnergy(10, 1)->energy2, 4);
    // The level-0 row has no upEnergy, which gives null rather than an empty record.
    EXPECT_EQ(info->getMonsterUpEnergy(10, 0), nullptr);
    EXPECT_EQ(info->getMonsterLevel(404, 0), nullptr);
    // Experience of a monster: its first level-0 floor of the normal towers, not sub-floors.
    EXPECT_EQ(info->getMonsterExp(10), 10);
    // Monster 11 is on floor 2 at level 0 and floor 3 at level 1, so floor 2's 20 is used. Monster
    // 12 stands only on sub-floor 50 and gets 0.
    EXPECT_EQ(info->getMonsterExp(11), 20);
    EXPECT_EQ(info->getMonsterExp(12), 0);
    // No skill table was loaded, yet a record with the asked id and empty text comes back.
    EXPECT_EQ(info->getSkill(42)->skillId, 42);
    EXPECT_TRUE(info->getSkill(42)->skillStr.empty());
}

TEST_F(GameInfoTest, ExperienceRows)
{
    EXPECT_EQ(info->getGameExp(2)->reqExp, 200);
    // Level 0 and the absent level 50 give null, but levels past the last row are computed from
    // it.
    EXPECT_EQ(info->getGameExp(0), nullptr);
    EXPECT_EQ(info->getGameExp(50), nullptr);
    const auto level100 = info->getGameExp(100);
    EXPECT_EQ(level100->expLevel, 100);
    // Level 100 is one level past row 99: its 9900 plus one step of 2008476. The reward fields are
    // copied from row 99, and maxEnergy, which no row sets, stays 0.
    EXPECT_EQ(level100->reqExp, 9900 + 2008476);
    EXPECT_EQ(level100->rewToken, 99);
    EXPECT_EQ(level100->rewPotion, 2);
    EXPECT_EQ(level100->rewTitleId, 3);
    EXPECT_EQ(level100->maxEnergy, 0);
    // 198839124 is 99 × 2008476, so this is 9900 + (150 − 99) × 2008476 = 102442176, the same
    // linear rule as level 100.
    EXPECT_EQ(info->getGameExp(150)->reqExp, 9900 + 150 * 2008476 - 198839124);
    // Past the 32-bit range the requirement is capped instead of wrapping.
    EXPECT_EQ(info->getGameExp(1200)->reqExp, INT32_MAX);
    // The largest possible level also yields the cap rather than a wrapped value.
    EXPECT_EQ(info->getGameExp(INT32_MAX)->reqExp, INT32_MAX);
    // With no rows, neither a listed level nor a computed one can be answered.
    info->exps.clear();
    EXPECT_EQ(info->getGameExp(1), nullptr);
    EXPECT_EQ(info->getGameExp(100), nullptr);
}

TEST_F(GameInfoTest, RunesByType)
{
    // Rune 2 has two rows, and the first one, of type 1, is returned.
    EXPECT_EQ(info->getGameRune(2)->runeType, 1);
    std::vector<int32_t> attack;
    for (const auto& rune : info->getAttackRunes())
        attack.push_back(rune->runeId);
    EXPECT_EQ(attack, (std::vector<int32_t>{2, 3}));  // ascending ids; rarity 6 and id 100 left out
    EXPECT_TRUE(info->getDefenseRunes().empty());      // rune 2 is found as its first row, type 1
}

TEST_F(GameInfoTest, FloorDataOverridesTheFileOffsets)
{
    // genFloorData writes fixed offsets over the tables loaded in SetUp; the results are read back
    // through the usual lookups.
    info->genFloorData();
    const auto normal5 = info->getGameTower(5);
    const auto nightmare5 = info->getGameTower(5, 3);
    EXPECT_EQ(normal5->towerBossOffset, -2);
    // The nightmare tower with the same id 5 gets offsets of its own, apart from the normal tower
    // 5.
    EXPECT_EQ(nightmare5->towerBossOffset, -17);
    EXPECT_EQ(nightmare5->towerTopOffset, 10);
    EXPECT_EQ(nightmare5->towerGotOffset, 10);
    EXPECT_EQ(info->getGameTower(1)->towerTopOffset, 6);
    EXPECT_EQ(info->getGameTower(8)->towerTopOffset, 77);  // ids without fixed offsets keep the file's
    // Monster offsets are overwritten too: monster 5 had 40 in its row.
    EXPECT_EQ(info->getGameMonster(5)->towerOffset, -1);
    EXPECT_EQ(info->getGameMonster(10)->towerOffset, 15);
    EXPECT_EQ(info->getGameMonster(94)->towerOffset, 0);
}

TEST_F(GameInfoTest, DefaultAttackEffects)
{
    struct Case {
        int32_t monsterId;
        int32_t enemyStart, userStart, userAttack, userBeaten, attackSound, effectType, groupBeaten;
    };
    // 404 is no monster, yet a default record still comes back, with monster id 0 and every id
    // zero or -1.
    for (const Case& c : {Case{5, 1, 1, 2, 3, -1, 0, 0}, Case{10, 5, 5, 6, 7, -1, 0, 0}, Case{87, 20, 10, 13, 11, 35, 1, 0},
                          Case{94, 0, 0, 0, 0, -1, 0, 14}, Case{93, 0, 23, 34, 25, 49, 1, 0}, Case{404, 0, 0, 0, 0, -1, 0, 0}}) {
        const auto effect = info->getMonsterEffect(c.monsterId);
        EXPECT_EQ(effect->monsterId, c.monsterId == 404 ? 0 : c.monsterId);
        EXPECT_TRUE(effect->isAttackDefault);
        // Every record, known or not, is marked as default and centred at x 160.
        EXPECT_EQ(effect->centerX, 160);
        EXPECT_EQ(effect->enemyStartId, c.enemyStart) << c.monsterId;
        EXPECT_EQ(effect->userStartId, c.userStart) << c.monsterId;
        EXPECT_EQ(effect->userAttackId, c.userAttack) << c.monsterId;
        EXPECT_EQ(effect->userBeatenId, c.userBeaten) << c.monsterId;
        EXPECT_EQ(effect->attackSoundId, c.attackSound) << c.monsterId;
        EXPECT_EQ(effect->effectType, c.effectType) << c.monsterId;
        EXPECT_EQ(effect->groupBeatenId, c.groupBeaten) << c.monsterId;
    }
}

TEST_F(GameInfoTest, MissingDataFilesLeaveEmptyTables)
{
    // shareInstance is then called against a bundle that holds none of the data files.
    platform::Bundle::main().setRoot(dataDir / "empty-bundle");
    const auto shared = GameInfo::shareInstance();
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(GameInfo::configInstance(), nullptr);
    // The config still has its built-in constants, 50 as read in GameConfigTest.
    EXPECT_EQ(GameInfo::configInstance()->maxBattlePercent, 50);
    EXPECT_TRUE(shared->exps.empty());
    EXPECT_EQ(shared->getGameTower(1), nullptr);
    EXPECT_EQ(shared->getGameMonster(1), nullptr);
    EXPECT_EQ(shared->getMaxTowerId(), 0);
    EXPECT_EQ(shared->getGameExp(100), nullptr);
    // genFloorData must also run over the empty tables.
    shared->genFloorData();
    // The missing GC and MC files are each named in the log.
    EXPECT_TRUE(loggedContains("GC"));
    EXPECT_TRUE(loggedContains("MC"));
}

TEST_F(GameInfoTest, ResetLocalDataReadsTheTowersAndMonstersAgain)
{
    const auto shared = GameInfo::shareInstance();
    shared->genFloorData();
    const auto nightmare = shared->getNightmareList();
    // Both edits are in memory only, so rereading the files undoes them; monster 5 then reads -1
    // again, the value genFloorData gives it.
    shared->getGameTower(1)->floors.clear();
    shared->getGameMonster(5)->towerOffset = 99;
    shared->resetLocalData();
    EXPECT_FALSE(shared->getGameTower(1)->floors.empty());
    EXPECT_EQ(shared->getGameMonster(5)->towerOffset, -1);
    EXPECT_EQ(shared->getNightmareList(), nightmare);  // the nightmare towers are not read again
}

} // namespace
