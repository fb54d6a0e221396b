/*
 * Tests the static game rows that are built in memory from JSON dictionaries or from create(),
 * with fields then set directly. It covers experience percentages, energy lookup by index, monster
 * upgrade times, energy and time texts, level rows and skills, localized keys, tower lookups and
 * the endless tower's short save form. The expected values pin down how each getter derives its
 * answer, including its edge cases. The treasure test switches the shared language to "zh", so
 * that test depends on language state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameExp.h"
#include "model/static/GameFloor.h"
#include "model/static/GameMonster.h"
#include "model/static/TowerList.h"
#include "platform/foundation/LocalizedStrings.h"
#include "support/BrinholdTest.h"

namespace {

class StaticRowsTest : public BrinholdTest {};

TEST_F(StaticRowsTest, ExperiencePercent)
{
    struct Case {
        int32_t reqExp, exp, percent;
    };
    // The positive cases fit a truncated exp*100/reqExp: 50 of 200 is 25, and 199 of 200 is 99
    // rather than 100. The INT32_MAX case shows the result is not capped at 100 and does not
    // overflow. Among the non-positive requirements, zero exp gives 0 and any positive exp gives
    // 100.
    for (const Case& c : {Case{200, 50, 25}, Case{200, 199, 99}, Case{200, 0, 0}, Case{1, INT32_MAX, INT32_MAX},
                          // Rows without a positive requirement answer without dividing by it.
                          Case{0, 0, 0}, Case{0, 10, 100}, Case{-5, 10, 100}}) {
        auto row = GameExp::create();
        row->reqExp = c.reqExp;
        EXPECT_EQ(row->getPercent(c.exp), c.percent) << c.reqExp << "/" << c.exp;
    }
}

TEST_F(StaticRowsTest, EnergyByIndex)
{
    // getEnergy(n) reads back the field for key "energy"+n. Indices 0 and 6 fall outside that
    // range and answer 0. A field missing from the dictionary, such as token, keeps 0 while an
    // unrelated key such as soul is still read.
    const auto energy = GameEnergy::objectFromDictionary({{"energy1", 1}, {"energy5", 5}, {"soul", 9}});
    EXPECT_EQ(energy->getEnergy(1), 1);
    EXPECT_EQ(energy->getEnergy(5), 5);
    EXPECT_EQ(energy->getEnergy(0), 0);
    EXPECT_EQ(energy->getEnergy(6), 0);
    EXPECT_EQ(energy->token, 0);
    EXPECT_EQ(energy->soul, 9);
}

// Builds monster 7 with two level rows. Row 0 carries the given upTime and an upEnergy of 12 in
// energy3, and row 1 has upTime 1. Several tests below read these rows.
std::shared_ptr<GameMonster> monsterWithUpTime(int32_t seconds)
{
    return GameMonster::objectFromDictionary(
        {{"monsterId", 7}, {"levels", {{{"upTime", seconds}, {"upEnergy", {{"energy3", 12}}}}, {{"upTime", 1}}}}});
}

TEST_F(StaticRowsTest, UpdateTimes)
{
    struct Case {
        int32_t seconds, level;
        int64_t ms;
    };
    // Level 0 answers the row's own seconds in milliseconds (1799 gives 1799000). Level 1 steps in
    // whole minutes instead: 599 and 1799 seconds give 60000 and 120000, while 1800 jumps to
    // 180000. Level 2 with 1800 seconds matches level 1.
    for (const Case& c : {Case{599, 1, 60000}, Case{1800, 1, 180000}, Case{1799, 1, 120000}, Case{1799, 0, 1799000},
                          Case{1800, 2, 180000}}) {
        EXPECT_EQ(monsterWithUpTime(c.seconds)->getUpdateTime(c.level), c.ms) << c.seconds << "/" << c.level;
    }
    // A monster with no level rows still answers one minute at level 1, so 60000 ms is the
    // smallest update time.
    EXPECT_EQ(GameMonster::create()->getUpdateTime(1), 60000);  // no rows: time 0
}

TEST_F(StaticRowsTest, UpdateEnergy)
{
    struct Case {
        int32_t seconds, level, each;
    };
    // Each upgrade level spreads the same amount over energy1, energy5 and token. 600 seconds
    // gives 1, 601 to 7199 give 2, and 15000 gives 3. Level 2 doubles that: 15000 gives 6 and 600
    // gives 2.
    for (const Case& c : {Case{600, 1, 1}, Case{601, 1, 2}, Case{7199, 1, 2}, Case{15000, 1, 3}, Case{15000, 2, 6}, Case{600, 2, 2}}) {
        const auto energy = monsterWithUpTime(c.seconds)->getUpdateEnergy(c.level);
        EXPECT_EQ(energy->energy1, c.each) << c.seconds << "/" << c.level;
        EXPECT_EQ(energy->energy5, c.each);
        EXPECT_EQ(energy->token, c.each);
    }
    // Level 0 does not use the computed amounts; it returns the row's own upEnergy, here 12 in
    // energy3.
    EXPECT_EQ(monsterWithUpTime(600)->getUpdateEnergy(0)->energy3, 12);
}

TEST_F(StaticRowsTest, TimeTexts)
{
    // The static form separates parts with spaces and keeps only two units: 3725 seconds is 1 h 2
    // m 5 s, but the seconds are dropped.
    EXPECT_EQ(GameMonster::getUpdateTimeStr(3725), "1h 2m");
    EXPECT_EQ(GameMonster::getUpdateTimeStr(125), "2m 5s");
    EXPECT_EQ(GameMonster::getUpdateTimeStr(59), "59s");
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // The per-row form runs the parts together, keeps all three units and leaves out zero parts,
    // so 3600 is "1h" and 0 is an empty string.
    for (const Case& c : {Case{3725, "1h2m5s"}, Case{3600, "1h"}, Case{61, "1m1s"}, Case{0, ""}}) {
        auto row = MonsterLevel::create();
        row->upTime = c.seconds;
        EXPECT_EQ(row->getUpTimeString(), c.text);
    }
}

TEST_F(StaticRowsTest, LevelSkills)
{
    // Skill ids keep their listed order, and each skill's name key is "GameSkillName" followed by
    // its id.
    const auto row = MonsterLevel::objectFromDictionary({{"skills", {16, 7}}});
    const auto skills = row->getGameSkills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->skillId, 16);
    EXPECT_EQ(skills[1]->skillId, 7);
    EXPECT_EQ(skills[1]->getLocalNameKey(), "GameSkillName7");
}

TEST_F(StaticRowsTest, LevelRowsAndNames)
{
    const auto monster = monsterWithUpTime(5);
    // getLevel indexes the two rows from zero, so 1 is the second row, while 2 and -1 fall outside
    // and answer nullptr.
    EXPECT_NE(monster->getLevel(1), nullptr);
    EXPECT_EQ(monster->getLevel(2), nullptr);
    EXPECT_EQ(monster->getLevel(-1), nullptr);
    EXPECT_EQ(monster->getLocalNameKey(), "GameMonsterName7");
    EXPECT_EQ(monster->getLocalDescKey(), "GameMonsterDesc7");
    // The numbers fit id*3-3+grade padded to five digits: (1000,2) gives 2999, and (21846,1) gives
    // 65536. (21846,2) would be 65537 and gets no name.
    EXPECT_EQ(GameMonster::getMonsterBoxImageName(1, 1), "mb00001");
    EXPECT_EQ(GameMonster::getMonsterBoxImageName(1000, 2), "mb02999");
    EXPECT_EQ(GameMonster::getMonsterBoxImageName(21846, 1), "mb65536");
    EXPECT_EQ(GameMonster::getMonsterBoxImageName(21846, 2), std::nullopt);
}

TEST_F(StaticRowsTest, MonsterTextsFallBackToTheMonstersOwnLanguages)
{
    // The lanArray keys are a text key plus "_en", so the lookups below find the English text
    // through the key in the second argument.
    const auto monster = GameMonster::objectFromDictionary(
        {{"monsterId", 3}, {"lanArray", {{"GameMonsterName3_en", "Puffball"}}}});
    // The second argument picks the lanArray entry. When no entry exists for it in the current
    // language, the first argument comes back unchanged.
    EXPECT_EQ(monster->getNetLanString("GameMonsterName3", "GameMonsterName3"), "Puffball");
    EXPECT_EQ(monster->getNetLanString("Cloudling", "GameMonsterName3"), "Cloudling");
    EXPECT_EQ(monster->getNetLanString("GameMonsterDesc3", "GameMonsterDesc3"), "GameMonsterDesc3");
}

TEST_F(StaticRowsTest, DownloadedMonsterFile)
{
    // The document service's paths must be set before getMonsterFileName can place a file in the
    // GD data folder.
    ServiceManager::getDocumentService()->initPath();
    auto monster = GameMonster::create();
    EXPECT_EQ(monster->getMonsterFileName(), std::nullopt);
    monster->monsterUrl = "http://cdn.example/monsters/m2001.zip";
    // The local name is the last component of monsterUrl, placed directly in the GD folder.
    const auto file = monster->getMonsterFileName();
    ASSERT_TRUE(file);
    EXPECT_EQ(std::filesystem::path(*file).filename(), "m2001.zip");
    EXPECT_EQ(std::filesystem::path(*file).parent_path().filename(), "GD");
    // A last component of "..", a trailing slash or a bare ".." gives no name, so the file cannot
    // land outside the GD folder.
    for (const char* url : {"http://cdn.example/..", "http://cdn.example/monsters/", ".."}) {
        monster->monsterUrl = url;
        EXPECT_EQ(monster->getMonsterFileName(), std::nullopt) << url;
    }
}

TEST_F(StaticRowsTest, TreasureMonsterLinesComeFromTheStringTable)
{
    const std::set<std::string> lines = {"You can't take my treasure!", "All this treasure will fetch a fine price.",
                                         "Yikes, run! Stop chasing me!"};
    // With the ready flag the line is fixed. Without it the line is one of three, so only
    // membership in the set is checked.
    EXPECT_EQ(GameFloor::getTMTitle(1, true), "Heh heh, nobody takes my treasure!");
    EXPECT_EQ(lines.count(GameFloor::getTMTitle(1, false)), 1u);
    // The Chinese table keeps the Chinese lines; what it lacks comes from the English one.
    platform::LocalizedStrings::shared().setLanguage("zh");
    EXPECT_EQ(GameFloor::getTMTitle(1, true), "嘿嘿，谁也别想抢走我的宝贝");
    EXPECT_EQ(GameBase::getLocalString("btnSureText"), "OK");
}

TEST_F(StaticRowsTest, TowerRows)
{
    // Monster 4 sits in both towers, and tower 2 holds it on a floor marked new. isNew counts
    // whether it is given as true or as 1.
    const auto list = TowerList::objectFromDictionary(
        {{"towers",
          {{{"towerId", 1}, {"floors", {{{"monsterId", 4}}, {{"monsterId", 5}, {"isNew", true}}}}},
           {{"towerId", 2}, {"towerImageIndex", 9}, {"floors", {{{"monsterId", 4}, {"isNew", 1}}, {{"monsterId", 6}, {"isNew", true}}}}}}}});
    // Monster 4 answers tower 2 even though tower 1 lists it first. A monster in no tower answers
    // -1.
    EXPECT_EQ(list->getMonsterTower(4), 2);
    EXPECT_EQ(list->getMonsterTower(5), 1);
    EXPECT_EQ(list->getMonsterTower(7), -1);
    EXPECT_EQ(list->towers[1]->getNewMonsterCount(), 2);
    // Tower 1 has no towerImageIndex and answers 1. Tower 2 answers its given 9.
    EXPECT_EQ(list->towers[0]->getImageIndex(), 1);
    EXPECT_EQ(list->towers[1]->getImageIndex(), 9);
    EXPECT_EQ(list->towers[0]->getLocalNameKey(), "GameTower1");
}

TEST_F(StaticRowsTest, EndlessTowerIsSavedInShortForm)
{
    Json floors = Json::array();
    floors.push_back({{"floorId", 100001}, {"monsterId", 4}, {"monsterLevel", 2}});
    floors.push_back({{"floorId", 100002}, {"monsterId", 5}});
    // towerType 2 marks the endless tower. The second floor has no monsterLevel, so its level
    // should come out as 0.
    const auto tower = GameTower::objectFromDictionary({{"towerId", 100000}, {"towerType", 2}, {"floors", floors}});
    // saveEndlessFloor copies each floor's monster id and level, in floor order, into the two
    // parallel vectors.
    tower->saveEndlessFloor();
    EXPECT_EQ(tower->fMonsters, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(tower->fMonsterLevels, (std::vector<int32_t>{2, 0}));
    // In short form toDictionary writes fMonsters instead of the full floor list.
    const Json saved = tower->toDictionary();
    EXPECT_FALSE(saved.contains("floors"));
    EXPECT_TRUE(saved.contains("fMonsters"));
    // With any other tower type, here 0, the full floor list is written again.
    tower->towerType = 0;
    EXPECT_TRUE(tower->toDictionary().contains("floors"));
}

} // namespace
