#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>

// A light running round the outline of a monster picture: a column of light texture scrolling up,
// seen only through the white glow outline of the picture.
class MosterBorderView : public platform::View {
public:
    static std::shared_ptr<MosterBorderView> initWithImage(const platform::ImagePtr& image, int rarity);
    static std::shared_ptr<MosterBorderView> initWithImageAndTexture(const platform::ImagePtr& image,
                                                                     const platform::ImagePtr& texture);

    void beginAnimation();
    void stopAnimation();
    float animationDuration() const { return _animationDuration; }
    void setAnimationDuration(float seconds);

    const std::shared_ptr<platform::View>& backgroundView() const { return _backgroundView; }
    float textureHeight() const { return _textureHeight; }

private:
    void buildView();

    platform::ImagePtr _image;
    platform::ImagePtr _texture;
    std::shared_ptr<platform::View> _backgroundView;
    float _textureHeight = 0;
    float _animationDuration = 0;
};
