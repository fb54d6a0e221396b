/*
 * A button keeps titles, title colours, pictures and background pictures in maps keyed by state
 * bits, and lookup resolves a state to the closest stored value. Setters mark layout (or display,
 * for backgrounds), and stateDidChange marks both. layoutSubviews then loads the resolved title
 * and picture into the label and image view and places them side by side, while drawContent draws
 * the background. Pictures borrowed from another state get stateTint.
 */
#include "platform/ui/Button.h"

#include "platform/ui/DrawContext.h"

namespace platform {

Button::Button(Rect frame) : Control(frame)
{
    imageView_ = std::make_shared<ImageView>();
    titleLabel_ = std::make_shared<Label>();
    // The title defaults to a 15-point system font, centred and white.
    titleLabel_->setFont(Font::systemFont(15));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setTextColor(Color::white());
    addSubview(imageView_);
    addSubview(titleLabel_);
}

template <class T>
std::optional<T> Button::lookup(const std::map<unsigned, T>& values, unsigned state)
{
    // Exact state first, then its parts in order of weight, then normal.
    for (unsigned s : {state, state & ~ControlState::Highlighted, state & ControlState::Selected,
                       state & ControlState::Highlighted, state & ControlState::Disabled, 0u}) {
        // Example: Highlighted|Selected with only Selected stored matches on the second try.
        // Disabled|Selected falls to Selected before Disabled.
        auto it = values.find(s);
        if (it != values.end()) return it->second;
    }
    return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, unsigned state)
{
    // Passing no title removes the state's own title, so that state falls back again.
    if (title) titles_[state] = *title;
    else titles_.erase(state);
    setNeedsLayout();
}

std::optional<std::string> Button::titleForState(unsigned state) const { return lookup(titles_, state); }

void Button::setTitleColor(const Color& color, unsigned state)
{
    titleColors_[state] = color;
    setNeedsLayout();
}

// The colour is white when no state has one.
Color Button::titleColorForState(unsigned state) const { return lookup(titleColors_, state).value_or(Color::white()); }

void Button::setImage(ImagePtr image, unsigned state)
{
    if (image) images_[state] = std::move(image);
    else images_.erase(state);
    setNeedsLayout();
}

ImagePtr Button::imageForState(unsigned state) const { return lookup(images_, state).value_or(nullptr); }

void Button::setBackgroundImage(ImagePtr image, unsigned state)
{
    if (image) backgrounds_[state] = std::move(image);
    else backgrounds_.erase(state);
    // Only display is marked, because backgrounds are drawn, not laid out.
    setNeedsDisplay();
}

ImagePtr Button::backgroundImageForState(unsigned state) const { return lookup(backgrounds_, state).value_or(nullptr); }

void Button::setInsets(EdgeInsets content, EdgeInsets title, EdgeInsets image)
{
    contentEdgeInsets = content;
    titleEdgeInsets = title;
    imageEdgeInsets = image;
    setNeedsLayout();
}

void Button::stateDidChange()
{
    // Layout picks the title and picture; display picks the background.
    setNeedsLayout();
    setNeedsDisplay();
}

Color Button::stateTint() const
{
    // Disabled wins over pressed: white at 45% opacity fades the picture.
    if (state() & ControlState::Disabled) return Color{1, 1, 1, 0.45f};
    bool pressed = isHighlighted() && adjustsImageWhenHighlighted;
    // A pressed picture darkens to 70% only when adjustsImageWhenHighlighted is on.
    return pressed ? Color{0.7f, 0.7f, 0.7f, 1} : Color::white();
}

void Button::layoutSubviews()
{
    unsigned s = state();
    ImagePtr image = imageForState(s);
    imageView_->setImage(image);
    imageView_->setHidden(!image);
    auto title = titleForState(s);
    titleLabel_->setText(title.value_or(""));
    titleLabel_->setTextColor(titleColorForState(s));
    // An empty title also hides the label.
    titleLabel_->setHidden(!title || title->empty());

    // Picture and title side by side as a group, placed by the title's alignment (centred unless the
    // title is set to the left or right edge); each inset shifts its own part.
    const auto groupX = [alignment = titleLabel_->textAlignment()](const Rect& area, float groupWidth) {
        if (alignment == TextAlignment::Left) return area.minX();
        if (alignment == TextAlignment::Right) return area.maxX() - groupWidth;
        return area.minX() + (area.width() - groupWidth) * 0.5f;
    };
    Rect content = contentEdgeInsets.apply(bounds());
    Size imageSize = image ? image->size() : Size{};
    Size titleSize = titleLabel_->isHidden() ? Size{} : titleLabel_->sizeThatFits({0, 0});
    Rect ia = imageEdgeInsets.apply(content), ta = titleEdgeInsets.apply(content);
    // Each part is centred in its own inset rectangle beside the other. The picture counts the
    // title as wide as the content leaves it; the title takes the room its own insets give, so a
    // title moved under the picture by a negative left inset keeps the whole width.
    const float titleBesidePicture = std::min(titleSize.width, std::max(0.f, content.width() - imageSize.width));
    titleSize.width = std::min(titleSize.width, std::max(0.f, ta.width() - imageSize.width));
    // Example: content 100 wide, no insets, picture 20, title 50. The group of 70 is centred,
    // which puts the picture at 15 and the title at 35.
    imageView_->setFrame({groupX(ia, imageSize.width + titleBesidePicture), ia.minY() + (ia.height() - imageSize.height) * 0.5f,
                          imageSize.width, imageSize.height});
    titleLabel_->setFrame({groupX(ta, imageSize.width + titleSize.width) + imageSize.width,
                           ta.minY() + (ta.height() - titleSize.height) * 0.5f, titleSize.width, titleSize.height});
    // Only a picture stored for this exact state is shown untinted; a borrowed one takes the state
    // tint.
    imageView_->setDrawTint(images_.count(s) != 0 ? Color::white() : stateTint());
}

// The offered size is ignored. The answer is the natural size of the parts side by side plus the
// content insets, never smaller than the background.
Size Button::sizeThatFits(Size) const
{
    unsigned s = state();
    Size titleSize = titleLabel_->sizeThatFits({0, 0});
    ImagePtr image = imageForState(s), background = backgroundImageForState(s);
    Size imageSize = image ? image->size() : Size{};
    float w = imageSize.width + titleSize.width + contentEdgeInsets.left + contentEdgeInsets.right;
    float h = std::max(imageSize.height, titleSize.height) + contentEdgeInsets.top + contentEdgeInsets.bottom;
    if (background) {
        w = std::max(w, background->size().width);
        h = std::max(h, background->size().height);
    }
    return {w, h};
}

void Button::drawContent(DrawContext& context) const
{
    unsigned s = state();
    if (ImagePtr background = backgroundImageForState(s)) {
        // The same rule as for the picture applies: only the exact state's own background escapes
        // the tint. The background fills the presentation bounds.
        bool own = backgrounds_.count(s) != 0;
        context.drawImage(*background, presentationBounds(), own ? Color::white() : stateTint());
    }
}

}  // namespace platform
