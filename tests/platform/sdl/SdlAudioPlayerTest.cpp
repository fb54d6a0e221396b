/*
 * Plays generated WAV files through SdlAudioPlayer on SDL's dummy audio driver. SetUp opens the
 * audio device before each test and TearDown closes it. The tests check which files open and how
 * play, stop and rewinding change the playing state. They also check that the end of playback
 * reaches the delegate only through the main run loop. The last two check that the installed
 * opener opens the device with the first sound and tries it only once.
 */
#include "platform/sdl/SdlAudioPlayer.h"

#include "platform/foundation/RunLoop.h"
#include "support/BrinholdTest.h"

#include <SDL.h>

#include <cstring>
#include <fstream>

namespace {

// A short mono 16-bit WAV file of silence.
void writeWav(const std::filesystem::path& file, uint32_t samples)
{
    // Writes the value's bytes in memory order, which matches WAV's little-endian fields on a
    // little-endian host.
    auto put32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts the 36 header bytes after this field plus the data, e.g. 36 + 4410 =
    // 4446 for 2205 samples.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // PCM, one channel, 22050 Hz, 44100 bytes a second, 2 bytes per frame, 16 bits per sample.
    put16(out, 1);
    put16(out, 1);
    put32(out, 22050);
    put32(out, 22050 * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    std::string silence(samples * 2, '\0');
    out.write(silence.data(), std::streamsize(silence.size()));
}

class Listener : public platform::AudioPlayerDelegate {
public:
    // Counts only the finishes that report success.
    void audioPlayerDidFinishPlaying(platform::AudioPlayer&, bool successfully) override { finished += successfully; }
    void audioPlayerDecodeErrorDidOccur(platform::AudioPlayer&) override {}
    int finished = 0;
};

class SdlAudioPlayerTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real device in tests
        ASSERT_TRUE(platform::SdlAudioPlayer::openAudio()) << SDL_GetError();
    }
    void TearDown() override
    {
        platform::SdlAudioPlayer::closeAudio();
        BrinholdTest::TearDown();
    }
};

TEST_F(SdlAudioPlayerTest, OpensOnlyReadableSoundFiles)
{
    EXPECT_EQ(platform::AudioPlayer::open(dataDir / "missing.mp3"), nullptr);
    std::ofstream(dataDir / "broken.wav") << "not a sound";
    EXPECT_EQ(platform::AudioPlayer::open(dataDir / "broken.wav"), nullptr);
    // 2205 samples at 22050 Hz last a tenth of a second.
    writeWav(dataDir / "tone.wav", 2205);
    EXPECT_NE(platform::AudioPlayer::open(dataDir / "tone.wav"), nullptr);
}

TEST_F(SdlAudioPlayerTest, PlaysPausesRewindsAndKeepsItsSettings)
{
    writeWav(dataDir / "loop.wav", 22050);
    auto player = platform::AudioPlayer::open(dataDir / "loop.wav");
    ASSERT_NE(player, nullptr);
    player->setNumberOfLoops(platform::AudioPlayer::loopForever);
    // A volume above 1 reads back unchanged.
    player->setVolume(1.5f);
    EXPECT_EQ(player->numberOfLoops(), platform::AudioPlayer::loopForever);
    EXPECT_FLOAT_EQ(player->volume(), 1.5f);

    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    // Rewinding stops playback, and play then starts it again.
    player->setCurrentTime(0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(SdlAudioPlayerTest, ReportsTheEndOfPlaybackOnTheMainRunLoop)
{
    // 220 samples, about 10 ms of sound.
    writeWav(dataDir / "click.wav", 220);
    auto player = platform::AudioPlayer::open(dataDir / "click.wav");
    ASSERT_NE(player, nullptr);
    auto listener = std::make_shared<Listener>();
    player->setDelegate(listener);
    ASSERT_TRUE(player->play());
    // The dummy audio driver consumes the sound in real time; wait for its end to be handed over.
    for (int attempt = 0; attempt < 500 && listener->finished == 0; ++attempt) {
        SDL_Delay(10);
        platform::RunLoop::main().runUntilIdle();
    }
    EXPECT_EQ(listener->finished, 1);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(SdlAudioPlayerTest, TheInstalledOpenerOpensTheDeviceWithTheFirstSoundFile)
{
    // Closes the device SetUp opened, so the installed opener starts with no audio open.
    platform::SdlAudioPlayer::closeAudio();
    platform::SdlAudioPlayer::install();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing played yet";
    writeWav(dataDir / "first.wav", 220);
    EXPECT_NE(platform::AudioPlayer::open(dataDir / "first.wav"), nullptr);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioPlayerTest, WithoutADeviceTheInstalledOpenerLeavesTheGameSilent)
{
    platform::SdlAudioPlayer::closeAudio();
    // An unknown driver name makes opening the device fail.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SdlAudioPlayer::install();
    writeWav(dataDir / "first.wav", 220);
    EXPECT_EQ(platform::AudioPlayer::open(dataDir / "first.wav"), nullptr);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(platform::AudioPlayer::open(dataDir / "first.wav"), nullptr) << "the device is tried once";
}

}  // namespace
