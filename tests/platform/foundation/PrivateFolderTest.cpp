/*
 * Checks that the game's data folder and everything in it end up with PrivateFolder's folder and
 * file permissions. The fixture sets the common 022 umask, so files would be created 644 and
 * folders 755 unless the platform code narrows them, and it restores the old mask afterwards.
 * Tests cover a fresh data folder filled through KeyValueStore, DeviceIdentifier and Files,
 * tightening a folder that already exists without touching a symlink's target, and reopening an
 * existing store.
 */
#include "platform/foundation/PrivateFolder.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Paths.h"
#include "platform/services/DeviceIdentifier.h"
#include "support/BrinholdTest.h"

#include <sys/stat.h>

using platform::PrivateFolder;
namespace fs = std::filesystem;

namespace {

class PrivateFolderTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // umask is process-wide, so the previous mask is kept for TearDown to restore.
        previousMask = ::umask(022);  // the usual desktop umask: files 644, folders 755
    }
    void TearDown() override
    {
        ::umask(previousMask);
        BrinholdTest::TearDown();
    }

    // Every folder and file below `dir` (and `dir` itself) that is not private, with its permissions.
    static std::vector<std::string> notPrivate(const fs::path& dir)
    {
        std::vector<std::string> found;
        auto check = [&](const fs::path& path) {
            // symlink_status does not follow links, and symlinks are skipped, so a link's target
            // is never judged.
            const auto status = fs::symlink_status(path);
            const auto wanted = fs::is_directory(status) ? PrivateFolder::kFolder : PrivateFolder::kFile;
            if (!fs::is_symlink(status) && status.permissions() != wanted)
                found.push_back(path.filename().string() + " " + std::to_string(int(status.permissions())));
        };
        check(dir);
        for (const auto& entry : fs::recursive_directory_iterator(dir)) check(entry.path());
        return found;
    }

    mode_t previousMask = 0;
};

TEST_F(PrivateFolderTest, ANewDataFolderAndEveryFileInItArePrivateUnderTheUsualUmask)
{
    const fs::path dir = dataDir / "home" / "brinhold";
    // The data folder is two levels below the test folder, so its parents are created on the way.
    platform::Paths::setDataDir(dir);
    auto store = platform::KeyValueStore::open(platform::Paths::dataDir() / "store.sqlite");
    ASSERT_TRUE(store);
    store->setString("GameData", "saved");  // the write-ahead log and its index appear
    // Only the folders and files the call leaves behind matter here; its result is not used.
    platform::DeviceIdentifier::identifier();
    platform::Files::writeAtomically(platform::Paths::documentsDir() / "dungeon.db", "rows");

    EXPECT_TRUE(fs::exists(dir / "store.sqlite-wal"));
    EXPECT_TRUE(fs::exists(dir / "store.sqlite-shm"));
    EXPECT_EQ(notPrivate(dir), std::vector<std::string>{});
    // The folders above the data folder are the player's own, not the game's.
    EXPECT_EQ(fs::status(dataDir / "home").permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST_F(PrivateFolderTest, AnExistingDataFolderIsTightenedWithoutFollowingLinks)
{
    const fs::path dir = dataDir / "old";
    fs::create_directories(dir / "Documents");
    platform::Files::writeAtomically(dir / "Documents" / "dungeon.db", "rows");
    fs::permissions(dir / "Documents" / "dungeon.db", fs::perms(0644));
    fs::permissions(dir / "Documents", fs::perms(0755));
    fs::permissions(dir, fs::perms(0755));
    platform::Files::writeAtomically(dataDir / "outside.txt", "not the game's");
    fs::permissions(dataDir / "outside.txt", fs::perms(0644));
    // A link inside the game folder points at a file outside it, to show tightening leaves the
    // target alone.
    fs::create_symlink(dataDir / "outside.txt", dir / "link");
    auto store = platform::KeyValueStore::open(dir / "store.sqlite");
    store->setString("GameData", "saved");
    // Closing the store first lets the wal and shm files be loosened; they may be gone after
    // closing, hence the existence check.
    store.reset();
    for (const char* file : {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"})
        if (fs::exists(dir / file)) fs::permissions(dir / file, fs::perms(0644));

    PrivateFolder::tighten(dir);
    EXPECT_EQ(notPrivate(dir), std::vector<std::string>{});
    // The outside file keeps 644, so tighten did not follow the link.
    EXPECT_EQ(fs::status(dataDir / "outside.txt").permissions(), fs::perms(0644));
}

TEST_F(PrivateFolderTest, OpeningAnExistingStoreTightensItAndItsLog)
{
    auto store = platform::KeyValueStore::open(dataDir / "store.sqlite");
    store->setString("GameData", "saved");
    for (const char* file : {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"})
        fs::permissions(dataDir / file, fs::perms(0644));
    // Opening the store a second time is what must bring all three files back to the private file
    // mode.
    auto again = platform::KeyValueStore::open(dataDir / "store.sqlite");
    for (const char* file : {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"})
        EXPECT_EQ(fs::status(dataDir / file).permissions(), PrivateFolder::kFile) << file;
}

}  // namespace
