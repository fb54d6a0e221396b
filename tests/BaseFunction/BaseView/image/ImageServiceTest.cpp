/*
 * Checks which file the image service picks for a name under each language, build edition, UI mode
 * and file location. Each test lays out pictures with writePicture, either in the bundle's images
 * folder or in the document service's download folder, and gives each a pixel width of its own. It
 * then builds a fresh service with make() and reads the width of what came back. widthOf turns a
 * missing picture into 0, so "found nothing" and "found the wrong file" fail differently. File
 * names follow the pattern name, optional language, mode flag, "@2x" and extension.
 */
#include "ImageServiceFixture.h"

#include "BaseFunction/DocumentService.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/LocalizedStrings.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Screen.h"

#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using platform::Image;

namespace {
// Each file is a picture of its own width, so a lookup shows which file it found.
void writePicture(const fs::path& path, int pixelWidth)
{
    // Every picture is 4 pixels tall at scale 2. A .jpg is written by SDL_image from a surface
    // that wraps the image's own RGBA buffer, so the surface is freed while the image is still
    // alive. Any other extension is written as PNG. A failed ASSERT leaves only this helper, not
    // the test.
    fs::create_directories(path.parent_path());
    Image image(pixelWidth, 4, 2);
    if (path.extension() == ".jpg") {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.mutablePixels(), pixelWidth, 4, 32, pixelWidth * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SaveJPG(surface, path.string().c_str(), 90), 0);
        SDL_FreeSurface(surface);
    } else {
        ASSERT_TRUE(image.writePng(path));
    }
}

int widthOf(const platform::ImagePtr& image) { return image ? image->pixelWidth() : 0; }
}  // namespace

class ImageServiceTest : public ImageServiceFixture {
protected:
    // Points the main bundle at a fresh folder under the test's data directory and asks the
    // document service where downloads live, so the package and download paths are both known
    // before any picture is written.
    void SetUp() override
    {
        ImageServiceFixture::SetUp();
        bundle = dataDir / "bundle";
        fs::create_directories(bundle / "images");
        platform::Bundle::main().setRoot(bundle);
        downloads = ServiceManager::getDocumentService()->getDbPath();
    }
    // A fresh service sees the language and bundle as they are now.
    std::shared_ptr<ImageService> make(const std::string& language, bool english)
    {
        platform::LocalizedStrings::shared().setLanguage(language);
        setEnglish(english);
        // Clearing the cache before each new service makes a file added between two make() calls
        // visible, as when the language variant is added after the bare name.
        platform::Image::clearCache();
        return std::make_shared<ImageService>();
    }
    void package(const std::string& file, int width) { writePicture(bundle / "images" / file, width); }
    void download(const std::string& file, int width) { writePicture(fs::path(downloads) / file, width); }

    fs::path bundle;
    fs::path downloads;
};

TEST_F(ImageServiceTest, LanguageIsTakenOnlyWhenItIsOneOfTheThreeSupported)
{
    struct Case { std::string preferred; bool english; std::string expected; };
    // Only an exact "en", "zh-Hans" or "zh-Hant" is taken, even over the English build flag.
    // "en-GB" and the lower-case "zh-hant" are not. Anything else becomes "en" in the English
    // build and "zh-Hans" otherwise.
    const std::vector<Case> cases = {
        {"en", false, "en"},        {"zh-Hans", true, "zh-Hans"}, {"zh-Hant", false, "zh-Hant"},
        {"fr", false, "zh-Hans"},   {"fr", true, "en"},           {"en-GB", false, "zh-Hans"},
        {"zh-hant", true, "en"},
    };
    for (const auto& c : cases) {
        auto images = make(c.preferred, c.english);
        EXPECT_EQ(images->getCurrentLan(), c.expected) << c.preferred << " english " << c.english;
    }
}

TEST_F(ImageServiceTest, TheLanguageVariantComesBeforeTheBareName)
{
    package("panel_normal@2x.png", 10);
    auto images = make("zh-Hant", false);
    EXPECT_EQ(widthOf(images->getImage("panel")), 10);
    package("panel_zh-Hant_normal@2x.png", 12);
    images = make("zh-Hant", false);
    EXPECT_EQ(widthOf(images->getImage("panel")), 12);
}

TEST_F(ImageServiceTest, OnlyTheEnglishBuildFallsBackToTheEnglishVariant)
{
    package("banner_en_normal@2x.png", 14);
    // In a Chinese build only an "_en_" variant exists, so nothing is found.
    EXPECT_EQ(make("zh-Hans", false)->getImage("banner"), nullptr);
    EXPECT_EQ(widthOf(make("fr", true)->getImage("banner")), 14);
    // Before the bare name, in the English build.
    package("banner_normal@2x.png", 16);
    // In the English build the English variant wins even though a bare file now exists. The
    // non-English build takes the bare file.
    EXPECT_EQ(widthOf(make("zh-Hans", true)->getImage("banner")), 14);
    EXPECT_EQ(widthOf(make("zh-Hans", false)->getImage("banner")), 16);
}

