#pragma once

#include "platform/ui/View.h"

namespace platform {

enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// Shows a picture, or plays a sequence of pictures. Touches pass through unless enabled.
class ImageView : public View {
public:
    explicit ImageView(Rect frame = {});
    // Sized to the picture.
    explicit ImageView(ImagePtr image);

    const ImagePtr& image() const { return image_; }
    void setImage(ImagePtr image);
    const ImagePtr& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(ImagePtr image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    // Multiplies the picture's colours (a pressed button darkens its picture this way).
    void setDrawTint(const Color& tint);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode);

    // Frame sequences: the pictures shown in turn over animationDuration seconds (default 1/30 s
    // each), animationRepeatCount times (0 = for ever).
    std::vector<ImagePtr> animationImages;
    double animationDuration = 0;
    int animationRepeatCount = 0;
    void startAnimating();
    void stopAnimating();
    bool isAnimatingImages() const { return hasAnimation(kFramesKey); }
    static constexpr const char* kFramesKey = "frames";

    Size sizeThatFits(Size size) const override;
    void drawContent(DrawContext& context) const override;
    ImagePtr shadowShape() const override { return image_; }
    AnimationValue customValue(const std::string& key) const override;

    // Where the picture lands in the bounds for a content mode.
    static Rect placement(ContentMode mode, Size image, const Rect& bounds);

private:
    ImagePtr image_;
    ImagePtr highlightedImage_;
    bool highlighted_ = false;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    Color tint_ = Color::white();
};

}  // namespace platform
