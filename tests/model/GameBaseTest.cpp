/*
 * Tests how GameBase objects are saved to and loaded from the standard key-value store. An object
 * saves under its save key and loads back by class name. A stored entry that cannot be read gives
 * no object, and one whose values had to be dropped or clamped gives a best-effort object; in both
 * cases the stored text is copied under a key starting with "Recovery.". Asynchronous saves go
 * through the GameSaveWriter shared instance, so tests call waitUntilIdle before checking the
 * store when queued writes must have landed.
 */
#include <gtest/gtest.h>

#include "BaseFunction/AppDataHelper.h"
#include "GameBaseTestModels.h"
#include "model/GameSaveWriter.h"
#include "platform/crypto/AesTextCipher.h"
#include "platform/foundation/KeyValueStore.h"
#include "support/BrinholdTest.h"

namespace {

class GameBaseTest : public BrinholdTest {
protected:
    platform::KeyValueStore& store() { return platform::KeyValueStore::standard(); }
    // Reads the entry stored under "SaveSample". The tests below expect null when that entry is
    // absent, empty or unreadable.
    std::shared_ptr<SaveSample> loaded() { return GameBase::genLocalObject<SaveSample>(); }
    // Lists the kept copies. rfind starting at position 0 only matches at the start, so a key
    // holding "Recovery." further in is not counted.
    std::vector<std::string> recoveryKeys()
    {
        std::vector<std::string> keys;
        for (const auto& key : store().allKeys()) {
            if (key.rfind("Recovery.", 0) == 0)
                keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(GameBaseTest, SavesUnderItsClassNameAndLoadsBack)
{
    // SaveSample sets objectKey to its class name in initWithDictionary, so a created one saves
    // under "SaveSample".
    auto sample = SaveSample::create();
    EXPECT_EQ(sample->objectKey, "SaveSample");
    sample->fill(7, 3);
    sample->name = "Ann";
    // The entry is absent before the first save and present as soon as the synchronous save
    // returns.
    EXPECT_FALSE(GameBase::checkLocalObject("SaveSample"));
    EXPECT_TRUE(sample->saveObject(false));
    EXPECT_TRUE(GameBase::checkLocalObject("SaveSample"));

    auto back = loaded();
    ASSERT_NE(back, nullptr);
    // Comparing the dictionaries checks that count, name and items all survive the round trip.
    EXPECT_EQ(back->toDictionary(), sample->toDictionary());
    EXPECT_EQ(back->objectKey, "SaveSample");
}

TEST_F(GameBaseTest, ObjectWithoutSaveKeyWritesNothing)
{
    // UnkeyedSample has no override that sets a key, so its objectKey stays empty and both save
    // modes refuse.
    auto unkeyed = UnkeyedSample::objectFromDictionary(Json{{"count", 3}});
    EXPECT_TRUE(unkeyed->objectKey.empty());
    EXPECT_FALSE(unkeyed->saveObject(false));
    EXPECT_FALSE(unkeyed->saveObject(true));
    // Waiting first makes sure that no queued write turns up after the check.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_FALSE(store().contains("UnkeyedSample"));
}

TEST_F(GameBaseTest, EmptyEntryOrNameCountsAsAbsent)
{
    // A stored empty string counts as no entry, and so does an empty name.
    store().setString("SaveSample", "");
    EXPECT_FALSE(GameBase::checkLocalObject("SaveSample"));
    EXPECT_FALSE(GameBase::checkLocalObject(""));
    EXPECT_EQ(GameBase::genLocalObject(""), nullptr);
    EXPECT_EQ(loaded(), nullptr);
}

TEST_F(GameBaseTest, BuildsFromJsonTextByClassName)
{
    // Builds the object by class name from JSON text. An unknown class, text that is not JSON, and
    // JSON that is not an object ("[1]" parses as an array) each give null.
    auto object = GameBase::genLocalObjectFromString("SaveSample", R"({"count":4,"items":[4]})");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->className(), "SaveSample");
    EXPECT_EQ(std::static_pointer_cast<SaveSample>(object)->count, 4);
    EXPECT_EQ(GameBase::genLocalObjectFromString("NoSuchClass", "{}"), nullptr);
    EXPECT_EQ(GameBase::genLocalObjectFromString("SaveSample", "not json"), nullptr);
    EXPECT_EQ(GameBase::genLocalObjectFromString("SaveSample", "[1]"), nullptr);
}

TEST_F(GameBaseTest, AsynchronousSaveWritesTheSnapshotOfTheCall)
{
    auto sample = SaveSample::create();
    sample->fill(1);
    // The asynchronous save takes its snapshot at the call, so count loads as 1.
    EXPECT_TRUE(sample->saveObject(true));
    sample->fill(2);  // changed after the call: not part of that save
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_EQ(loaded()->count, 1);
}

TEST_F(GameBaseTest, SavesOfOneEntryFinishInOrder)
{
    auto sample = SaveSample::create();
    // All 200 queued saves of one entry finish in call order, so the last one, with count 200, is
    // the one that loads.
    for (int32_t i = 1; i <= 200; ++i) {
        sample->fill(i);
        sample->saveObject(true);
    }
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_EQ(loaded()->count, 200);

    // A synchronous save waits for the queued ones and is not overwritten by them.
    for (int32_t i = 201; i <= 300; ++i) {
        sample->fill(i);
        sample->saveObject(true);
    }
    sample->fill(1000);
    // The entry reads 1000 right after the call and again after the queue drains, so none of the
    // queued saves 201 to 300 lands after it.
    sample->saveObject(false);
    EXPECT_EQ(loaded()->count, 1000);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_EQ(loaded()->count, 1000);
}

TEST_F(GameBaseTest, SaveThatJsonCannotHoldKeepsTheEarlierEntry)
{
    auto sample = SaveSample::create();
    sample->fill(5);
    sample->saveObject(false);
    sample->name = std::string("\xff\xfe", 2);  // not UTF-8
    // No JSON can be made from the name, yet the save still reports true and the stored entry
    // keeps count 5.
    EXPECT_FALSE(sample->getObjectJsonString().has_value());
    EXPECT_TRUE(sample->saveObject(false));
    EXPECT_EQ(loaded()->count, 5);
}

TEST_F(GameBaseTest, UnreadableEntriesGiveNoObjectAndAreKeptAside)
{
    auto helper = AppDataHelper::shareInstance();
    const std::string key = helper->getGameKey();
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"not JSON", *platform::AesTextCipher::encrypt(key, "count=3")},
        {"not an object", *platform::AesTextCipher::encrypt(key, "[1,2]")},
        {"no password opens it", *platform::AesTextCipher::encrypt("another key", R"({"count":3})")},
        {"not cipher text", "%%%"},
    };
    for (const auto& c : cases) {
        // Clearing old copies first lets each case expect exactly one.
        store().removeWithPrefix("Recovery.");
        store().setString("SaveSample", c.stored);
        EXPECT_EQ(loaded(), nullptr) << c.what;
        EXPECT_EQ(loaded(), nullptr) << c.what;  // a second load keeps one copy
        auto kept = recoveryKeys();
        ASSERT_EQ(kept.size(), 1u) << c.what;
        // The copy holds the stored text unchanged, and its key is written to the log.
        EXPECT_EQ(store().stringForKey(kept[0]), c.stored) << c.what;
        EXPECT_TRUE(loggedContains(kept[0])) << c.what;
    }
}

TEST_F(GameBaseTest, AnEntryWhoseValuesLoadingDropsOrClampsIsKeptAsItWasBeforeTheNextSave)
{
    const std::string key = AppDataHelper::shareInstance()->getGameKey();
    const struct {
        const char* what;
        const char* json;
    } cases[] = {
        {"a text where a list belongs", R"({"count":3,"name":"Ann","items":"3,3,3"})"},
        {"a list where a number belongs", R"({"count":[3],"name":"Ann","items":[3]})"},
        {"a number past 32 bits", R"({"count":9999999999,"name":"Ann","items":[3]})"},
        {"a list element past 32 bits", R"({"count":3,"name":"Ann","items":[-9999999999]})"},
    };
    for (const auto& c : cases) {
        store().removeWithPrefix("Recovery.");
        // The text is encrypted with the game key, so only the values are at fault.
        const std::string stored = *platform::AesTextCipher::encrypt(key, c.json);
        store().setString("SaveSample", stored);
        auto sample = loaded();
        ASSERT_NE(sample, nullptr) << c.what;  // the game goes on with what could be read
        auto kept = recoveryKeys();
        ASSERT_EQ(kept.size(), 1u) << c.what;
        // The copy holds the original encrypted text and the log says values were dropped or
        // clamped.
        EXPECT_EQ(store().stringForKey(kept[0]), stored) << c.what;
        EXPECT_TRUE(loggedContains("dropped or clamped")) << c.what;
        sample->saveObject(false);
        EXPECT_EQ(store().stringForKey(kept[0]), stored) << c.what;  // the save leaves the copy alone
    }
    // A whole entry loads without a copy.
    store().removeWithPrefix("Recovery.");
    // Every value fits its member here, so nothing is dropped and no copy is made.
    store().setString("SaveSample", *platform::AesTextCipher::encrypt(key, R"({"count":3,"name":"Ann","items":[3]})"));
    ASSERT_NE(loaded(), nullptr);
    EXPECT_TRUE(recoveryKeys().empty());
}

TEST_F(GameBaseTest, PackageFilesAndLocalizedText)
{
    // A missing package file gives no value, and a missing localized key falls back to the key
    // itself.
    EXPECT_FALSE(GameBase::getStringFromFile("no-such-file").has_value());
    EXPECT_EQ(GameBase::getLocalString("noSuchStringKey"), "noSuchStringKey");
}

} // namespace
