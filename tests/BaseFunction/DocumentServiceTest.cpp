/*
 * Tests DocumentService, which lays out the app's folders under Documents in the test data folder
 * and reads and writes named text files there. Starting ServiceManager prepares the paths, but
 * only the GD database folder is created then; the Share tree stays a path. Names for string files
 * and cached images must be single file names: empty names, dot names, names with a slash and
 * absolute paths are refused.
 */
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DocumentServiceTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        ServiceManager::shareInstance()->startServerManager();
        documents = ServiceManager::getDocumentService();
    }
    // Root of every expected path in these tests.
    fs::path docs() const { return dataDir / "Documents"; }

    std::shared_ptr<DocumentService> documents;
};

TEST_F(DocumentServiceTest, PreparingThePathsCreatesTheDataFolderOnly)
{
    EXPECT_EQ(documents->docPath, docs().string());
    EXPECT_EQ(documents->getDbPath(), (docs() / "GD").string());
    EXPECT_EQ(documents->sharePath, (docs() / "Share").string());
    EXPECT_TRUE(fs::is_directory(docs() / "GD"));
    // Share is only named at start and does not exist on disk yet.
    EXPECT_FALSE(fs::exists(docs() / "Share"));
    EXPECT_EQ(documents->getGameDbPath(), (docs() / "GD" / "game.db").string());
    EXPECT_EQ(documents->getHtmlImagePath(), (docs() / "Share/AppData/DocHtml/HttpImages").string());
    EXPECT_EQ(documents->getHtmlPath(), (docs() / "Share/AppData/DocHtml").string());
}

TEST_F(DocumentServiceTest, StringFilesKeepTheLastTextAndRefuseOtherFolders)
{
    EXPECT_EQ(documents->getStringFile("province"), std::nullopt);
    EXPECT_TRUE(documents->saveStringFile("province", "first"));
    // A second save overwrites the first, and non-ASCII text reads back unchanged.
    EXPECT_TRUE(documents->saveStringFile("province", "zweite – second"));
    EXPECT_EQ(documents->getStringFile("province"), "zweite – second");

    // Each refused name fails to save and reads as nullopt, and nothing is written outside the
    // folder.
    for (const char* name : {"", ".", "..", "../escape", "GD/inner", "/tmp/abs"}) {
        EXPECT_FALSE(documents->saveStringFile(name, "x")) << name;
        EXPECT_EQ(documents->getStringFile(name), std::nullopt) << name;
    }
    EXPECT_FALSE(fs::exists(dataDir / "escape"));
}

TEST_F(DocumentServiceTest, ImageCacheLookupsAndTheJpegExtensionTest)
{
    EXPECT_FALSE(documents->checkHttpImage("lab_bg_blur"));
    // The image folder must be prepared before writing to httpImageFile, because the ofstream does
    // not create folders.
    documents->prepareHttpImageFolder();
    std::ofstream(*documents->httpImageFile("lab_bg_blur")) << "png";
    EXPECT_TRUE(documents->checkHttpImage("lab_bg_blur"));
    EXPECT_FALSE(documents->checkHttpImage("../lab_bg_blur"));
    EXPECT_EQ(documents->httpImageFile("a/b"), std::nullopt);

    // Only a final ".jpg" counts, in any letter case. ".jpeg" and a ".jpg" in the middle do not.
    for (const char* path : {"a.jpg", "a.JPG", "dir/b.Jpg"})
        EXPECT_TRUE(DocumentService::isJpegPath(path)) << path;
    for (const char* path : {"a.png", "a", "a.jpeg", "jpg", "a.jpg.png"})
        EXPECT_FALSE(DocumentService::isJpegPath(path)) << path;
}

TEST_F(DocumentServiceTest, CopyDirectoryKeepsExistingItems)
{
    const fs::path source = dataDir / "source";
    fs::create_directories(source / "sub");
    std::ofstream(source / "a.txt") << "new a";
    std::ofstream(source / "sub" / "b.txt") << "new b";
    const fs::path dest = dataDir / "deep" / "dest";
    DocumentService::createDirectory(dest.string());
    std::ofstream(dest / "a.txt") << "old a";

    // Files already in the target are kept (a.txt stays "old a"), while missing ones, including
    // those in subfolders, are copied. An empty source copies nothing.
    DocumentService::copyDirectory(source.string(), dest.string());
    DocumentService::copyDirectory("", dest.string());
    EXPECT_EQ(documents->getStringFile("missing"), std::nullopt);
    std::ifstream a(dest / "a.txt"), b(dest / "sub" / "b.txt");
    std::string textA, textB;
    std::getline(a, textA);
    std::getline(b, textB);
    EXPECT_EQ(textA, "old a");
    EXPECT_EQ(textB, "new b");
}

} // namespace
