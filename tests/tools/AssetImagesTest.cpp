/*
 * Checks the image folder against the manifest as AssetCatalog expands it. Each listed file must
 * be a PNG at twice its point size, and every file in the folder must be listed. Each monster must
 * have its three pictures at each level, and the named effect sequences must run without gaps.
 * Sizes come from the PNG header alone, without decoding the picture.
 */
#include "tools/AssetCatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The width and height of a PNG file from its header, or nothing when the file is not a PNG.
std::optional<PixelSize> pngSize(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The first 24 bytes hold the signature and, at offsets 16 and 20, the big-endian width and
    // height of the header chunk; a missing or shorter file gives nothing.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    static const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin()))
        return std::nullopt;
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return PixelSize{be32(16), be32(20)};
}

class AssetImagesTest : public ::testing::Test {
protected:
    AssetCatalog catalog{brinholdSourceDir()};
    fs::path imagesDir = fs::path(brinholdSourceDir()) / "assets" / "images";
};

TEST_F(AssetImagesTest, EveryManifestImageIsATwiceScalePngOfItsPointSize)
{
    auto images = catalog.images();
    // An empty manifest would let the loop below pass without checking anything.
    ASSERT_FALSE(images.empty());
    for (const auto& image : images) {
        auto size = pngSize(imagesDir / image.file);
        ASSERT_TRUE(size) << image.name << ": missing or not a PNG: " << image.file;
        EXPECT_EQ(size->width, 2 * image.width) << image.file;
        EXPECT_EQ(size->height, 2 * image.height) << image.file;
    }
}

TEST_F(AssetImagesTest, EveryFileInTheImageFolderBelongsToAManifestRow)
{
    std::set<std::string> expected;
    for (const auto& image : catalog.images())
        expected.insert(image.file);
    // Only the top level of the folder is listed, and any entry not among the manifest's file
    // names fails.
    for (const auto& entry : fs::directory_iterator(imagesDir))
        EXPECT_TRUE(expected.count(entry.path().filename().string())) << "stray file " << entry.path().filename();
}

TEST_F(AssetImagesTest, MonsterPicturesExistForEveryMonsterAtEveryLevel)
{
    // Monster 2 at level 1 is picture index 4; the full, tower and head pictures share the index.
    EXPECT_EQ(AssetCatalog::imageIndex(2, 1), "00004");
    // 3*1000+2-3 = 2999, padded to five digits.
    EXPECT_EQ(AssetCatalog::imageIndex(1000, 2), "02999");
    for (int id : catalog.ids("monster"))
        for (int level = 0; level < 3; ++level)
            for (const char* prefix : {"mo", "mt", "mb"}) {
                auto file = prefix + AssetCatalog::imageIndex(id, level) + "@2x.png";
                EXPECT_TRUE(fs::exists(imagesDir / file)) << "monster " << id << " level " << level << ": " << file;
            }
}

TEST_F(AssetImagesTest, EffectSequencesStartAtFrameOneAndHaveNoGaps)
{
    // The frame loader stops at the first missing number, so a gap would cut a sequence short.
    std::map<std::string, std::set<int>> frames;
    for (const auto& image : catalog.images()) {
        // A name counts as a frame when everything after its last underscore is digits:
        // fire_attack_12 is frame 12 of fire_attack.
        auto at = image.name.rfind('_');
        if (at == std::string::npos || image.name.find_first_not_of("0123456789", at + 1) != std::string::npos)
            continue;
        frames[image.name.substr(0, at)].insert(std::stoi(image.name.substr(at + 1)));
    }
    for (const char* key : {"fire_attack", "ice_launch", "custom_1", "custom_2", "custom_3", "custom_5", "custom_6",
                            "custom_13", "range_attack_launch", "range_attack", "range_attack_suffer",
                            "soul_big_part1", "soul_big_part2", "effect_shield", "monster_angry", "invince",
                            "return_small", "return_big", "last_suffer", "bomb_launch", "combo"}) {
        const auto& numbers = frames[key];
        ASSERT_FALSE(numbers.empty()) << key;
        EXPECT_EQ(*numbers.begin(), std::string(key) == "combo" ? 0 : 1) << key;
        // A set holds no duplicates, so the run has no gaps exactly when last - first + 1 equals
        // the count: {1, 2, 4} gives 4 against a count of 3.
        EXPECT_EQ(*numbers.rbegin() - *numbers.begin() + 1, static_cast<int>(numbers.size())) << key;
    }
}

}  // namespace
