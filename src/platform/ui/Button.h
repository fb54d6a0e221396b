#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <map>
#include <optional>

namespace platform {

// A control with a title, a picture and a background picture per state. A state without its own
// value shows the normal state's; a pressed button without its own pressed pictures is darkened.
class Button : public Control {
public:
    explicit Button(Rect frame = {});

    void setTitle(std::optional<std::string> title, unsigned state = ControlState::Normal);
    std::optional<std::string> titleForState(unsigned state) const;
    void setTitleColor(const Color& color, unsigned state = ControlState::Normal);
    Color titleColorForState(unsigned state) const;
    void setImage(ImagePtr image, unsigned state = ControlState::Normal);
    ImagePtr imageForState(unsigned state) const;
    void setBackgroundImage(ImagePtr image, unsigned state = ControlState::Normal);
    ImagePtr backgroundImageForState(unsigned state) const;

    std::optional<std::string> currentTitle() const { return titleForState(state()); }
    ImagePtr currentImage() const { return imageForState(state()); }
    ImagePtr currentBackgroundImage() const { return backgroundImageForState(state()); }

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    EdgeInsets contentEdgeInsets, titleEdgeInsets, imageEdgeInsets;
    void setInsets(EdgeInsets content, EdgeInsets title, EdgeInsets image);
    bool adjustsImageWhenHighlighted = true;

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;
    void drawContent(DrawContext& context) const override;

protected:
    void stateDidChange() override;

private:
    template <class T>
    static std::optional<T> lookup(const std::map<unsigned, T>& values, unsigned state);
    // Pressed pictures darken; disabled or closed ones without pictures of their own fade, so
    // that the player sees the button will not do what it does when open.
    Color stateTint() const;

    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color> titleColors_;
    std::map<unsigned, ImagePtr> images_;
    std::map<unsigned, ImagePtr> backgrounds_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
};

}  // namespace platform
