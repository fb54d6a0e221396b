/*
 * Builds a strip as wide as the screen, made of a background picture and seven counters centred in
 * a 254-wide box, with the last counter chosen by isSoul. Both factories differ only in that flag.
 */
#include "screens/lab/strips/TopMaterialControl.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/tower/bars/TopEnergyView.h"

std::shared_ptr<TopMaterialControl> TopMaterialControl::initWithFrame(platform::Rect frame)
{
    auto strip = std::make_shared<TopMaterialControl>(frame, false);
    strip->buildView();
    return strip;
}

std::shared_ptr<TopMaterialControl> TopMaterialControl::initWithSoul(platform::Rect frame)
{
    auto strip = std::make_shared<TopMaterialControl>(frame, true);
    strip->buildView();
    return strip;
}

void TopMaterialControl::buildView()
{
    // Replaces the frame given to the constructor: the height is 96 on tablets and 48 elsewhere.
    setFrame({0, 0, platform::Screen::bounds().size.width, platform::Device::current().isTablet() ? 96.f : 48.f});
    setBackgroundColor(platform::Color::clear());
    auto background = std::make_shared<platform::ImageView>(ImageService::load("top_bg"));
    addSubview(background);
    const platform::Size size = background->bounds().size;
    // The box is centred over the background picture's own width, not over the strip's width.
    auto container = platform::View::make(platform::Rect{(size.width - 254) / 2, 0, 254, size.height});
    addSubview(container);
    // Six fixed counter indices, then 9 for soul or 8 otherwise.
    const int items[7] = {6, 1, 2, 3, 4, 5, isSoul ? 9 : 8};
    for (int i = 0; i < 7; ++i) {
        // Counters step 36 apart, so the seventh starts at 5 + 216 = 221 and ends at 249, inside
        // the 254-wide box.
        auto counter = TopEnergyView::initWithIndex({5.f + 36.f * float(i), 3, 28, 29}, items[i], true);
        // The counter follows the player's changes only under this tag.
        counter->setTag(TopEnergyView::kTagBase + items[i]);
        container->addSubview(counter);
    }
}
