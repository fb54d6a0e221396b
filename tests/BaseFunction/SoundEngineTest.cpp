/*
 * Runs SoundEngine against a fake audio backend. SetUp installs an opener that makes a
 * FakeAudioPlayer for each file the engine opens and records it in `opened`, in open order. Tests
 * can then read loop counts, volumes, positions and play counts from those players. The engine
 * comes from its shared instance. The tests cover the sound table, effect players that leave
 * soundArray when they finish, volume and stop by position, settings that mute sound, the menu
 * music fade, and reuse of the battle music player.
 */
#include "BaseFunction/SoundEngine.h"

#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "support/BrinholdTest.h"

namespace {

// Records every call in public fields and makes no sound. The position starts at 7, so a test can
// see when the engine rewinds a player to 0.
class FakeAudioPlayer : public platform::AudioPlayer {
public:
    explicit FakeAudioPlayer(std::string file) : file(std::move(file)) {}
    bool play() override
    {
        playing = true;
        ++plays;
        return true;
    }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }
    void setCurrentTime(double seconds) override { position = seconds; }
    double currentTime() const override { return position; }
    void setVolume(float value) override { level = value; }
    float volume() const override { return level; }
    void setNumberOfLoops(int value) override { loops = value; }
    int numberOfLoops() const override { return loops; }
    // Acts like the backend reaching the end of a track: it stops and then reports the finish
    // through notifyFinished, which is how a finished effect leaves soundArray.
    void finish() { playing = false, notifyFinished(true); }

    std::string file;
    bool playing = false;
    int plays = 0;
    double position = 7;
    float level = 1;
    int loops = 0;
};

class SoundEngineTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // Only the file name of the opened path is kept, so it can be compared with the
        // soundNameArray entries.
        platform::AudioPlayer::setOpener([this](const std::filesystem::path& file) {
            auto player = std::make_shared<FakeAudioPlayer>(file.filename().string());
            opened.push_back(player);
            return player;
        });
    }
    void TearDown() override
    {
        // Clearing the opener keeps the lambda, which captures this, from outliving the fixture.
        platform::AudioPlayer::setOpener(nullptr);
        BrinholdTest::TearDown();
    }
    std::shared_ptr<SoundEngine> engine() { return SoundEngine::shareInstance(); }
    // Gives the player opened most recently, or null if nothing has been opened.
    std::shared_ptr<FakeAudioPlayer> last() { return opened.empty() ? nullptr : opened.back(); }

    std::vector<std::shared_ptr<FakeAudioPlayer>> opened;
};

TEST_F(SoundEngineTest, EverySoundOfTheTableOpensWithItsLoopAndVolume)
{
    auto sounds = engine();
    // The table has 51 entries, numbered 0 to 50, and the loop checks each one in turn.
    ASSERT_EQ(sounds->soundNameArray.size(), 51u);
    for (int32_t number = 0; number <= 50; ++number) {
        auto player = std::dynamic_pointer_cast<FakeAudioPlayer>(sounds->getAVAudioPlayer(number));
        ASSERT_NE(player, nullptr) << number;
        EXPECT_EQ(player->file, sounds->soundNameArray[size_t(number)]);
        // Only numbers 32, 33 and 44 should loop forever. Number 32 plays at 0.5, numbers 38 to 40
        // play at 1.5, and every other number plays at 1.
        bool loops = number == 32 || number == 33 || number == 44;
        EXPECT_EQ(player->loops, loops ? platform::AudioPlayer::loopForever : 0) << number;
        float volume = number == 32 ? 0.5f : (number >= 38 && number <= 40) ? 1.5f : 1.0f;
        EXPECT_FLOAT_EQ(player->level, volume) << number;
    }
    EXPECT_EQ(sounds->soundNameArray[0], "battle_fail.mp3");
    EXPECT_EQ(sounds->soundNameArray[50], "last_attack.wav");
    EXPECT_EQ(sounds->soundArray.size(), 51u);
}

TEST_F(SoundEngineTest, NumbersOutsideTheTableAndMissingFilesPlayNothing)
{
    auto sounds = engine();
    for (int32_t number : {-1, 51, 1000})
        sounds->playSound(number);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(sounds->getAVAudioPlayer(51), nullptr);
    // With no opener the engine gets no player, and playSound then adds nothing to soundArray.
    platform::AudioPlayer::setOpener(nullptr);  // no audio backend: nothing opens
    sounds->playSound(4);
    EXPECT_TRUE(sounds->soundArray.empty());
}

TEST_F(SoundEngineTest, EffectsPlayAFreshPlayerEachTimeAndLeaveWhenFinished)
{
    auto sounds = engine();
    sounds->playSound(4);
    sounds->playSound(4);
    ASSERT_EQ(opened.size(), 2u);
    // Each playSound opens a new player, even for the same number, so both copies play at once.
    EXPECT_TRUE(opened[0]->playing && opened[1]->playing);
    opened[0]->finish();
    // Finishing the first copy removes it, and only the second copy stays in soundArray.
    ASSERT_EQ(sounds->soundArray.size(), 1u);
    EXPECT_EQ(sounds->soundArray[0], opened[1]);
}

