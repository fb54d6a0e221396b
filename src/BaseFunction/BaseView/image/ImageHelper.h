#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <memory>

namespace platform {
class View;
}

// New pictures made from pictures and views: the Gaussian blur behind every popup (with its one
// background warm-up at launch), grey copies of locked monsters, silhouettes, glows, rounded
// pictures, snapshots, the transparency test and the visible rectangle. Main thread, except the
// warm-up's blur.
class ImageHelper {
public:
    using ImagePtr = platform::ImagePtr;

    // Blurred with a radius in the picture's pixels; the result is larger by the blur's reach on every
    // side and its edges fade out. Waits while the warm-up blurs.
    static ImagePtr blurImage(const ImagePtr& image, float blurRadius);
    // The navigation view as the screen shows it, at the screen's scale.
    static ImagePtr getScreenShot();
    static ImagePtr getBlurScreenShot();
    // Starts the one-off background blur of a blank screen-sized picture (from system version 7.0).
    static void preloadBlurAsync(float width, float height);
    // For tests and shutdown: waits until a started warm-up has ended.
    static void waitForWarmUp();
    static bool isWarmingUp();

    static ImagePtr getGrayImage(const ImagePtr& image);
    static ImagePtr getBlankImage(const ImagePtr& image, platform::Color color);
    static ImagePtr createImageWithGlow(const ImagePtr& image, float radius, platform::Color glowColor, int depth, bool glowOnly);
    static ImagePtr roundImage(const ImagePtr& image, float cornerRadius);
    static ImagePtr roundImage(const ImagePtr& image, platform::Size size, float cornerRadius);
    static ImagePtr roundImage(const ImagePtr& image, platform::Size size, float cornerRadius, bool fitSize);
    static bool isTransparentWithPoint(const ImagePtr& image, int atX, int atY);
    static ImagePtr getThumbnail(platform::View& view);
    static ImagePtr getThumbnailWithScale(platform::View& view);
    static platform::Rect getCenterRect(const ImagePtr& image, bool keepXCenter, bool keepYCenter);
};
