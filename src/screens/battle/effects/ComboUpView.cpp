/*
 * Fills the view with vertical copies of one background tile, two more than its height needs.
 * beginAnimation then slides them up by one tile height each second, forever, so the repeating
 * tiles look like an endless loop. buildView must run first, because the shift is read from
 * partHeight.
 */
#include "screens/battle/effects/ComboUpView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/ui/ImageView.h"

#include <cmath>

std::shared_ptr<ComboUpView> ComboUpView::initWithFrame(platform::Rect frame)
{
    auto view = std::make_shared<ComboUpView>(frame);
    view->buildView();
    return view;
}

void ComboUpView::buildView()
{
    setUserInteractionEnabled(false);
    auto image = ImageService::load("combo_up_bg");
    partHeight = image ? image->size().height : 0;
    // A missing or zero-height tile leaves the view empty and partHeight at 0, so the animation
    // moves nothing.
    if (partHeight <= 0)
        return;
    // For a height of 100 and a tile of 40: trunc(2.5 + 2) gives 4 tiles, covering 160 points.
    const int count = static_cast<int>(std::trunc(bounds().height() / partHeight + 2));
    for (int k = 0; k < count; ++k) {
        auto tile = std::make_shared<platform::ImageView>(platform::Rect(0, static_cast<float>(k) * partHeight, bounds().width(), partHeight));
        tile->setImage(image);
        addSubview(tile);
    }
}

void ComboUpView::beginAnimation()
{
    setTransform(platform::AffineTransform::identity());
    platform::AnimationTiming timing;
    timing.duration = 1;
    timing.curve = platform::AnimationCurve::Linear;
    timing.repeatCount = platform::kRepeatForever;
    const float shift = partHeight;
    platform::View::animate(timing, [&] { setTransform(platform::AffineTransform::translation(0, -shift)); });
}