TEST_F(SoundEngineTest, VolumesAndStopsGoByPositionAndIgnoreEmptyOnes)
{
    auto sounds = engine();
    sounds->playSound(4);
    sounds->playSound(5);
    // Setting the music volume while position 32 holds no player does nothing and raises no error.
    sounds->setBGMValue(0.3f);  // no player at position 32 yet
    sounds->setSoundValue(0.25f);
    // setSoundValue applies the new volume to every effect player that exists.
    EXPECT_FLOAT_EQ(opened[0]->level, 0.25f);
    EXPECT_FLOAT_EQ(opened[1]->level, 0.25f);
    // stopSound takes a position in soundArray, not a sound number. Position 1 stops the second
    // effect, and -1 and 7 are out of range, so they are ignored.
    sounds->stopSound(1);
    sounds->stopSound(-1);
    sounds->stopSound(7);
    EXPECT_TRUE(opened[0]->playing);
    EXPECT_FALSE(opened[1]->playing);
    // Thirty-one more effects bring the count to 33, so setBGMValue now finds a player at position
    // 32, and that player is the 33rd effect.
    for (int32_t i = 0; i < 31; ++i)
        sounds->playSound(4);
    sounds->setBGMValue(0.3f);
    EXPECT_FLOAT_EQ(opened[32]->level, 0.3f);
}

TEST_F(SoundEngineTest, SettingsSwitchEffectsAndMusicOff)
{
    auto config = GameInfo::configInstance();
    // Both settings are turned off before the engine is fetched, and after that no player opens
    // for effects, menu music or battle music.
    config->saveEffectSound(false);
    config->saveSound(false);
    auto sounds = engine();
    sounds->playSound(4);
    sounds->playBackGroundMusic(true);
    sounds->playBattleBackGround(32);
    EXPECT_TRUE(opened.empty());

    // Turning effects back on takes effect at the next effect, with no new engine needed.
    config->saveEffectSound(true);
    sounds->playSound(4);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SoundEngineTest, MenuMusicResumesWithAFadeAndIsNotRestartedWhilePlaying)
{
    auto sounds = engine();
    sounds->playBackGroundMusic(false);
    auto music = last();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->file, "game_bg.mp3");
    // Menu music starts at a sixth of full volume, and each advance(2000) adds another sixth until
    // the level holds at 0.5.
    EXPECT_FLOAT_EQ(music->level, 1.0f / 6.0f);
    advance(2000);
    EXPECT_FLOAT_EQ(music->level, 1.0f / 3.0f);
    advance(2000);
    EXPECT_FLOAT_EQ(music->level, 0.5f);
    advance(2000);
    EXPECT_FLOAT_EQ(music->level, 0.5f);

    // A new request while the menu music is playing neither reopens it nor plays it again.
    sounds->playBackGroundMusic(true);
    EXPECT_EQ(music->plays, 1);
    EXPECT_EQ(opened.size(), 1u);

    sounds->stopBackGroundMusic();
    // After a stop, the same player is reused: it is rewound to 0, played a second time, and is at
    // 0.5 straight away.
    sounds->playBackGroundMusic(true);
    EXPECT_EQ(music->plays, 2);
    EXPECT_EQ(music->position, 0);
    EXPECT_FLOAT_EQ(music->level, 0.5f);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SoundEngineTest, TurningMusicOffStopsTheMenuMusicButNotTheBattleMusic)
{
    auto sounds = engine();
    sounds->playBackGroundMusic(true);
    auto menu = last();
    sounds->playBattleBackGround(32);
    auto battle = last();
    GameInfo::configInstance()->saveSound(false);
    // Saving the music setting as off reaches the engine as IsSoundOff and stops only the menu
    // player, so the battle player keeps playing.
    EXPECT_TRUE(sounds->IsSoundOff);
    EXPECT_FALSE(menu->playing);
    EXPECT_TRUE(battle->playing);
}

TEST_F(SoundEngineTest, BattleMusicKeepsItsTrackUntilStopped)
{
    auto sounds = engine();
    sounds->playBattleBackGround(32);
    auto first = last();
    first->position = 12;
    sounds->playBattleBackGround(44);  // the same track again, from the start
    // The battle player that is already playing is reused rather than reopened.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(first->position, 0);
    EXPECT_EQ(first->plays, 2);

    sounds->stopBattleBackGround();
    EXPECT_FALSE(first->playing);
    // Stopping also clears battleAudioPlayer, so the next call opens a new player for the track.
    EXPECT_EQ(sounds->battleAudioPlayer, nullptr);
    sounds->playBattleBackGround(44);
    EXPECT_EQ(last()->file, "elc_battle_background.mp3");
}

}  // namespace
