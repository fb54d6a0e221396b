#include "platform/sdl/SdlAudioPlayer.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace platform {

namespace {
constexpr int mixerChannels = 32;

struct MixerState {
    std::mutex mutex;
    bool open = false;
    std::map<std::string, std::weak_ptr<Mix_Chunk>> chunks;        // decoded files, shared by players
    std::map<int, std::weak_ptr<SdlAudioPlayer>> playing;           // channel -> its player
};

MixerState& mixer()
{
    static MixerState state;
    return state;
}

// The mixer's functions: there are players, or an open device, only once the library was opened.
const MixerLibrary& mix() { return *MixerLibrary::shared(); }

std::shared_ptr<Mix_Chunk> loadChunk(const std::filesystem::path& file)
{
    auto& state = mixer();
    {
        std::lock_guard lock(state.mutex);
        if (auto cached = state.chunks[file.string()].lock())
            return cached;
    }
    // Decoding takes SDL's audio lock, which the audio thread holds while it reports a finished
    // channel and waits for this mutex: loading under the mutex would deadlock the two.
    // The file is opened and closed here: the mixer leaks its stream when it refuses a file's format.
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream)
        return nullptr;
    Mix_Chunk* raw = mix().LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (!raw)
        return nullptr;
    std::shared_ptr<Mix_Chunk> chunk(raw, mix().FreeChunk);
    std::lock_guard lock(state.mutex);
    if (auto loadedMeanwhile = state.chunks[file.string()].lock())
        return loadedMeanwhile;
    state.chunks[file.string()] = chunk;
    return chunk;
}
}  // namespace

bool SdlAudioPlayer::openAudio()
{
    auto& state = mixer();
    {
        std::lock_guard lock(state.mutex);
        if (state.open)
            return true;
        if (!MixerLibrary::shared()) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::warn(std::string("No audio: ") + SDL_GetError());
            return false;
        }
        mix().Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::warn(std::string("No audio device: ") + SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        mix().AllocateChannels(mixerChannels);
        mix().ChannelFinished(&SdlAudioPlayer::channelFinished);
        state.open = true;
    }
    AudioPlayer::setOpener(&SdlAudioPlayer::openFile);
    return true;
}

void SdlAudioPlayer::install()
{
    AudioPlayer::setOpener([](const std::filesystem::path& file) -> std::shared_ptr<AudioPlayer> {
        if (openAudio()) return openFile(file);
        AudioPlayer::setOpener(nullptr);  // tried once: no device
        return nullptr;
    });
}

void SdlAudioPlayer::closeAudio()
{
    auto& state = mixer();
    AudioPlayer::setOpener(nullptr);
    {
        std::lock_guard lock(state.mutex);
        if (!state.open)
            return;
        state.playing.clear();
        state.open = false;
    }
    mix().ChannelFinished(nullptr);
    mix().HaltChannel(-1);
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioPlayer> SdlAudioPlayer::openFile(const std::filesystem::path& file)
{
    auto chunk = loadChunk(file);
    if (!chunk)
        return nullptr;
    return std::shared_ptr<SdlAudioPlayer>(new SdlAudioPlayer(std::move(chunk)));
}

SdlAudioPlayer::SdlAudioPlayer(std::shared_ptr<Mix_Chunk> chunk) : chunk_(std::move(chunk)) {}

SdlAudioPlayer::~SdlAudioPlayer() { releaseChannel(); }

bool SdlAudioPlayer::play()
{
    if (channel_ >= 0 && paused_) {
        mix().Resume(channel_);
        paused_ = false;
        return true;
    }
    if (channel_ >= 0)
        return true;
    int channel = mix().PlayChannelTimed(-1, chunk_.get(), loops_, -1);
    if (channel < 0)
        return false;
    channel_ = channel;
    paused_ = false;
    mix().Volume(channel_, static_cast<int>(std::clamp(volume_, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    auto& state = mixer();
    std::lock_guard lock(state.mutex);
    state.playing[channel_] = weak_from_this();
    return true;
}

void SdlAudioPlayer::stop()
{
    if (channel_ >= 0 && !paused_) {
        mix().Pause(channel_);
        paused_ = true;
    }
}

bool SdlAudioPlayer::isPlaying() const { return channel_ >= 0 && !paused_; }

void SdlAudioPlayer::setCurrentTime(double seconds)
{
    // A decoded chunk can only start over: any new position rewinds to the start.
    releaseChannel();
}

double SdlAudioPlayer::currentTime() const { return 0.0; }

void SdlAudioPlayer::setVolume(float volume)
{
    volume_ = volume;
    if (channel_ >= 0)
        mix().Volume(channel_, static_cast<int>(std::clamp(volume_, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

float SdlAudioPlayer::volume() const { return volume_; }

void SdlAudioPlayer::setNumberOfLoops(int loops) { loops_ = loops; }

int SdlAudioPlayer::numberOfLoops() const { return loops_; }

void SdlAudioPlayer::releaseChannel()
{
    if (channel_ < 0)
        return;
    bool open = false;
    {
        auto& state = mixer();
        std::lock_guard lock(state.mutex);
        state.playing.erase(channel_);  // our own halt is no end of playback
        open = state.open;
    }
    // A player that outlives the mixer (closed audio halted every channel) has nothing to halt.
    if (open) mix().HaltChannel(channel_);
    channel_ = -1;
    paused_ = false;
}

void SdlAudioPlayer::channelFinished(int channel)
{
    std::weak_ptr<SdlAudioPlayer> player;
    {
        auto& state = mixer();
        std::lock_guard lock(state.mutex);
        auto found = state.playing.find(channel);
        if (found == state.playing.end())
            return;
        player = found->second;
        state.playing.erase(found);
    }
    RunLoop::main().post([player] {
        if (auto alive = player.lock())
            alive->didFinish();
    });
}

void SdlAudioPlayer::didFinish()
{
    channel_ = -1;
    paused_ = false;
    notifyFinished(true);
}

}  // namespace platform
