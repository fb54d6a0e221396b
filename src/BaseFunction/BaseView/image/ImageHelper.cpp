#include "BaseFunction/BaseView/image/ImageHelper.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"

#include <mutex>

using platform::ImageOps::gaussianBlur;

namespace {
constexpr float kScreenBlurRadius = 8.0f;
constexpr float kFirstBlurringSystem = 7.0f;

// The blur lock slot: filled by the warm-up while it runs. A blur holds its own reference to the
// lock it took, so the lock outlives the slot being emptied under it.
std::mutex slotMutex;
std::shared_ptr<std::mutex> blurLockSlot;

std::shared_ptr<std::mutex> blurLock()
{
    std::lock_guard guard(slotMutex);
    return blurLockSlot;
}

void setBlurLock(std::shared_ptr<std::mutex> lock)
{
    std::lock_guard guard(slotMutex);
    blurLockSlot = std::move(lock);
}

// Empties the slot only while it still holds this warm-up's lock.
void clearBlurLock(const std::shared_ptr<std::mutex>& lock)
{
    std::lock_guard guard(slotMutex);
    if (blurLockSlot == lock) blurLockSlot.reset();
}

platform::SerialQueue& warmUpQueue()
{
    static platform::SerialQueue queue("ImageHelper.warmUp");
    return queue;
}
}  // namespace

ImageHelper::ImagePtr ImageHelper::blurImage(const ImagePtr& image, float blurRadius)
{
    if (!image) return nullptr;
    std::shared_ptr<std::mutex> lock = blurLock();
    std::unique_lock<std::mutex> held;
    if (lock) held = std::unique_lock(*lock);
    return gaussianBlur(*image, blurRadius);
}

ImageHelper::ImagePtr ImageHelper::getScreenShot()
{
    auto navigation = ViewManager::shareInstance()->NavigationController();
    if (!navigation || !navigation->view()) return nullptr;
    return platform::HeadlessRenderer::snapshot(*navigation->view(), platform::Screen::scale());
}

ImageHelper::ImagePtr ImageHelper::getBlurScreenShot() { return blurImage(getScreenShot(), kScreenBlurRadius); }

void ImageHelper::preloadBlurAsync(float width, float height)
{
    if (platform::Device::current().systemVersion() < kFirstBlurringSystem) return;
    auto lock = std::make_shared<std::mutex>();
    setBlurLock(lock);
    float scale = platform::Screen::scale();
    warmUpQueue().async([width, height, scale, lock] {
        auto blank = std::make_shared<platform::Image>(static_cast<int>(width * scale), static_cast<int>(height * scale), scale);
        blurImage(blank, kScreenBlurRadius);
        clearBlurLock(lock);
    });
}

void ImageHelper::waitForWarmUp() { warmUpQueue().waitUntilIdle(); }

bool ImageHelper::isWarmingUp() { return blurLock() != nullptr; }

ImageHelper::ImagePtr ImageHelper::getGrayImage(const ImagePtr& image)
{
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
    return roundImage(image, size, cornerRadius, false);
}

ImageHelper::ImagePtr ImageHelper::roundImage(const ImagePtr& image, platform::Size size, float cornerRadius, bool fitSize)
{
    return image ? platform::ImageOps::roundedClip(*image, size, cornerRadius, fitSize) : nullptr;
}

bool ImageHelper::isTransparentWithPoint(const ImagePtr& image, int atX, int atY)
{
    return !image || platform::ImageOps::isTransparentAt(*image, atX, atY);
}

ImageHelper::ImagePtr ImageHelper::getThumbnail(platform::View& view) { return platform::HeadlessRenderer::snapshot(view, 1); }

ImageHelper::ImagePtr ImageHelper::getThumbnailWithScale(platform::View& view)
{
    return platform::HeadlessRenderer::snapshot(view, platform::Screen::scale());
}

platform::Rect ImageHelper::getCenterRect(const ImagePtr& image, bool keepXCenter, bool keepYCenter)
{
    return image ? platform::ImageOps::visibleBounds(*image, keepXCenter, keepYCenter) : platform::Rect{};
}
