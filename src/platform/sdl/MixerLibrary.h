#pragma once

#include "platform/foundation/SharedLibrary.h"

#include <SDL_mixer.h>

namespace platform {

// SDL2_mixer, opened when the audio device is: a start-up that plays nothing before its first frame
// loads neither it nor its decoders and synthesiser (a dozen libraries).
class MixerLibrary : public SharedLibrary::Table {
public:
    // The game's SDL2_mixer, opened once and kept for the process; nullptr when it cannot be (the
    // game is then silent). Safe from any thread.
    static const MixerLibrary* shared();

    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // Finds every function above in the library; false when one is missing.
    bool findAll(const SharedLibrary& library);
};

}  // namespace platform
