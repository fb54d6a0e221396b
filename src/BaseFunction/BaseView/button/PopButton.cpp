/*
 * Pressing shrinks the button to 90% of the transform it had when the finger went down, over 0.1
 * s. Lifting or cancelling animates back to that saved transform over 0.2 s. The title is read and
 * written by looking up the child view tagged kTitleTag, so only buttons whose factory added that
 * label have a title.
 */
#include "BaseFunction/BaseView/button/PopButton.h"

namespace {
constexpr float kPressedScale = 0.9f;
constexpr double kPressSeconds = 0.1;
constexpr double kReleaseSeconds = 0.2;
}  // namespace

void PopButton::touchesBegan(const platform::TouchSet& touches, const platform::Event& event)
{
    Button::touchesBegan(touches, event);
    // Shrinks from whatever transform a running animation left, and returns to it.
    _originalTransform = transform();
    // The scale is applied on top of the saved transform, so a button that is already scaled or
    // moved keeps that look while it shrinks.
    View::animate(kPressSeconds, [this] { setTransform(_originalTransform.scaled(kPressedScale, kPressedScale)); });
}

void PopButton::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    Button::touchesEnded(touches, event);
    springBack();
}

void PopButton::touchesCancelled(const platform::TouchSet& touches, const platform::Event& event)
{
    Button::touchesCancelled(touches, event);
    springBack();
}

void PopButton::springBack()
{
    View::animate(kReleaseSeconds, [this] { setTransform(_originalTransform); });
}

void PopButton::setButtonText(const std::string& text)
{
    // Does nothing when no child has the tag, or when that child is not a Label.
    if (auto* label = dynamic_cast<platform::Label*>(viewWithTag(kTitleTag))) label->setText(text);
}

std::optional<std::string> PopButton::getButtonText()
{
    if (auto* label = dynamic_cast<platform::Label*>(viewWithTag(kTitleTag))) return label->text();
    // Reached when the tagged label is missing, so callers can tell "no title" apart from an empty
    // one.
    return std::nullopt;
}
