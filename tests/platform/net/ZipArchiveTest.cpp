/*
 * Tests unpacking ZIP archives, built on the fly with ZipBuilder, into a folder in the per-test
 * data directory. Good archives replace older files and create folders. Archives with names that
 * leave the folder, link or device entries, too many entries or bytes, or unreadable data fail and
 * leave the folder as it was. The entry-name check is also tested on its own.
 */
#include "platform/net/ZipArchive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/BrinholdTest.h"
#include "support/ZipBuilder.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Paths.h"

using brinhold_test::ZipBuilder;
using platform::ZipArchive;
namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path) { return platform::Files::read(path).value_or(""); }

class ZipArchiveTest : public BrinholdTest {
protected:
    fs::path archive() const { return platform::Paths::dataDir() / "in.zip"; }
    fs::path target() const { return platform::Paths::dataDir() / "GD"; }
};

TEST_F(ZipArchiveTest, UnpacksFilesAndFoldersReplacingOlderFiles) {
    fs::create_directories(target());
    std::ofstream(target() / "a.json") << "old";
    // An "img/" entry with an empty body is a folder entry.
    ASSERT_TRUE(ZipBuilder().add("a.json", "{\"new\":1}").add("img/", "").add("img/b.png", "PNG").write(archive()));

    ASSERT_TRUE(ZipArchive::unpack(archive(), target()));

    EXPECT_EQ(fileText(target() / "a.json"), "{\"new\":1}");
    EXPECT_EQ(fileText(target() / "img" / "b.png"), "PNG");
    // No ".unpacking" entry is left in the target after a successful unpack.
    EXPECT_FALSE(fs::exists(target() / ".unpacking"));
}

TEST_F(ZipArchiveTest, RefusesHostileArchivesAndLeavesTheFolderAsItWas) {
    struct Case {
        const char* what;
        ZipBuilder zip;
    };
    Case cases[] = {
        {"parent folder", ZipBuilder().add("ok.txt", "x").add("../escape.txt", "x")},
        {"nested parent", ZipBuilder().add("img/../../escape.txt", "x")},
        {"absolute", ZipBuilder().add("/tmp/escape.txt", "x")},
        {"backslash", ZipBuilder().add("..\\escape.txt", "x")},
        {"symbolic link", ZipBuilder().add("ok.txt", "x").add("link", "/etc/passwd", 0120777)},
        {"device", ZipBuilder().add("dev", "", 0020666)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a folder holding only ok.txt with "keep", so any partial write
        // would show.
        fs::remove_all(target());
        fs::create_directories(target());
        std::ofstream(target() / "ok.txt") << "keep";
        ASSERT_TRUE(c.zip.write(archive()));

        EXPECT_FALSE(ZipArchive::unpack(archive(), target()));

        // Even when a good ok.txt comes before the bad entry, nothing is written: the archive is
        // refused as a whole.
        EXPECT_EQ(fileText(target() / "ok.txt"), "keep");
        EXPECT_FALSE(fs::exists(target() / "link"));
        // An escaping name would land in the data directory, the parent of the target.
        EXPECT_FALSE(fs::exists(target().parent_path() / "escape.txt"));
    }
}

TEST_F(ZipArchiveTest, UnixArchiveWithPlainFilesIsAccepted) {
    ASSERT_TRUE(ZipBuilder().add("a.txt", "abc", 0100644).write(archive()));
    EXPECT_TRUE(ZipArchive::unpack(archive(), target()));
    EXPECT_EQ(fileText(target() / "a.txt"), "abc");
}

TEST_F(ZipArchiveTest, SizeAndEntryCountAreBounded) {
    ASSERT_TRUE(ZipBuilder().add("big.bin", std::string(4096, 'z')).write(archive()));
    // The byte bound is inclusive: 4096 bytes fail at 4095 and pass at 4096.
    EXPECT_FALSE(ZipArchive::unpack(archive(), target(), {.maxTotalBytes = 4095}));
    EXPECT_FALSE(fs::exists(target() / "big.bin"));
    EXPECT_TRUE(ZipArchive::unpack(archive(), target(), {.maxTotalBytes = 4096}));

    ASSERT_TRUE(ZipBuilder().add("a", "1").add("b", "2").write(archive()));
    // Two entries exceed a bound of one entry.
    EXPECT_FALSE(ZipArchive::unpack(archive(), target(), {.maxEntries = 1}));
}

TEST_F(ZipArchiveTest, UnreadableArchiveFails) {
    std::ofstream(archive()) << "not a zip";
    EXPECT_FALSE(ZipArchive::unpack(archive(), target()));
    // A missing archive fails just like one that is not a ZIP.
    EXPECT_FALSE(ZipArchive::unpack(platform::Paths::dataDir() / "missing.zip", target()));
}

TEST(ZipEntryName, OnlyPlainRelativeNamesAreSafe) {
    for (const char* good : {"a", "a/b.png", "img/", "a.b/c"}) EXPECT_TRUE(ZipArchive::isSafeEntryName(good)) << good;
    // Refused names are empty, absolute, drive-lettered or backslashed, or have an empty, "." or
    // ".." segment; a trailing slash and dots inside a name are allowed.
    for (const char* bad : {"", "/a", "a//b", "./a", "a/./b", "..", "a/..", "a/../b", "c:/x", "a\\b"})
        EXPECT_FALSE(ZipArchive::isSafeEntryName(bad)) << bad;
}

}  // namespace
