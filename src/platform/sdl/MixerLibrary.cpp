#include "platform/sdl/MixerLibrary.h"

#include "platform/foundation/Log.h"

namespace platform {

const MixerLibrary* MixerLibrary::shared()
{
    // Kept for the life of the process: the audio thread may still be reporting while it exits.
    static const MixerLibrary* library = [] {
        auto opened = open("libSDL2_mixer-2.0.so.0");
        if (!opened) Log::warn("SDL2_mixer cannot be loaded: the game stays silent");
        return opened.release();
    }();
    return library;
}

std::unique_ptr<MixerLibrary> MixerLibrary::open(const char* soname)
{
    auto library = SharedLibrary::open(soname);
    if (!library) return nullptr;
    auto mixer = std::make_unique<MixerLibrary>();
    const SharedLibrary& l = *library;
    const bool complete = l.find("Mix_Init", mixer->Init) && l.find("Mix_Quit", mixer->Quit) &&
                          l.find("Mix_OpenAudio", mixer->OpenAudio) && l.find("Mix_CloseAudio", mixer->CloseAudio) &&
                          l.find("Mix_AllocateChannels", mixer->AllocateChannels) &&
                          l.find("Mix_ChannelFinished", mixer->ChannelFinished) && l.find("Mix_LoadWAV_RW", mixer->LoadWAV_RW) &&
                          l.find("Mix_FreeChunk", mixer->FreeChunk) && l.find("Mix_PlayChannelTimed", mixer->PlayChannelTimed) &&
                          l.find("Mix_HaltChannel", mixer->HaltChannel) && l.find("Mix_Pause", mixer->Pause) &&
                          l.find("Mix_Resume", mixer->Resume) && l.find("Mix_Volume", mixer->Volume);
    if (!complete) return nullptr;
    mixer->library_ = std::move(library);
    return mixer;
}

}  // namespace platform
