/*
 * Builds the running-light border. The view is sized to the picture plus 10 points on each side. A
 * screen-wide column of texture tiles is stacked inside it and masked by the picture's glow
 * outline. The column then scrolls up by one tile height forever. beginAnimation resets and
 * restarts the scroll, and setAnimationDuration restarts it with a new period.
 */
#include "screens/lab/badges/MosterBorderView.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"


std::shared_ptr<MosterBorderView> MosterBorderView::initWithImage(const platform::ImagePtr& image, int rarity)
{
    // Rarity below 5 takes one light texture; rarity 5 and above takes the other.
    return initWithImageAndTexture(image, ImageService::load(rarity < 5 ? "monster_border_plight" : "monster_border_rlight"));
}

std::shared_ptr<MosterBorderView> MosterBorderView::initWithImageAndTexture(const platform::ImagePtr& image,
                                                                            const platform::ImagePtr& texture)
{
    auto border = std::make_shared<MosterBorderView>();
    border->_image = image;
    border->_texture = texture;
    border->buildView();
    border->setUserInteractionEnabled(false);
    return border;
}

void MosterBorderView::buildView()
{
    const platform::Size picture = _image ? _image->size() : platform::Size{};
    setBounds({0, 0, picture.width + 20, picture.height + 20});
    const float screenWidth = platform::Screen::bounds().size.width;
    const platform::Size texture = _texture ? _texture->size() : platform::Size{screenWidth, 1};
    // The tile height keeps the texture's aspect ratio at screen width: a 100 by 20 texture on a
    // 400-wide screen gives tiles 80 high.
    _textureHeight = texture.width > 0 ? screenWidth / texture.width * texture.height : 0;
    // The count is the picture height in tiles plus 2, truncated: a picture 150 high with 80-point
    // tiles gives int(1.875 + 2) = 3 tiles.
    const int tiles = _textureHeight > 0 ? int(picture.height / _textureHeight + 2) : 0;
    // The column is centred horizontally on the border, so it overhangs on both sides when the
    // screen is wider than the border.
    _backgroundView = platform::View::make(
        platform::Rect{(bounds().size.width - screenWidth) * 0.5f, 0, screenWidth, float(tiles) * _textureHeight});
    for (int i = 0; i < tiles; ++i) {
        auto tile = std::make_shared<platform::ImageView>(_texture);
        tile->setFrame({0, float(i) * _textureHeight, screenWidth, _textureHeight});
        _backgroundView->addSubview(tile);
    }
    addSubview(_backgroundView);
    if (auto glow = ImageHelper::createImageWithGlow(_image, 10, platform::Color::white(), 5, true)) {
        const platform::Size size = glow->size();
        // The glow image becomes the mask, centred and raised 3 points, so the texture shows only
        // along the outline.
        setMaskImage(glow, {(bounds().size.width - size.width) * 0.5f, (bounds().size.height - size.height) * 0.5f - 3,
                            size.width, size.height});
    }
    _animationDuration = 20;
    beginAnimation();
}

void MosterBorderView::beginAnimation()
{
    _backgroundView->setTransform(platform::AffineTransform::identity());
    platform::AnimationTiming timing;
    timing.duration = _animationDuration;
    timing.curve = platform::AnimationCurve::Linear;
    timing.repeatCount = platform::kRepeatForever;
    // Because the tiles repeat, scrolling exactly one tile height and then restarting from
    // identity loops without a visible jump.
    const float shift = -_textureHeight;
    auto column = _backgroundView;
    platform::View::animate(timing, [column, shift] { column->setTransform(platform::AffineTransform::translation(0, shift)); });
}

void MosterBorderView::stopAnimation()
{
    _backgroundView->removeAllAnimations();
}

void MosterBorderView::setAnimationDuration(float seconds)
{
    _animationDuration = seconds;
    // Stopping first drops the running repeat, so the new duration starts from a reset position.
    stopAnimation();
    beginAnimation();
}
