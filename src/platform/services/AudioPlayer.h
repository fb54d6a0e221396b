#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace platform {

class AudioPlayer;

// Told when a player ends. Always called on the main run loop, never from an audio thread.
class AudioPlayerDelegate {
public:
    virtual ~AudioPlayerDelegate() = default;
    virtual void audioPlayerDidFinishPlaying(AudioPlayer& player, bool successfully) = 0;
    virtual void audioPlayerDecodeErrorDidOccur(AudioPlayer& player) = 0;
};

// One sound file ready to play: the model's view of the platform's audio. The app installs the
// opener of its audio backend (SDL2_mixer); without one no file opens and the game stays silent.
class AudioPlayer {
public:
    using Opener = std::function<std::shared_ptr<AudioPlayer>(const std::filesystem::path&)>;

    static constexpr int loopForever = -1;

    virtual ~AudioPlayer() = default;

    // Opens a player on a sound file; nullptr when the file cannot be opened or no backend is set.
    static std::shared_ptr<AudioPlayer> open(const std::filesystem::path& file);
    static void setOpener(Opener opener);

    virtual bool play() = 0;  // from the current position
    virtual void stop() = 0;  // keeps the position
    virtual bool isPlaying() const = 0;
    virtual void setCurrentTime(double seconds) = 0;
    virtual double currentTime() const = 0;
    virtual void setVolume(float volume) = 0;  // 1.0 is the file's own level; above 1 amplifies
    virtual float volume() const = 0;
    virtual void setNumberOfLoops(int loops) = 0;  // 0 plays once, loopForever repeats without end
    virtual int numberOfLoops() const = 0;

    void setDelegate(std::weak_ptr<AudioPlayerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<AudioPlayerDelegate> delegate() const { return delegate_.lock(); }

protected:
    // For backends: reports the end of playback to the delegate, if it is still there.
    void notifyFinished(bool successfully);
    void notifyDecodeError();

private:
    std::weak_ptr<AudioPlayerDelegate> delegate_;
};

}  // namespace platform
