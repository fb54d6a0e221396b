/*
 * Support for the dungeon tests. SetUp starts the loopback server and the server manager, then
 * installs the outside world content and a player battle world. TearDown undoes these steps in
 * reverse order and also clears the loader's endless box adder. serveDungeon builds a
 * configuration with configFor and serves it, encrypted when asked, together with a one-image
 * archive built through serveZip. It answers the list entry whose URLs point back at those files.
 * download starts the loader and runs the main loop through waitFor until the final report has
 * come and both file states have settled.
 */
#include "DungeonTestSupport.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/player/PlayerBattleWorld.h"
#include "model/static/GameInfo.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/WorldContent.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "support/MainLoopWait.h"

void DungeonTest::SetUp()
{
    // The base setup runs first, so the server and the singletons start in a fresh world.
    BrinholdTest::SetUp();
    // ASSERT in a void function only returns from SetUp, so the remaining setup is skipped when
    // the server cannot start.
    ASSERT_TRUE(server.start());
    ServiceManager::shareInstance()->startServerManager();
    GameInfo::shareInstance()->setOutsideContent(WorldContent::outsideContent());
    BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
}

void DungeonTest::TearDown()
{
    // The shared battle world and the loader's box adder are static, so they are cleared here to
    // keep the next test from inheriting them.
    BattleWorld::setShared(nullptr);
    DungeonLoader::setEndlessBoxAdder({});
    server.stop();
    BrinholdTest::TearDown();
}

std::filesystem::path DungeonTest::gdFolder() const
{
    return ServiceManager::getDocumentService()->getDbPath();
}

Json DungeonTest::configFor(int32_t dungeonId)
{
    // Floor ids are the tower id * 10 + index. For dungeon 7 the tower is 9007 and the floors are
    // 90071 to 90073. Stats scale with the index, so floor 3 has attack 24, hp 180 and exp 30.
    const int32_t towerId = towerOf(dungeonId);
    Json floors = Json::array();
    for (int32_t index = 1; index <= 3; ++index)
        floors.push_back({{"floorId", towerId * 10 + index},
                          {"towerId", towerId},
                          {"floorIndex", index},
                          {"floorAttack", 8 * index},
                          {"floorHp", 60 * index},
                          {"floorExp", 10 * index},
                          {"monsterId", index},
                          {"monsterLevel", 0}});
    // Only the last (boss) floor carries a reward: type 2, value 4, rate 1.0.
    floors.back()["rewards"] = Json::array({{{"rewardType", 2}, {"rewardValue", 4}, {"rewardRate", 1.0}}});
    const Json tower = {{"towerId", towerId}, {"towerType", 1}, {"floorNum", 3}, {"floors", floors}};
    // The monster gets this same level entry three times.
    const Json level = {{"attack", 90}, {"hp", 400}, {"upTime", 5}, {"skills", Json::array()}};
    const Json monster = {{"monsterId", 3101},   {"monsterStr", "Gloomfang"}, {"monsterUrl", "m3101.zip"},
                          {"rarity", 3},         {"attackType", 1},           {"hitRate", 0.9},
                          {"levels", Json::array({level, level, level})}};
    const Json offer = {{"monsterId", 2}, {"monsterLevel", 1}, {"star", 1}, {"source", 2}};
    return {{"towers", Json::array({tower})}, {"monsters", Json::array({monster})}, {"vsmonsters", Json::array({offer})}};
}

Json DungeonTest::serveDungeon(int32_t dungeonId, bool encrypted, int32_t reqLv)
{
    const std::string id = std::to_string(dungeonId);
    const std::string text = configFor(dungeonId).dump();
    // When `encrypted` is set, the served body is the encrypted text, and the entry's is_encrypt
    // flag below is set to match.
    server.serveFile("/GD/d" + id + ".cfg", encrypted ? *AppDataHelper::getEncryptString(text) : text);
    // The image content differs per id, so each dungeon's archive can be told apart.
    serveZip("d" + id + ".zip", brinhold_test::ZipBuilder().add("dungeon" + id + "/tower.png", "png-bytes-" + id));
    const Json names = {{"DungeonName_en", "Crypt " + id}, {"DungeonDesc_en", "Deep below"}};
    // Both URLs point to the files just served, and monster_id 3101 matches the monster the
    // configuration adds.
    return {{"dungeon_id", dungeonId},       {"is_time_limit", 0},         {"dungeon_name", "crypt" + id},
            {"dungeon_url", fileUrl("d" + id + ".cfg")}, {"data_url", fileUrl("d" + id + ".zip")},
            {"req_version", "1.0"},          {"req_lv", reqLv},            {"dungeon_lan", names.dump()},
            {"is_open", 1},                  {"monster_id", 3101},         {"req_tower", 1},
            {"is_encrypt", encrypted ? 1 : 0}};
}

void DungeonTest::serveZip(const std::string& name, const brinhold_test::ZipBuilder& zip)
{
    // The archive is written into the data folder first, and its bytes are then served as the
    // file's body.
    const auto built = dataDir / ("built-" + name);
    ASSERT_TRUE(zip.write(built));
    server.serveFile("/GD/" + name, readFile(built));
}

std::string DungeonTest::readFile(const std::filesystem::path& path)
{
    // Binary mode keeps archive bytes unchanged. A file that cannot be read yields an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void DungeonTest::waitFor(const std::function<bool()>& done) { ASSERT_TRUE(brinhold_test::runMainLoopUntil(done)); }

bool DungeonTest::download(const std::shared_ptr<DungeonItem>& item, bool force)
{
    // The outcome lives in a shared optional captured by value, so the callback can safely run
    // after this frame has returned.
    auto ended = std::make_shared<std::optional<bool>>();
    DungeonLoader::loadDungeonItemFile(item, force, [ended](const std::shared_ptr<DungeonItem>&, bool ok, bool inProgress, float) {
        // Only end reports are recorded. A later end report overwrites an earlier one.
        if (!inProgress)
            *ended = ok;
    });
    // Both files settled: the last end report has been made.
    waitFor([&] { return ended->has_value() && item->isLoaded != DungeonItem::fileNone
                         && item->isDataLoaded != DungeonItem::fileNone; });
    // Answers false if no end report arrived before the wait gave up.
    return ended->value_or(false);
}
