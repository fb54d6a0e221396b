#pragma once

#include "platform/services/AudioPlayer.h"

#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

// AudioPlayer over SDL2_mixer: each player decodes its file once into a chunk (shared by players of
// the same file) and plays it on a mixer channel of its own, so one effect can sound several times
// at once. The end of a channel arrives on SDL's audio thread and is handed to the main run loop.
class SdlAudioPlayer : public AudioPlayer, public std::enable_shared_from_this<SdlAudioPlayer> {
public:
    // Opens the audio device and installs the SDL opener; false when no audio device opens
    // (the game then stays silent). closeAudio() undoes it.
    static bool openAudio();
    // Installs an opener that opens the audio device with the first sound file (and leaves the game
    // silent when it cannot): a start-up that plays nothing before its first frame never waits for it.
    static void install();
    static void closeAudio();
    static std::shared_ptr<AudioPlayer> openFile(const std::filesystem::path& file);

    ~SdlAudioPlayer() override;

    bool play() override;
    void stop() override;
    bool isPlaying() const override;
    void setCurrentTime(double seconds) override;
    double currentTime() const override;
    void setVolume(float volume) override;
    float volume() const override;
    void setNumberOfLoops(int loops) override;
    int numberOfLoops() const override;

private:
    explicit SdlAudioPlayer(std::shared_ptr<Mix_Chunk> chunk);
    static void channelFinished(int channel);
    void releaseChannel();
    void didFinish();

    std::shared_ptr<Mix_Chunk> chunk_;
    int channel_ = -1;      // the mixer channel while playing or paused
    bool paused_ = false;
    float volume_ = 1.0f;
    int loops_ = 0;
};

}  // namespace platform
