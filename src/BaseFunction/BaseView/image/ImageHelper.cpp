/*
 * Image utilities built on one shared blur context and the platform image operations. Screenshots
 * render the navigation view headlessly, and blurring goes through SingletonCIContext. A warm-up
 * task holds that context on a serial queue, so isWarmingUp reads true from the preloadBlurAsync
 * call until the task releases it, and waitForWarmUp blocks until all queued warm-ups finish.
 * Helpers that take a picture return null or an empty rect for a missing one, except
 * isTransparentWithPoint, which reports it transparent.
 */
#include "BaseFunction/BaseView/image/ImageHelper.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/SingletonCIContext.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"

namespace {
constexpr float kScreenBlurRadius = 8.0f;
// The lowest system version on which the warm-up runs at all.
constexpr float kFirstBlurringSystem = 7.0f;

platform::SerialQueue& warmUpQueue()
{
    // Created on first use; being a single queue, it runs warm-ups one at a time in call order.
    static platform::SerialQueue queue("ImageHelper.warmUp");
    return queue;
}
}  // namespace

ImageHelper::ImagePtr ImageHelper::blurImage(const ImagePtr& image, float blurRadius)
{
    if (!image) return nullptr;
    return SingletonCIContext::context()->gaussianBlur(*image, blurRadius);
}

ImageHelper::ImagePtr ImageHelper::getScreenShot()
{
    auto navigation = ViewManager::shareInstance()->NavigationController();
    // Null before a navigation controller or its view exists.
    if (!navigation || !navigation->view()) return nullptr;
    return platform::HeadlessRenderer::snapshot(*navigation->view(), platform::Screen::scale());
}

ImageHelper::ImagePtr ImageHelper::getBlurScreenShot() { return blurImage(getScreenShot(), kScreenBlurRadius); }

// Both arguments are ignored.
void ImageHelper::preloadBlurAsync(float, float)
{
    if (platform::Device::current().systemVersion() < kFirstBlurringSystem) return;
    auto context = SingletonCIContext::context();
    // The hold is taken before queuing and copied into the task, which releases it after the blur.
    auto lock = context->hold();
    float scale = platform::Screen::scale();
    warmUpQueue().async([scale, context, lock] {
        // Our blur keeps nothing to warm and a blank picture blurs to nothing at once, so one pixel
        // stands for the screen (a screen-sized blank cost two screen-sized allocations at the start).
        platform::Image blank(1, 1, scale);
        context->gaussianBlur(blank, kScreenBlurRadius);
        context->release(lock);
    });
}

void ImageHelper::waitForWarmUp() { warmUpQueue().waitUntilIdle(); }

bool ImageHelper::isWarmingUp() { return SingletonCIContext::context()->isHeld(); }

ImageHelper::ImagePtr ImageHelper::getGrayImage(const ImagePtr& image)
{
    // Also null for a picture with zero pixel width.
    return image && image->pixelWidth() > 0 ? platform::ImageOps::grayCopy(*image) : nullptr;
}

ImageHelper::ImagePtr ImageHelper::getBlankImage(const ImagePtr& image, platform::Color color)
{
    return image ? platform::ImageOps::silhouette(*image, color) : nullptr;
}

ImageHelper::ImagePtr ImageHelper::createImageWithGlow(const ImagePtr& image, float radius, platform::Color glowColor, int depth,
                                                       bool glowOnly)
{
    return image ? platform::ImageOps::glow(*image, radius, glowColor, depth, glowOnly) : nullptr;
}

ImageHelper::ImagePtr ImageHelper::roundImage(const ImagePtr& image, float cornerRadius)
{
    return image ? roundImage(image, image->size(), cornerRadius) : nullptr;
}

ImageHelper::ImagePtr ImageHelper::roundImage(const ImagePtr& image, platform::Size size, float cornerRadius)
{
    // The shorter overloads default the size to the picture's own and fitSize to false.
    return roundImage(image, size, cornerRadius, false);
}

ImageHelper::ImagePtr ImageHelper::roundImage(const ImagePtr& image, platform::Size size, float cornerRadius, bool fitSize)
{
    return image ? platform::ImageOps::roundedClip(*image, size, cornerRadius, fitSize) : nullptr;
}

bool ImageHelper::isTransparentWithPoint(const ImagePtr& image, int atX, int atY)
{
    // A missing picture counts as transparent at every point.
    return !image || platform::ImageOps::isTransparentAt(*image, atX, atY);
}

// Scale 1 here, against screen scale in getThumbnailWithScale, so that one yields more pixels on
// high-density screens.
ImageHelper::ImagePtr ImageHelper::getThumbnail(platform::View& view) { return platform::HeadlessRenderer::snapshot(view, 1); }

ImageHelper::ImagePtr ImageHelper::getThumbnailWithScale(platform::View& view)
{
    return platform::HeadlessRenderer::snapshot(view, platform::Screen::scale());
}

platform::Rect ImageHelper::getCenterRect(const ImagePtr& image, bool keepXCenter, bool keepYCenter)
{
    return image ? platform::ImageOps::visibleBounds(*image, keepXCenter, keepYCenter) : platform::Rect{};
}
