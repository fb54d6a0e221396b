/*
 * Declares the spinner view: a style picks colour and size, startAnimating and stopAnimating drive
 * a rotation animation, and the drawing is done in drawContent.
 */
#pragma once

#include "platform/ui/View.h"

namespace platform {

// The spinning wheel of twelve spokes shown while something loads.
class ActivityIndicator : public View {
public:
    // Gray draws mid-grey spokes, the other two draw white ones; WhiteLarge is 37 points, the
    // others 20.
    enum class Style { WhiteLarge, White, Gray };
    explicit ActivityIndicator(Style style = Style::White);

    void setStyle(Style style);
    Style style() const { return style_; }
    void setColor(const Color& color);
    bool hidesWhenStopped = true;
    void startAnimating();
    void stopAnimating();
    // Reports whether spinning was requested, not whether the animation is attached.
    bool isAnimatingSpinner() const { return spinning_; }

    void drawContent(DrawContext& context) const override;
    void didMoveToWindow() override;

private:
    Style style_;
    Color color_;
    bool spinning_ = false;
};

}  // namespace platform
