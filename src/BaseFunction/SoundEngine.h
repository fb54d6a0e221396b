#pragma once

#include "platform/foundation/Notification.h"
#include "platform/services/AudioPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Plays the game's sounds by number: short effects, the looping menu music and the looping battle
// music, following the two sound settings and their change notifications.
class SoundEngine : public platform::AudioPlayerDelegate, public std::enable_shared_from_this<SoundEngine> {
public:
    static std::shared_ptr<SoundEngine> shareInstance();

    void didCreate();

    std::shared_ptr<platform::AudioPlayer> getAVAudioPlayer(int32_t sound);
    void playSound(int32_t sound);
    void playBackGroundMusic(bool restart);
    void stopBackGroundMusic();
    void playBattleBackGround(int32_t sound);
    void stopBattleBackGround();
    void soundChanged(const platform::Notification& notification);
    void removeAudioPlayer(const platform::AudioPlayer& player);
    // Volume and stop by position in soundArray; a position that holds no player is ignored.
    void setBGMValue(float volume);
    void setSoundValue(float volume);
    void stopSound(int32_t position);

    void audioPlayerDidFinishPlaying(platform::AudioPlayer& player, bool successfully) override;
    void audioPlayerDecodeErrorDidOccur(platform::AudioPlayer& player) override;

    bool IsSoundOff = false;
    bool IsSoundEffectOff = false;
    std::vector<std::string> soundNameArray;
    std::vector<std::shared_ptr<platform::AudioPlayer>> soundArray;
    std::shared_ptr<platform::AudioPlayer> gameAudioPlayer;
    std::shared_ptr<platform::AudioPlayer> battleAudioPlayer;

private:
    void readSettings();
};