TEST_F(ImageServiceTest, OnlyTwiceScaleFilesOfTheModeFlagAreFound)
{
    package("plain_normal.png", 6);
    package("plain@2x.png", 8);
    auto images = make("en", false);
    // getImage needs both the mode flag and the @2x suffix, so neither file matches.
    // getImageByName takes the exact name at @2x.
    EXPECT_EQ(images->getImage("plain"), nullptr);
    EXPECT_EQ(widthOf(images->getImageByName("plain")), 8);
}

TEST_F(ImageServiceTest, AJpegAloneInThePackageIsFound)
{
    package("photo_normal@2x.jpg", 18);
    EXPECT_EQ(widthOf(make("en", false)->getImage("photo")), 18);
}

TEST_F(ImageServiceTest, DownloadedFilesServeWhenThePackageLacksThem)
{
    download("dungeon_bg_normal@2x.png", 20);
    download("dungeon_card_normal@2x.jpg", 22);
    auto images = make("en", false);
    EXPECT_EQ(widthOf(images->getImage("dungeon_bg")), 20);
    EXPECT_EQ(widthOf(images->getImage("dungeon_card")), 22);
    package("dungeon_bg_normal@2x.png", 24);
    // Once the package holds the same name, the package file wins over the download.
    EXPECT_EQ(widthOf(make("en", false)->getImage("dungeon_bg")), 24);
}

TEST_F(ImageServiceTest, ModesUseTheirFlagAndUnknownModesEndInTheNormalFiles)
{
    package("bar_normal@2x.png", 26);
    package("bar_red@2x.png", 28);
    auto images = make("en", false);
    EXPECT_EQ(ImageService::getFlagByMode(1), "blue");
    EXPECT_EQ(ImageService::getFlagByMode(3), "orange");
    EXPECT_EQ(ImageService::getFlagByMode(4), std::nullopt);
    // Mode 2 picks the "_red" file for getImage, while getImageByDefaultMode still takes
    // "_normal".
    images->setUiMode(2);
    EXPECT_EQ(widthOf(images->getImage("bar")), 28);
    EXPECT_EQ(widthOf(images->getImageByDefaultMode("bar")), 26);
    // An unknown mode has no flag, so a direct lookup by mode finds nothing, but getImage falls
    // back to the normal file.
    images->setUiMode(7);
    EXPECT_EQ(images->getImageByMode(7, "bar"), nullptr);
    EXPECT_EQ(widthOf(images->getImage("bar")), 26);
}

TEST_F(ImageServiceTest, ImagesByExactNameComeFromThePackageThenThePlainDownloadedFile)
{
    package("102@2x.png", 30);
    download("5001.png", 32);
    auto images = make("en", false);
    // The package copy is looked up with @2x. The downloaded copy is matched by its plain name.
    EXPECT_EQ(widthOf(images->getImageByName("102")), 30);
    EXPECT_EQ(widthOf(images->getImageByName("5001")), 32);
    EXPECT_EQ(images->getImageByName("5002"), nullptr);
}

TEST_F(ImageServiceTest, NamesThatLeaveTheDownloadFolderAreRefused)
{
    writePicture(dataDir / "secret.png", 34);
    writePicture(dataDir / "outside_normal@2x.png", 36);
    auto images = make("en", false);
    // The relative path climbs out of the download folder to a file that exists, and it must still
    // be refused.
    fs::path relative = fs::relative(dataDir / "secret", downloads);
    EXPECT_EQ(images->getImageByName(relative.string()), nullptr);
    EXPECT_EQ(images->getImage("../../outside"), nullptr);
}

TEST_F(ImageServiceTest, TheLaunchPictureFollowsTheScreen)
{
    package("Default@2x.png", 40);
    package("Default-568h@2x.png", 42);
    auto images = make("en", false);
    // A 568-point-tall screen selects the "-568h" launch picture, and a 480-point one the plain
    // "Default".
    platform::Screen::setSize({320, 568}, 2);
    EXPECT_EQ(widthOf(images->getAppDefaultImage()), 42);
    platform::Screen::setSize({320, 480}, 2);
    EXPECT_EQ(widthOf(images->getAppDefaultImage()), 40);
    // Sets the screen back to 320 by 568 before the test ends.
    platform::Screen::setSize({320, 568}, 2);
}

TEST_F(ImageServiceTest, ChineseSimplifiedCheckAndModeNotification)
{
    // Only simplified Chinese passes checkLanCnzh.
    EXPECT_TRUE(make("zh-Hans", false)->checkLanCnzh());
    EXPECT_FALSE(make("zh-Hant", false)->checkLanCnzh());
    EXPECT_FALSE(make("en", false)->checkLanCnzh());

    auto images = make("en", false);
    std::vector<int> posted;
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), "UpdateUIMode",
                                                              [&](const platform::Notification& n) {
                                                                  // The notification's object is a shared int32_t
                                                                  // holding the new mode.
                                                                  posted.push_back(*std::static_pointer_cast<int32_t>(n.object));
                                                              });
    // Only a change of mode posts. Setting 0 and repeating 2 post nothing, so exactly one 2
    // arrives.
    images->setUiImageMode(0);
    images->setUiImageMode(2);
    images->setUiImageMode(2);
    // The observer is removed before the checks, so no later post writes into the local vector.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    EXPECT_EQ(posted, std::vector<int>{2});
    EXPECT_EQ(images->UiMode, 2);
}
