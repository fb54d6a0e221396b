/*
 * Shows a picture, or a highlighted one, with a tint and a content mode, and each setter requests
 * a redisplay. Drawing reads the Contents presentation value, which customValue fills from the
 * current pictures and a frames animation can replace with animationImages. The picture is then
 * placed with placement unless it is stretchable.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/DrawContext.h"

namespace platform {

ImageView::ImageView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

// Delegates to the frame constructor so interaction stays disabled; a null picture gives a
// zero-size frame.
ImageView::ImageView(ImagePtr image) : ImageView(Rect{{0, 0}, image ? image->size() : Size{}}) { image_ = std::move(image); }

void ImageView::setImage(ImagePtr image)
{
    image_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlightedImage(ImagePtr image)
{
    highlightedImage_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void ImageView::setDrawTint(const Color& tint)
{
    if (tint == tint_) return;
    tint_ = tint;
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode)
{
    contentMode_ = mode;
    setNeedsDisplay();
}

void ImageView::startAnimating()
{
    if (animationImages.empty()) return;
    auto frames = std::make_shared<KeyframeAnimation>("contents");
    for (auto& img : animationImages) frames->values.push_back(img);
    // With no duration, frames run at 30 per second: 15 images give 0.5 s.
    frames->timing.duration = animationDuration > 0 ? animationDuration : animationImages.size() / 30.0;
    frames->timing.curve = AnimationCurve::Linear;
    // Zero or negative counts repeat for ever.
    frames->timing.repeatCount = animationRepeatCount <= 0 ? kRepeatForever : static_cast<float>(animationRepeatCount);
    addAnimation(frames, kFramesKey);
}

void ImageView::stopAnimating() { removeAnimation(kFramesKey); }

AnimationValue ImageView::customValue(const std::string& key) const
{
    // Highlighted shows the highlighted picture only when one is set, and the normal picture
    // otherwise.
    if (key == "contents") return highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
    return View::customValue(key);
}

Size ImageView::sizeThatFits(Size) const { return image_ ? image_->size() : Size{}; }

Rect ImageView::placement(ContentMode mode, Size img, const Rect& b)
{
    switch (mode) {
    case ContentMode::ScaleToFill: return b;
    case ContentMode::AspectFit:
    case ContentMode::AspectFill: {
        // A picture with no width or height cannot be scaled, so it fills the bounds.
        if (img.width <= 0 || img.height <= 0) return b;
        float kx = b.width() / img.width, ky = b.height() / img.height;
        // Fit takes the smaller scale so the whole picture shows, fill the larger so it covers. A
        // 100x50 picture in 200x200 bounds gives kx 2 and ky 4: fit is 200x100 at y 50, fill is
        // 400x200 at x -100.
        float k = mode == ContentMode::AspectFit ? std::min(kx, ky) : std::max(kx, ky);
        Size s{img.width * k, img.height * k};
        return {b.midX() - s.width / 2, b.midY() - s.height / 2, s.width, s.height};
    }
    default: break;
    }
    // Other modes keep the picture's size, centred on each axis unless the mode pins an edge.
    float x = b.midX() - img.width / 2, y = b.midY() - img.height / 2;
    if (mode == ContentMode::Left || mode == ContentMode::TopLeft || mode == ContentMode::BottomLeft) x = b.minX();
    if (mode == ContentMode::Right || mode == ContentMode::TopRight || mode == ContentMode::BottomRight) x = b.maxX() - img.width;
    if (mode == ContentMode::Top || mode == ContentMode::TopLeft || mode == ContentMode::TopRight) y = b.minY();
    if (mode == ContentMode::Bottom || mode == ContentMode::BottomLeft || mode == ContentMode::BottomRight) y = b.maxY() - img.height;
    return {x, y, img.width, img.height};
}

void ImageView::drawContent(DrawContext& context) const
{
    auto shown = presentationValue(AnimatedProperty::Contents);
    const ImagePtr* image = std::get_if<ImagePtr>(&shown);
    // Nothing is drawn when the value holds no picture or a null one.
    if (!image || !*image) return;
    Rect b = presentationBounds();
    context.drawImage(**image, (*image)->isStretchable() ? b : placement(contentMode_, (*image)->size(), b), tint_);
}

}  // namespace platform
