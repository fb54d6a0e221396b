/*
 * Binds SDL2_mixer's functions at run time. shared() opens the library once through
 * SharedLibrary::keepTable and holds the result in a function-local static. findAll fills the
 * table's function pointers by name.
 */
#include "platform/sdl/MixerLibrary.h"

namespace platform {

const MixerLibrary* MixerLibrary::shared()
{
    // Kept for the life of the process: the audio thread may still be reporting while it exits.
    static const MixerLibrary* library = SharedLibrary::keepTable<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0", "SDL2_mixer cannot be loaded: the game stays silent");
    return library;
}

bool MixerLibrary::findAll(const SharedLibrary& library)
{
    // The && chain stops at the first name that is not found and returns false, leaving every
    // later pointer nullptr.
    return library.find("Mix_Init", Init) &&
           library.find("Mix_Quit", Quit) &&
           library.find("Mix_OpenAudio", OpenAudio) &&
           library.find("Mix_CloseAudio", CloseAudio) &&
           library.find("Mix_AllocateChannels", AllocateChannels) &&
           library.find("Mix_ChannelFinished", ChannelFinished) &&
           library.find("Mix_LoadWAV_RW", LoadWAV_RW) &&
           library.find("Mix_FreeChunk", FreeChunk) &&
           library.find("Mix_PlayChannelTimed", PlayChannelTimed) &&
           library.find("Mix_HaltChannel", HaltChannel) &&
           library.find("Mix_Pause", Pause) &&
           library.find("Mix_Resume", Resume) &&
           library.find("Mix_Volume", Volume);
}

}  // namespace platform
