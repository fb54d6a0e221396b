#pragma once

#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/View.h"

#include <string>
#include <vector>

class LetterPixels;

namespace platform {
class Label;
class Window;
}  // namespace platform

// What a person sees wrong on the window as drawn: text too faint against the pixels drawn behind
// it, plain text laid over a picture that is not its plate (outlined text over a figure), text cut
// where it was meant to fit (or ended with an ellipsis), a card's parts reaching out of its frame,
// controls that take taps lying over each other, and pictures that draw nothing. Each problem names the view and the figure.
class ScreenLook {
public:
    // The least contrast between the letters' fill and what is drawn behind them (as for large text).
    static constexpr double kMinimumContrast = 3.0;
    // Where an outline that stands out from the ground (by kMinimumContrast, and from the fill as much)
    // frames the letters, their fill needs only this contrast to the ground there...
    static constexpr double kOutlinedFillContrast = 1.25;
    // ...but half of the fill needs this much: white on cream (1.0 to 1.3) reads as hollow rings even
    // in a dark outline, while white that crosses a strong yellow on its way over a dark plate reads.
    static constexpr double kTypicalFillContrast = 1.5;
    // An outline that stands out from the ground by less than this draws no edge of its own.
    static constexpr double kOutlineEdgeContrast = 2.0;
    // A ground with drawn edges at this share of its pixels is a picture, not a plate.
    static constexpr double kPictureEdges = 0.02;
    // A picture with drawn edges at this share of its pixels under the letters, and at least this wide
    // and tall (points), is a figure: detail that even outlined letters are lost over (smaller ones are
    // the icons that counts and marks are laid on)...
    static constexpr double kFigureEdges = 0.2;
    static constexpr float kFigureSize = 40;
    // ...where its pixels reach through this share of the letters' height: letters that only touch
    // its edge stand beside it.
    static constexpr double kFigureCrossed = 0.9;

    explicit ScreenLook(platform::Window& window);
    std::vector<std::string> problems();

    // "Label 'Summon' (tag 4) at (250, 300 60x20)".
    static std::string describe(const platform::View& view);
    // The title of a button or the text of a label; empty for other views.
    static std::string textOf(const platform::View& view);
    // Whether the view is a card: a face with its picture, name plate and counts inside a frame.
    static bool isCard(const platform::View& view);

private:
    struct Shown {
        platform::View* view;
        platform::Rect visible;  // the part not clipped away, in window points
        bool offScreen;          // most of what no view clips away lies beyond the window's edge
    };
    // clip: what the window and the clipping views let through; clippedBy: what the clipping views do.
    void collect(platform::View& view, platform::Rect clip, platform::Rect clippedBy);
    // The window drawn as if the views were not there.
    platform::ImagePtr renderWithout(const std::vector<platform::View*>& views);
    // The readability of the label's letters against the pixels behind them, whether they are cut,
    // and, on an uneven ground, the pictures they lie over.
    void checkLetters(size_t index);
    // The pictures drawn before the label whose pixels lie under its letters, except its plate; for
    // outlined letters, only the figures.
    void checkPicturesUnder(size_t labelIndex, const LetterPixels& letters);
    // The card's pictures and texts that draw outside its frame (its back-most picture).
    void checkCard(platform::View& card);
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
