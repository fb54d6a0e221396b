/*
 * Draws a stretchable track, a fill laid over it from the left, and a light centred near the
 * fill's right end. setProgress clamps the value to the range from 0 to the maximum and resizes
 * the fill. The light is moved after every resize so it follows the fill's end.
 */
#include "screens/mall/purchase/AccumulationProgressBar.h"

#include "BaseFunction/BaseView/image/ImageService.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMinimumFill = 10;

platform::ImagePtr stretched(const std::string& name) { return ImageService::loadStretchable(name, 8, 0); }
}  // namespace

AccumulationProgressBar::AccumulationProgressBar(platform::Rect frame) : platform::View(frame)
{
    const float height = bounds().height();
    _backgroudView = std::make_shared<platform::ImageView>(bounds());
    _backgroudView->setImage(stretched("dungeon_process_bg"));
    addSubview(_backgroudView);
    auto fill = stretched("dungeon_process");
    // Before any progress is set, the fill takes the picture's own width, or 10 without a picture.
    _trunkView = std::make_shared<platform::ImageView>(platform::Rect{0, 0, fill ? fill->size().width : kMinimumFill, height});
    _trunkView->setImage(fill);
    addSubview(_trunkView);
    _lightView = std::make_shared<platform::ImageView>(ImageService::load("dungeon_process_light"));
    const auto size = _lightView->bounds().size;
    _lightView->setFrame({0, std::trunc((height - size.height) / 2), size.width, size.height});
    addSubview(_lightView);
    placeLight();
}

void AccumulationProgressBar::placeLight()
{
    const auto frame = _lightView->frame();
    // The light is centred on the fill's end, shifted 2 left and truncated: a 100-wide fill and a
    // 20-wide light give x 88.
    _lightView->setFrame({std::trunc(_trunkView->frame().maxX() - frame.width() / 2 - 2), frame.y(), frame.width(), frame.height()});
}

void AccumulationProgressBar::setProgress(float progress)
{
    // A negative maximum clamps to 0.
    _progress = std::clamp(progress, 0.f, std::max(0.f, _maxValue));
    updateProgress(_progress, _maxValue);
}

void AccumulationProgressBar::updateProgress(float value, float maximum)
{
    // The width scales with the bar: 30 of 100 on a 185-wide bar gives 55.5. A zero maximum gives
    // no width, so the 10-wide minimum applies.
    const float width = maximum > 0 ? value / maximum * bounds().width() : 0;
    _trunkView->setFrame({0, 0, std::max(width, kMinimumFill), bounds().height()});
    placeLight();
}
