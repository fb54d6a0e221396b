/*
 * Draws twelve spokes with rising opacity and turns them with a repeating rotation animation under
 * the "spin" key. spinning_ records that spinning was asked for, so didMoveToWindow can restart an
 * animation that was dropped while the view was off screen.
 */
#include "platform/ui/ActivityIndicator.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/Window.h"

#include <cmath>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr const char* kSpinKey = "spin";
}

ActivityIndicator::ActivityIndicator(Style style) : View(Rect(0, 0, 20, 20)), style_(style)
{
    setUserInteractionEnabled(false);
    // Sets colour and size. The view stays hidden until startAnimating.
    setStyle(style);
    setHidden(true);
}

void ActivityIndicator::setStyle(Style style)
{
    style_ = style;
    color_ = style == Style::Gray ? Color::gray(0.5f) : Color::white();
    float side = style == Style::WhiteLarge ? 37.f : 20.f;
    Point c = center();
    setBounds({0, 0, side, side});
    // The centre is kept, so changing size grows or shrinks the wheel in place: 20 to 37 points
    // for WhiteLarge.
    setCenter(c);
}

void ActivityIndicator::setColor(const Color& color)
{
    color_ = color;
    setNeedsDisplay();
}

void ActivityIndicator::startAnimating()
{
    spinning_ = true;
    setHidden(false);
    // Calling it again while spinning only unhides the view and adds no second animation.
    if (hasAnimation(kSpinKey)) return;
    auto spin = std::make_shared<BasicAnimation>("transform.rotation.z");
    spin->fromValue = 0.f;
    spin->toValue = 2 * kPi;
    // One full turn per second, linear and endless.
    spin->timing.duration = 1;
    spin->timing.curve = AnimationCurve::Linear;
    spin->timing.repeatCount = kRepeatForever;
    addAnimation(spin, kSpinKey);
}

void ActivityIndicator::stopAnimating()
{
    spinning_ = false;
    removeAnimation(kSpinKey);
    // With hidesWhenStopped off the wheel stays visible but still.
    if (hidesWhenStopped) setHidden(true);
}

void ActivityIndicator::didMoveToWindow()
{
    // Animations end when a view leaves the screen; a spinning wheel starts again when it returns.
    if (spinning_ && window() && !hasAnimation(kSpinKey)) startAnimating();
}

void ActivityIndicator::drawContent(DrawContext& context) const
{
    Rect b = presentationBounds();
    // For a 20-point wheel: r 10, spokes from 4.5 to 10, width 1.8; the width never drops below
    // 1.5.
    float r = b.width() / 2, inner = r * 0.45f, width = std::max(1.5f, r * 0.18f);
    for (int i = 0; i < 12; ++i) {
        // Spokes are π/6 (30°) apart, starting straight up and going clockwise.
        float a = i * kPi / 6;
        Point dir{std::sin(a), -std::cos(a)}, side{dir.y * -width / 2, dir.x * width / 2};
        Point p0{b.midX() + dir.x * inner, b.midY() + dir.y * inner}, p1{b.midX() + dir.x * r, b.midY() + dir.y * r};
        // Opacity rises from a quarter for spoke 0 to full for spoke 11, scaled by the colour's
        // own alpha.
        Color c = color_.withAlpha(color_.a * (0.25f + 0.75f * static_cast<float>(i) / 11.f));
        context.fillPolygon({p0 + side, p1 + side, p1 - side, p0 - side}, c);
    }
}

}  // namespace platform
