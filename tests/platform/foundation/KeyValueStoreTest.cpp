/*
 * Tests KeyValueStore, a SQLite-backed store of typed values under string keys. It uses the
 * standard instance in the fixture's data folder and stores opened on their own paths. Values keep
 * their bytes and type, typed reads convert only obvious meanings, and failures return false or
 * empty values. The crash tests fork a writer, kill it in the middle of a burst, and check that
 * every entry, and every group written by one setStrings call, is whole. A Hold keeps one thread's
 * writes in memory, where only that thread sees them. They stay there until setStrings saves them
 * through takeHeldWrites or the hold ends.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/SharedInstance.h"

#include <functional>
#include <optional>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::KeyValueStore;

namespace {
class KeyValueStoreTest : public BrinholdTest {
protected:
    static KeyValueStore& store() { return KeyValueStore::standard(); }
};

TEST_F(KeyValueStoreTest, StandardStoreLivesInTheDataFolder)
{
    EXPECT_TRUE(store().isOpen());
    EXPECT_EQ(store().path(), dataDir / "store.sqlite");
}

TEST_F(KeyValueStoreTest, TypedValuesRoundTripUnchanged)
{
    // The 30 bytes include a NUL, a 0xff byte and SQL text, and the value must come back byte for
    // byte.
    std::string binary("a\0b\xff'; DROP TABLE entries; --", 30);
    Json dictionary = Json::parse(R"({"z":1,"a":[1,2.5,"x"],"nested":{"b":true}})");
    ASSERT_TRUE(store().setString("text", binary));
    ASSERT_TRUE(store().setInteger("big", INT64_MIN));
    ASSERT_TRUE(store().setDouble("rate", 0.1));
    ASSERT_TRUE(store().setBool("flag", true));
    ASSERT_TRUE(store().setJson("dictionary", dictionary));

    EXPECT_EQ(store().stringForKey("text"), binary);
    EXPECT_EQ(store().integerForKey("big"), INT64_MIN);
    EXPECT_EQ(store().doubleForKey("rate"), 0.1);
    EXPECT_EQ(store().boolForKey("flag"), true);
    EXPECT_EQ(store().jsonForKey("dictionary")->dump(), dictionary.dump());  // key order kept
    EXPECT_FALSE(store().stringForKey("missing"));
    EXPECT_FALSE(store().integerForKey("missing"));
}

TEST_F(KeyValueStoreTest, TypedReadsConvertOnlyPlainMeanings)
{
    store().setString("number", "42");
    store().setString("word", "forty");
    // This number exceeds int64, so integerForKey refuses it rather than clamping. A stored 1e300
    // likewise has no integer value.
    store().setString("overflow", "99999999999999999999");
    store().setString("yes", "YES");
    store().setInteger("one", 1);
    store().setDouble("huge", 1e300);

    EXPECT_EQ(store().integerForKey("number"), 42);
    EXPECT_FALSE(store().integerForKey("word"));
    EXPECT_FALSE(store().integerForKey("overflow"));
    EXPECT_FALSE(store().integerForKey("huge"));
    // "YES" reads as true. Integer 1 reads as true and as 1.0 but not as a string, and jsonForKey
    // gives back the number itself.
    EXPECT_EQ(store().boolForKey("yes"), true);
    EXPECT_EQ(store().boolForKey("one"), true);
    EXPECT_EQ(store().doubleForKey("one"), 1.0);
    EXPECT_FALSE(store().stringForKey("one"));
    EXPECT_EQ(store().jsonForKey("one"), Json(1));
}

TEST_F(KeyValueStoreTest, OverwriteRemoveAndEnumerate)
{
    store().setInteger("save_b", 1);
    store().setString("save_b", "now text");
    store().setInteger("save_a", 2);
    store().setInteger("other", 3);
    store().setInteger("save%", 4);  // prefix matching is literal, not a pattern

    EXPECT_EQ(store().stringForKey("save_b"), "now text");
    // Keys come back in sorted order, and save_b is listed once with its newer text value.
    EXPECT_EQ(store().allKeys(), (std::vector<std::string>{"other", "save%", "save_a", "save_b"}));

    EXPECT_TRUE(store().remove("other"));
    EXPECT_FALSE(store().contains("other"));
    // Only save_a and save_b match "save_", because the underscore is matched literally and
    // "save%" stays.
    EXPECT_TRUE(store().removeWithPrefix("save_"));
    EXPECT_EQ(store().allKeys(), std::vector<std::string>{"save%"});
}

TEST_F(KeyValueStoreTest, ConcurrentWritersFromThreadsAllLand)
{
    constexpr int threads = 4;
    constexpr int writesEach = 25;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; i < writesEach; ++i)
                store().setInteger("t" + std::to_string(t) + "_" + std::to_string(i), i);
        });
    for (auto& writer : writers)
        writer.join();
    // 4 threads times 25 writes gives 100 distinct keys. "t3_24" is the last write of the last
    // thread.
    EXPECT_EQ(store().allKeys().size(), size_t(threads * writesEach));
    EXPECT_EQ(store().integerForKey("t3_24"), 24);
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopening)
{
    store().setJson("player", Json{{"level", 12}});
    // resetAll drops the shared instances. Once the data folder is set again, standard() opens the
    // file anew.
    platform::SharedInstances::resetAll();
    platform::Paths::setDataDir(dataDir);

    EXPECT_EQ(KeyValueStore::standard().jsonForKey("player"), (Json{{"level", 12}}));
    auto second = KeyValueStore::open(dataDir / "store.sqlite");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->jsonForKey("player"), (Json{{"level", 12}}));
}

TEST_F(KeyValueStoreTest, StoreThatCannotBeOpenedFailsEveryCallSoftly)
{
    // open fails in a missing folder. A store built directly on that path answers every call with
    // failure instead.
    EXPECT_FALSE(KeyValueStore::open(dataDir / "no-such-folder" / "x.sqlite"));
    KeyValueStore broken(dataDir / "no-such-folder" / "x.sqlite");
    EXPECT_FALSE(broken.setInteger("k", 1));
    EXPECT_FALSE(broken.integerForKey("k"));
    EXPECT_TRUE(broken.allKeys().empty());
}

// Runs `write` with n = 1, 2, ... in a child process on its own connection to the store, and kills
// it with SIGKILL some milliseconds after `write` reported that the store holds every entry once.
void killWriterInBurst(const std::filesystem::path& path, int writesBeforeStarted,
                       const std::function<void(KeyValueStore&, int)>& write)
{
    // The pipe tells the parent when the child has made writesBeforeStarted calls.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never returns. It writes until it is killed, or exits at once if the pipe cannot
    // be written.
    if (child == 0) {
        // A separate connection in the child: a database connection must not cross fork().
        KeyValueStore writer(path);
        for (int n = 1;; ++n) {
            write(writer, n);
            if (n == writesBeforeStarted && ::write(started[1], "x", 1) != 1)
                ::_exit(1);
        }
    }
    char signal;
    ASSERT_EQ(::read(started[0], &signal, 1), 1);  // every entry written once; the burst goes on
    // The wait lets the burst run on, so the kill falls at some unplanned point in a later write.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ::kill(child, SIGKILL);
    ::close(started[0]);
    ::close(started[1]);
    ::waitpid(child, nullptr, 0);
}

TEST_F(KeyValueStoreTest, KillingTheWriterAtAnyMomentLeavesEveryEntryWhole)
{
    auto path = dataDir / "burst.sqlite";
    // n % 5 cycles over five keys, and the payload letter follows n. An entry whose payload does
    // not match its own n would therefore show a partial write.
    killWriterInBurst(path, 5, [](KeyValueStore& writer, int n) {
        writer.setJson("entry" + std::to_string(n % 5), Json{{"n", n}, {"payload", std::string(4000, char('a' + n % 26))}});
    });

    KeyValueStore reader(path);
    auto keys = reader.allKeys();
    // All five keys exist, because each was written before the parent got the signal.
    EXPECT_EQ(keys.size(), 5u);
    for (const auto& key : keys) {
        auto entry = reader.jsonForKey(key);
        ASSERT_TRUE(entry) << key;
        int n = (*entry)["n"].get<int>();
        EXPECT_EQ((*entry)["payload"], std::string(4000, char('a' + n % 26))) << key;
    }
}

TEST_F(KeyValueStoreTest, EntriesWrittenTogetherAreAllFromOneWriteEvenWhenTheWriterIsKilled)
{
    auto path = dataDir / "together.sqlite";
    // Each call writes the same value, n followed by 4000 letters, to three keys. If they differ
    // after the kill, one setStrings call was only partly saved.
    killWriterInBurst(path, 1, [](KeyValueStore& writer, int n) {
        const std::string value = std::to_string(n) + std::string(4000, char('a' + n % 26));
        writer.setStrings({{"player", value}, {"dungeon", value}, {"endless", value}});
    });

    KeyValueStore reader(path);
    auto player = reader.stringForKey("player");
    ASSERT_TRUE(player);
    EXPECT_EQ(reader.stringForKey("dungeon"), player);
    EXPECT_EQ(reader.stringForKey("endless"), player);
}

TEST_F(KeyValueStoreTest, HeldWritesAreSeenByTheirThreadAndReachTheDiskWithTheSave)
{
    store().setInteger("count", 1);
    store().setBool("first", true);
    store().setString("SD_a", "x");
    store().setString("SD_b", "y");
    auto disk = KeyValueStore::open(dataDir / "store.sqlite");
    ASSERT_TRUE(disk);
    {
        // While the hold lasts, reads on this thread see the held writes, including the prefix
        // removal.
        KeyValueStore::Hold hold(store());
        store().setInteger("count", 2);
        store().setBool("first", false);
        store().setJson("flags", Json{{"fp0", false}});
        store().removeWithPrefix("SD_");
        store().setString("SD_b", "z");
        EXPECT_EQ(store().integerForKey("count"), 2);
        EXPECT_EQ(store().boolForKey("first"), false);
        EXPECT_FALSE(store().contains("SD_a"));
        EXPECT_EQ(store().stringForKey("SD_b"), "z");
        EXPECT_EQ(store().allKeys(), (std::vector<std::string>{"SD_b", "count", "first", "flags"}));
        // Nothing of it is on the disk, nor seen by another thread, before the save.
        EXPECT_EQ(disk->integerForKey("count"), 1);
        EXPECT_EQ(disk->stringForKey("SD_a"), "x");
        std::optional<int64_t> seenElsewhere;
        // A read from another thread goes to the disk and still sees 1.
        std::thread([&] { seenElsewhere = store().integerForKey("count"); }).join();
        EXPECT_EQ(seenElsewhere, 1);

        // The held writes are taken and saved in the same setStrings call as "player". Afterwards
        // the disk shows all of them.
        EXPECT_TRUE(store().setStrings({{"player", "saved"}}, store().takeHeldWrites()));
        EXPECT_EQ(disk->stringForKey("player"), "saved");
        EXPECT_EQ(disk->integerForKey("count"), 2);
        EXPECT_EQ(disk->boolForKey("first"), false);
        EXPECT_EQ(disk->jsonForKey("flags"), (Json{{"fp0", false}}));
        EXPECT_FALSE(disk->contains("SD_a"));
        EXPECT_EQ(disk->stringForKey("SD_b"), "z");
        // Later writes of the hold wait again.
        store().setInteger("count", 3);
        EXPECT_EQ(disk->integerForKey("count"), 2);
    }
    // What no save took is written when the hold ends.
    EXPECT_EQ(disk->integerForKey("count"), 3);
}

TEST_F(KeyValueStoreTest, AnotherThreadWritesStraightThroughWhileOneHolds)
{
    KeyValueStore::Hold hold(store());
    std::thread([&] {
        KeyValueStore::Hold theirs(store());  // holds nothing: this thread already holds
        store().setInteger("theirs", 7);
    }).join();
    auto disk = KeyValueStore::open(dataDir / "store.sqlite");
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->integerForKey("theirs"), 7);
    // The other thread's write went straight to disk, so this hold has nothing held.
    EXPECT_TRUE(store().takeHeldWrites().empty());
}

}  // namespace
