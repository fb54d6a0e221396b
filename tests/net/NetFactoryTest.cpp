/*
 * Checks where NetFactory puts downloads. getdownDir names each file by the MD5 of its URL plus
 * the given extension, inside Caches/DownFiles under the data directory, and creates that folder,
 * which deleteDir later removes.
 */
#include "net/NetFactory.h"

#include <filesystem>

#include "BaseFunction/PubFunction.h"
#include "platform/foundation/Paths.h"
#include "support/BrinholdTest.h"

namespace fs = std::filesystem;

namespace {

class NetFactoryTest : public BrinholdTest {};

TEST_F(NetFactoryTest, ADownloadPathIsStableInsideItsFolderUntilTheFolderIsDeleted)
{
    const std::string path = NetFactory::getdownDir("http://h/a.zip", "zip");
    EXPECT_EQ(path, NetFactory::getdownDir("http://h/a.zip", "zip"));
    const fs::path folder = platform::Paths::dataDir() / "Caches" / "DownFiles";
    EXPECT_EQ(fs::path(path), folder / (PubFunction::md5String("http://h/a.zip") + ".zip"));
    EXPECT_TRUE(fs::is_directory(folder));
    // An extension from outside never leaves the folder.
    EXPECT_EQ(fs::path(NetFactory::getdownDir("x", "/../zip")).parent_path(), folder);

    NetFactory factory;
    // A computed path is no file until something is written there, while the folder itself counts
    // as existing.
    EXPECT_FALSE(factory.isFileExist(path));
    EXPECT_TRUE(factory.isFileExist(folder.string()));
    EXPECT_EQ(factory.getpathWithType(1), std::nullopt);
    NetFactory::deleteDir();
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
