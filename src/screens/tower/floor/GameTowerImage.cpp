/*
 * Turns a tower index and a slice kind into a loaded picture by formatting the index into a name
 * pattern; when nothing loads, the same pattern is retried with index 100.
 */
#include "screens/tower/floor/GameTowerImage.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/Format.h"

namespace {
// The package draws the generated towers (the endless tower, 100000) with the pictures of index 100.
constexpr int32_t kGeneratedTowerIndex = 100;

platform::ImagePtr towerPicture(const char* format, int32_t index)
{
    // A failed load returns nothing, so index 7 without "tower_top_7" falls to "tower_top_100"; if
    // that is absent too, the result is nullptr.
    if (auto image = ImageService::load(platform::format(format, {index}))) return image;
    return ImageService::load(platform::format(format, {kGeneratedTowerIndex}));
}
}  // namespace

platform::ImagePtr GameTowerImage::getFloorBg(int32_t index, int32_t type)
{
    switch (type) {
    case Center: return towerPicture("tower_center_%d", index);
    case Top: return towerPicture("tower_top_%d", index);
    case Bottom: return towerPicture("tower_bottom_%d", index);
    default: return nullptr;
    }
}

platform::ImagePtr GameTowerImage::getTowerBg(int32_t index)
{
    if (index == 1) return ImageService::load("ui_collect_bg");
    return towerPicture("tower_bg_%d", index);
}
