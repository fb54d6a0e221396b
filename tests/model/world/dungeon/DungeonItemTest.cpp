/*
 * Tests DungeonItem and VsItem on their own. It checks how a download address maps to a local file
 * name, and how a configuration file is read plain or encrypted into a DungeonTower. It also
 * covers how the dungeon's name and description come from its language JSON, and how a lent
 * monster becomes a cached SlotInfo. Configuration files are written straight into the per-dungeon
 * folder under gdFolder(), so getDungeonTower is exercised without any download.
 */
#include "DungeonTestSupport.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/monster/SlotInfo.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/DungeonTower.h"
#include "model/world/dungeon/VsItem.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/LocalizedStrings.h"

namespace fs = std::filesystem;

class DungeonItemTest : public DungeonTest {
protected:
    // Writes content to gdFolder()/12/d12.cfg, the file getDungeonTower reads for dungeon 12 with
    // this URL. The folder is named by the dungeon id and the file by the URL's last component.
    // isEncrypt tells the reader whether to decrypt first.
    std::shared_ptr<DungeonItem> itemWithConfig(const std::string& content, int32_t isEncrypt)
    {
        fs::create_directories(gdFolder() / "12");
        EXPECT_TRUE(platform::Files::writeAtomically(gdFolder() / "12" / "d12.cfg", content));
        auto item = DungeonItem::create();
        item->dungeonId = 12;
        item->dungeonUrl = "http://host/GD/d12.cfg";
        item->isEncrypt = isEncrypt;
        return item;
    }
};

TEST_F(DungeonItemTest, ALocalNameIsOnePlainComponentInsideTheDataFolder)
{
    // getLocalFileName keeps only the URL's last component, placed directly in the data folder
    // with no dungeon-id subfolder.
    const std::string inFolder = (gdFolder() / "d12.cfg").string();
    struct Case {
        std::string url;
        std::optional<std::string> local;
    };
    // A full URL and a bare name give the same file. An empty URL, a trailing slash, "." or "..",
    // and a component containing backslashes give nothing, so no name can leave the folder.
    const std::vector<Case> cases = {
        {"http://host/GD/d12.cfg", inFolder},
        {"d12.cfg", inFolder},
        {"", std::nullopt},
        {"http://host/GD/", std::nullopt},
        {"http://host/GD/..", std::nullopt},
        {"http://host/GD/.", std::nullopt},
        {"http://host/GD/..\\..\\secret", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DungeonItem::getLocalFileName(c.url), c.local) << c.url;
}

TEST_F(DungeonItemTest, AConfigurationIsReadPlainOrEncrypted)
{
    // configFor(12) is the support helper's configuration. It yields one monster, 3101, and one
    // versus monster with source 2.
    const std::string plain = configFor(12).dump();
    const auto tower = itemWithConfig(plain, 0)->getDungeonTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->getGameTower(), nullptr);
    EXPECT_EQ(tower->getGameTower()->towerId, towerOf(12));
    ASSERT_EQ(tower->monsters.size(), 1u);
    EXPECT_EQ(tower->monsters[0]->monsterId, 3101);
    ASSERT_EQ(tower->vsmonsters.size(), 1u);
    EXPECT_EQ(tower->vsmonsters[0]->source, 2);

    // The same text passed through AppDataHelper::getEncryptString reads back when isEncrypt is 1.
    EXPECT_NE(itemWithConfig(*AppDataHelper::getEncryptString(plain), 1)->getDungeonTower(), nullptr);
    // Encrypted text that does not decrypt gives nothing, not an empty tower.
    EXPECT_EQ(itemWithConfig("bm90IGEgY2lwaGVyIHRleHQ=", 1)->getDungeonTower(), nullptr);
    // An empty file and JSON that is not an object both give nullptr rather than an empty tower.
    EXPECT_EQ(itemWithConfig("", 0)->getDungeonTower(), nullptr);
    EXPECT_EQ(itemWithConfig("[1, 2]", 0)->getDungeonTower(), nullptr);
    fs::remove(gdFolder() / "12" / "d12.cfg");
    // After the file is removed, reading fails with nullptr instead of throwing.
    auto missing = DungeonItem::create();
    missing->dungeonId = 12;
    missing->dungeonUrl = "d12.cfg";
    EXPECT_EQ(missing->getDungeonTower(), nullptr);
}

TEST_F(DungeonItemTest, NamesComeFromTheLanguageTextWithoutFallback)
{
    auto item = DungeonItem::create();
    // dungeontName is set to show that it is never used in place of missing language text.
    item->dungeontName = "server name";
    item->language = Json{{"DungeonName_en", "Sunken Crypt"}, {"DungeonDesc_en", "Cold halls"},
                          {"DungeonName_zh-Hans", "crypt-hans"}}
                         .dump();
    EXPECT_EQ(item->getDungeonName(), "Sunken Crypt");
    EXPECT_EQ(item->getDungeonDesc(), "Cold halls");
    // The language JSON has a "zh-Hans" entry but no "zh-Hant" entry. Lookup needs the exact
    // language tag and does not fall back to English or the server name.
    platform::LocalizedStrings::shared().setLanguage("zh-Hant");
    EXPECT_EQ(item->getDungeonName(), std::nullopt);
    // Text that does not parse as JSON also gives no name.
    item->language = "not json";
    EXPECT_EQ(item->getDungeonName(), std::nullopt);
}

TEST_F(DungeonItemTest, ALentMonsterBuildsItsSlotOnceWithItsRunesAndGrade)
{
    // rune1 is 0 and rune2 is 5, so only one rune should reach the slot.
    auto item = VsItem::create();
    item->monsterId = 2;
    item->monsterLevel = 1;
    item->rune1 = 0;
    item->rune2 = 5;
    item->grade = 2;
    item->vsIndex = 1;
    item->fromUserId = 7;
    // The first call builds the slot. It drops the zero rune, applies the grade and vsIndex, marks
    // the slot selected and able to double, and starts it at full HP.
    const auto slot = item->loadSlotInfo();
    ASSERT_EQ(slot->runes.size(), 1u);
    EXPECT_EQ(slot->runes[0]->runeId, 5);
    EXPECT_EQ(slot->getGrade(), 2);
    EXPECT_EQ(slot->vsIndex, 1);
    EXPECT_TRUE(slot->isSelected);
    EXPECT_TRUE(slot->isCanDungeonDouble);
    EXPECT_GT(slot->getHp(), 0);
    EXPECT_EQ(slot->getBattleCurrentHp(), slot->getHp());

    // Changing the item after the first call has no effect. loadSlotInfo returns the same cached
    // slot, still for monster 2.
    item->monsterId = 3;
    EXPECT_EQ(item->loadSlotInfo(), slot);
    EXPECT_EQ(slot->monsterId, 2);

    // A battle's damage is undone for the next floor.
    slot->setCurrentHp(1);
    // resetDungeonSlot brings the cached slot's battle HP back to its full HP.
    item->resetDungeonSlot();
    EXPECT_EQ(slot->getBattleCurrentHp(), slot->getHp());
}
