/*
 * Checks the launch's screenshot path. It writes the start-up screen to a PNG and reads the size
 * and pixels back. It reports failure when the target is a folder, and the command-line entry
 * writes both the shot and the player store under the given data folder. Every file lands in the
 * fixture's data directory.
 */
#include "PlayThroughTest.h"

#include "app/GameLaunch.h"

#include "platform/ui/Image.h"

#include <algorithm>

namespace {

class ScreenshotTest : public PlayThroughTest {};

TEST_F(ScreenshotTest, TheStartUpScreenIsWrittenAsAPngAtTwiceThePhoneSize)
{
    const auto file = dataDir / "start.png";
    ASSERT_TRUE(GameLaunch::writeScreenshot(file));
    auto image = platform::Image::fromFile(file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 640);
    EXPECT_EQ(image->pixelHeight(), 1136);
    bool drawn = false;  // something other than one flat colour is on the screen
    const uint8_t* first = image->pixelAt(0, 0);
    // Samples every eighth pixel in each direction and stops at the first whose four bytes differ
    // from the top-left pixel. One flat colour over all 80 by 142 samples fails the test.
    for (int y = 0; y < 1136 && !drawn; y += 8)
        for (int x = 0; x < 640 && !drawn; x += 8)
            drawn = !std::equal(first, first + 4, image->pixelAt(x, y));
    EXPECT_TRUE(drawn);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsReportedAsAFailure)
{
    EXPECT_FALSE(GameLaunch::writeScreenshot(dataDir));  // a folder, not a file
}

}  // namespace

namespace {

TEST_F(ScreenshotTest, TheProgramWritesTheScreenshotIntoItsDataFolderRun)
{
    const std::string folder = (dataDir / "player").string();
    const std::string file = (dataDir / "shot.png").string();
    // Five arguments in all: the program name, then two option pairs, which the count passed to
    // main must match.
    const char* argv[] = {"brinhold", "--data-dir", folder.c_str(), "--screenshot", file.c_str()};
    EXPECT_EQ(GameLaunch::main(5, const_cast<char**>(argv)), 0);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "player" / "store.sqlite"));
}

}  // namespace
