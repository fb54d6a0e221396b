/*
 * Decodes GIF bytes with SDL_image into image frames and sets them on the view to loop without
 * end, timing the loop by the summed frame delays.
 */
#include "BaseFunction/BaseView/animation/AnimatedGIF.h"

#include <SDL2/SDL_image.h>

#include <cmath>

bool AnimatedGIF::setImageViewGif(const std::vector<uint8_t>& data, platform::ImageView& imgView)
{
    if (data.empty()) return false;
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!source) return false;
    // The 1 makes SDL_image free the source, so no separate close is needed.
    IMG_Animation* animation = IMG_LoadAnimation_RW(source, 1);
    if (!animation) return false;
    std::vector<platform::ImagePtr> frames;
    long hundredths = 0;
    for (int i = 0; i < animation->count; ++i) {
        if (auto frame = platform::Image::fromSurface(animation->frames[i], 1)) frames.push_back(std::move(frame));
        // Frame delays are whole hundredths of a second in a GIF.
        hundredths += std::lround(animation->delays[i] / 10.0);
    }
    IMG_FreeAnimation(animation);
    // A frame that fails to convert is skipped, but its delay still counts toward the duration.
    if (frames.empty()) return false;
    imgView.animationImages = std::move(frames);
    imgView.animationDuration = static_cast<double>(hundredths) / 100.0;
    // 0 repeats without end.
    imgView.animationRepeatCount = 0;
    imgView.startAnimating();
    return true;
}
