/*
 * Keeps one process-wide opener behind a mutex, which open uses to make players, and passes a
 * backend's end-of-play and decode-error events to the player's delegate while it still exists.
 */
#include "platform/services/AudioPlayer.h"

#include <mutex>

namespace platform {

namespace {
std::mutex& openerMutex()
{
    static std::mutex lock;
    return lock;
}

AudioPlayer::Opener& installedOpener()
{
    static AudioPlayer::Opener opener;
    return opener;
}
}  // namespace

std::shared_ptr<AudioPlayer> AudioPlayer::open(const std::filesystem::path& file)
{
    // The opener is copied out under the lock and called after the lock is released, so a slow
    // open, or an opener that calls setOpener, neither blocks other callers nor deadlocks.
    Opener opener;
    {
        std::lock_guard lock(openerMutex());
        opener = installedOpener();
    }
    return opener ? opener(file) : nullptr;
}

void AudioPlayer::setOpener(Opener opener)
{
    std::lock_guard lock(openerMutex());
    installedOpener() = std::move(opener);
}

void AudioPlayer::notifyFinished(bool successfully)
{
    if (auto listener = delegate())
        listener->audioPlayerDidFinishPlaying(*this, successfully);
}

void AudioPlayer::notifyDecodeError()
{
    if (auto listener = delegate())
        listener->audioPlayerDecodeErrorDidOccur(*this);
}

}  // namespace platform
