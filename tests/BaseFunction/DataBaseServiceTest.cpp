#include "BaseFunction/DataBaseService.h"
#include "BaseFunction/ServiceManager.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Documents" / "GD" / "game.db"));
    EXPECT_TRUE(loggedContains("isopen:1"));

    const std::string hostile = "it's'); DROP TABLE HttpData; --";
    db->saveDataByKey(7, "list", "http://a", hostile);
    EXPECT_EQ(db->getDataByKey(7, "list"), hostile);
    db->saveDataByKey(7, "list", "http://b", "second");
    db->saveDataByKey(7, "other", "http://c", "third");
    EXPECT_EQ(db->getDataByKey(7, "list"), "second");
    EXPECT_EQ(db->getDataArrayByKey(7, ""), (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(db->getDataByKey(8, ""), std::nullopt);
}

TEST_F(DataBaseServiceTest, StateMarksAreAddedOnce)
{
    ASSERT_TRUE(db->createDbController());
    EXPECT_FALSE(db->checkExistState("5' OR '1'='1", ""));
    db->saveState("5", "a");
    db->saveState("5", "a");
    EXPECT_TRUE(db->checkExistState("5", "a"));
    EXPECT_TRUE(db->checkExistState("5", ""));
    EXPECT_FALSE(db->checkExistState("5", "b"));
    EXPECT_FALSE(db->checkExistState("5' OR '1'='1", ""));
}

TEST_F(DataBaseServiceTest, TextHelpers)
{
    EXPECT_EQ(DataBaseService::getStringFromChar(nullptr), std::nullopt);
    EXPECT_EQ(DataBaseService::getStringFromChar("abc"), "abc");
    EXPECT_EQ(DataBaseService::getDbString(std::nullopt), "");
    EXPECT_EQ(DataBaseService::getDbString(std::string("x")), "x");
}

} // namespace
