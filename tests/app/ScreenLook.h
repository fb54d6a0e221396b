#pragma once

#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/View.h"

#include <string>
#include <vector>

namespace platform {
class Label;
class Window;
}  // namespace platform

// What a person sees wrong on the window as drawn: text too faint against what is drawn behind it,
// text cut where it was meant to fit, controls that take taps lying over each other, and pictures
// that draw nothing. Each problem names the view and the figure.
class ScreenLook {
public:
    // The least contrast between the letters and what is drawn behind them (as for large text).
    static constexpr double kMinimumContrast = 3.0;

    explicit ScreenLook(platform::Window& window);
    std::vector<std::string> problems();

    // "Label 'Summon' (tag 4) at (250, 300 60x20)".
    static std::string describe(const platform::View& view);
    // The title of a button or the text of a label; empty for other views.
    static std::string textOf(const platform::View& view);
    // The contrast of two colours by their relative luminance, 1 to 21.
    static double contrast(const uint8_t* a, const uint8_t* b);

private:
    struct Shown {
        platform::View* view;
        platform::Rect visible;  // the part not clipped away, in window points
    };
    void collect(platform::View& view, platform::Rect clip);
    // The contrast most of the label's letters reach against the pixels they cover, or 0 when the
    // label draws nothing that can be seen (covered, clipped away).
    double letterContrast(platform::Label& label, const platform::Rect& visible);
    void checkControls(const platform::View& parent);
    // Text and pictures that a control drawn over them hides in part (the ground a control stands on
    // is its place, not a problem).
    void checkCovered();
    // How many of the item's pixels in the area the control draws over, 0 when it hides none.
    size_t coveredPixels(platform::View& item, platform::View& control, const platform::Rect& area);

    platform::Window& window_;
    float scale_;
    platform::HeadlessRenderer renderer_;
    platform::ImagePtr drawn_;
    std::vector<Shown> shown_;
    std::vector<std::string> problems_;
};
