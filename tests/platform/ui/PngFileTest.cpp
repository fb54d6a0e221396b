/*
 * Tests writing pixel rows to a PNG file and reading them back as an Image. The source rows are
 * wider than the picture, and their alpha varies, including fully transparent pixels. The test
 * also checks that a zero width, a row length too short for the width, and a folder path make
 * write fail.
 */
#include "platform/ui/PngFile.h"

#include "platform/ui/Image.h"
#include "support/BrinholdTest.h"

#include <algorithm>
#include <vector>

namespace {

class PngFileTest : public BrinholdTest {};

TEST_F(PngFileTest, RowsWithPaddingAndSeeThroughPixelsReadBackAsWritten)
{
    const int w = 5, h = 3, rowBytes = w * 4 + 8;  // a surface's rows may be longer than the picture
    // The padding bytes beyond each picture row are set to 0xEE and are never compared.
    std::vector<uint8_t> rows(static_cast<size_t>(rowBytes) * h, 0xEE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = rows.data() + y * rowBytes + x * 4;
            // Alpha is 60x + y, so pixel (0, 0) is fully transparent, yet its colour bytes must
            // still read back exactly.
            p[0] = static_cast<uint8_t>(40 * x), p[1] = static_cast<uint8_t>(80 * y), p[2] = 7, p[3] = static_cast<uint8_t>(60 * x + y);
        }
    const auto file = dataDir / "shots" / "rows.png";
    ASSERT_TRUE(platform::PngFile::write(file, rows.data(), w, h, rowBytes));
    auto image = platform::Image::fromFile(file);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->pixelWidth(), w);
    ASSERT_EQ(image->pixelHeight(), h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_TRUE(std::equal(image->pixelAt(x, y), image->pixelAt(x, y) + 4, rows.data() + y * rowBytes + x * 4)) << x << "," << y;
}

TEST_F(PngFileTest, NothingToWriteOrNowhereToWriteIsAFailure)
{
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(platform::PngFile::write(dataDir / "empty.png", pixel, 0, 1, 4));
    // A width of 2 needs 8 bytes a row, but rowBytes is only 4.
    EXPECT_FALSE(platform::PngFile::write(dataDir / "short.png", pixel, 2, 1, 4));
    EXPECT_FALSE(platform::PngFile::write(dataDir, pixel, 1, 1, 4));  // a folder, not a file
}

}  // namespace
