/*
 * Checks the sound table, which must number 51 files from 0 to 50 in row order. Each file must
 * also be present in the built bundle and start with the bytes of the format its extension names.
 */
#include "tools/AssetCatalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

std::string head(const fs::path& path, size_t count)
{
    // Returns up to count bytes: a short file gives fewer and a missing one gives none.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool isWave(const std::string& bytes)
{
    // A WAVE file is a RIFF container with its form type at offset 8.
    return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

bool isMp3(const std::string& bytes)
{
    // Either an ID3 tag or, without one, an MPEG frame sync: 0xFF followed by a byte whose top
    // three bits are set.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "ID3") == 0)
        return true;
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
}

TEST(AssetSoundsTest, TheTableNumbersFiftyOneSoundsInOrder)
{
    auto sounds = AssetCatalog(brinholdSourceDir()).sounds();
    ASSERT_EQ(sounds.size(), 51u);
    for (size_t i = 0; i < sounds.size(); ++i)
        EXPECT_EQ(sounds[i].number, static_cast<int>(i));
    EXPECT_EQ(sounds[0].file, "battle_fail.mp3");
    EXPECT_EQ(sounds[33].file, "game_bg.mp3");
    EXPECT_EQ(sounds[50].file, "last_attack.wav");
}

TEST(AssetSoundsTest, EverySoundIsInTheBundleInTheFormatItsNameSays)
{
    for (const auto& sound : AssetCatalog(brinholdSourceDir()).sounds()) {
        auto path = fs::path(brinholdBundleDir()) / "sounds" / sound.file;
        auto bytes = head(path, 12);
        ASSERT_FALSE(bytes.empty()) << "missing " << path;
        // Any file not ending in .wav must look like MP3.
        if (sound.file.ends_with(".wav"))
            EXPECT_TRUE(isWave(bytes)) << sound.file;
        else
            EXPECT_TRUE(isMp3(bytes)) << sound.file;
    }
}

}  // namespace
