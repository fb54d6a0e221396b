/*
 * Tests DataBaseService, which keeps cached replies and state marks in a SQLite game database
 * under the documents folder. The fixture starts ServiceManager and takes its DataBaseService.
 * Tests that need storage call createDbController first, because before that every read answers
 * empty and writes have no effect. The city test writes province and city tables straight into the
 * same file with sqlite3, then checks the grouped list that setCityInfo saves through
 * DocumentService.
 */
#include "BaseFunction/DataBaseService.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "BaseFunction/provinceList.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>

namespace {

class DataBaseServiceTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        ServiceManager::shareInstance()->startServerManager();
        db = ServiceManager::getDataBaseService();
    }
    std::shared_ptr<DataBaseService> db;
};

TEST_F(DataBaseServiceTest, UnopenedDatabaseYieldsNothing)
{
    // Before createDbController: reads give nullopt or empty, saveState has no effect, and the
    // static table and cache checks answer false.
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(db->getDataByKey(1, ""), std::nullopt);
    EXPECT_TRUE(db->getDataArrayByKey(1, "").empty());
    db->saveState("1", "name");
    EXPECT_FALSE(db->checkExistState("1", "name"));
    EXPECT_FALSE(DataBaseService::checkDataTable(1));
    EXPECT_FALSE(DataBaseService::checkIsCache(1));
}

TEST_F(DataBaseServiceTest, CachedRepliesAreStoredUnchangedAndReplacedByKeyAndName)
{
    ASSERT_TRUE(db->createDbController());
    // Opening creates Documents/GD/game.db under the test data folder and logs its open state.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Documents" / "GD" / "game.db"));
    EXPECT_TRUE(loggedContains("isopen:1"));

    // Text full of quotes and statement separators comes back byte for byte, and the table still
    // works afterwards.
    const std::string hostile = "it's'); DROP TABLE HttpData; --";
    db->saveDataByKey(7, "list", "http://a", hostile);
    EXPECT_EQ(db->getDataByKey(7, "list"), hostile);
    // A save with the same key and name replaces the earlier value whatever the URL. A different
    // name adds a second entry, and an empty name reads every entry for the key in save order.
    db->saveDataByKey(7, "list", "http://b", "second");
    db->saveDataByKey(7, "other", "http://c", "third");
    EXPECT_EQ(db->getDataByKey(7, "list"), "second");
    EXPECT_EQ(db->getDataArrayByKey(7, ""), (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(db->getDataByKey(8, ""), std::nullopt);
}

TEST_F(DataBaseServiceTest, StateMarksAreAddedOnce)
{
    ASSERT_TRUE(db->createDbController());
    // Quote characters in the key are matched as part of the key, so this key finds no mark, even
    // once marks exist.
    EXPECT_FALSE(db->checkExistState("5' OR '1'='1", ""));
    // Saving the same mark twice is allowed. An empty name matches any mark for the key.
    db->saveState("5", "a");
    db->saveState("5", "a");
    EXPECT_TRUE(db->checkExistState("5", "a"));
    EXPECT_TRUE(db->checkExistState("5", ""));
    EXPECT_FALSE(db->checkExistState("5", "b"));
    EXPECT_FALSE(db->checkExistState("5' OR '1'='1", ""));
}

TEST_F(DataBaseServiceTest, CityInfoGroupsCitiesUnderTheirProvincesAndStoresTheList)
{
    ASSERT_TRUE(db->createDbController());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(ServiceManager::getDocumentService()->getGameDbPath().c_str(), &raw), SQLITE_OK);
    // No province has id 9, so the city Nowhere appears under no province in the result.
    ASSERT_EQ(sqlite3_exec(raw,
        "CREATE TABLE province(id INTEGER, domain_name TEXT);"
        "CREATE TABLE city(id INTEGER, province TEXT, name TEXT);"
        "INSERT INTO province VALUES(1, 'North'), (2, 'South');"
        "INSERT INTO city VALUES(10, '2', 'Harbour'), (11, '1', 'Hill'), (12, '2', 'Bay'), (13, '9', 'Nowhere');",
        nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    // setCityInfo stores the list as the "province" string file. South's second city is Bay, with
    // cid 12 and its province text '2' read back as pid 2.
    db->setCityInfo();
    const auto text = ServiceManager::getDocumentService()->getStringFile("province");
    ASSERT_TRUE(text);
    const auto list = GameBase::genLocalObjectFromString<provinceList>(*text);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->provinces.size(), 2u);
    EXPECT_EQ(list->provinces[0]->name, "North");
    ASSERT_EQ(list->provinces[0]->citys.size(), 1u);
    EXPECT_EQ(list->provinces[0]->citys[0]->name, "Hill");
    ASSERT_EQ(list->provinces[1]->citys.size(), 2u);
    EXPECT_EQ(list->provinces[1]->citys[1]->cid, 12);
    EXPECT_EQ(list->provinces[1]->citys[1]->pid, 2);
    EXPECT_EQ(provinceList::create()->objectKey, "province");
}

TEST_F(DataBaseServiceTest, TextHelpers)
{
    // A null C string maps to nullopt, and nullopt maps back to empty text.
    EXPECT_EQ(DataBaseService::getStringFromChar(nullptr), std::nullopt);
    EXPECT_EQ(DataBaseService::getStringFromChar("abc"), "abc");
    EXPECT_EQ(DataBaseService::getDbString(std::nullopt), "");
    EXPECT_EQ(DataBaseService::getDbString(std::string("x")), "x");
}

} // namespace
