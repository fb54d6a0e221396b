#pragma once

#include "platform/ui/Image.h"

#include <array>
#include <cstddef>
#include <vector>

// The pixels a label draws on the window, told apart by comparing three pictures of it: as shown,
// without the label (the ground actually behind its letters), and with its letters in another colour
// (which moves only the letters' fill). What the fill does not move but the label draws is its
// outline or shadow.
class LetterPixels {
public:
    // A box of device pixels, end exclusive.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
        size_t area() const { return isEmpty() ? 0 : size_t(x1 - x0) * size_t(y1 - y0); }
    };

    LetterPixels(const platform::Image& shown, const platform::Image& behind, const platform::Image& recoloured, Box area);

    // Pixels mostly covered by the letters' fill (their cores, not their soft rims).
    size_t fillPixels() const { return fill_.size(); }
    // Pixels of the outline or shadow drawn around the letters.
    size_t outlinePixels() const { return outline_.size(); }
    // Whether the letters carry an outline or shadow of their own that frames them.
    bool outlined() const { return outline_.size() * 2 >= fill_.size() && !outline_.empty(); }
    // The contrast that all but the weakest quarter of the fill reaches against the ground behind it.
    double fillContrast() const;
    // The contrast that half of the fill reaches against the ground behind it.
    double typicalFillContrast() const;
    // The same where an outline frames the letters: a fill pixel reads against the ground as well as
    // the outline next to it stands out from the ground there (up to the fill's own contrast to the
    // outline), provided the fill still differs from the ground by `leastFill`.
    double framedContrast(double leastFill, int reach) const;
    // The contrast of the fill against its outline (as a whole).
    double fillOnOutline() const;
    // The contrast that half of the outline reaches against the ground behind it.
    double typicalOutlineContrast() const;
    // Whether the outline is drawn in a colour of its own: saturated, and unlike the ground behind it
    // (a dark outline, or one of the ground's own hue, melts into the ground instead).
    bool outlineInItsOwnColour() const;
    // The contrast of the letters' strokes, fill and outline taken together as one colour, against
    // the ground behind them.
    double strokeContrast() const;
    // Where the letters are drawn.
    Box letters() const { return letters_; }
    // The share of the given pixels of the ground (every pixel of the letters' box when none are given)
    // where it changes sharply to the next pixel: the drawn edges of a picture, which a plate, even or
    // softly shaded, does not have.
    double groundEdges(const std::vector<size_t>& pixels = {}) const;
    // The share of the letters' height that the given pixels span, top to bottom.
    double heightSpanned(const std::vector<size_t>& pixels) const;
    // The pixels of the letters' box where the other picture differs from the ground behind the label.
    std::vector<size_t> differingFromGround(const platform::Image& other) const;

    // The contrast of two colours by their relative luminance, 1 to 21.
    static double contrast(const uint8_t* a, const uint8_t* b);
    static double luminance(const uint8_t* rgba);
    // The largest difference of two pixels in any colour channel.
    static int change(const uint8_t* a, const uint8_t* b);

private:
    double weakContrast(const std::vector<size_t>& pixels, double share) const;
    static double weakest(std::vector<double> contrasts, double share);
    const uint8_t* at(const platform::Image& image, size_t pixel) const { return image.pixels() + pixel * 4; }
    std::array<uint8_t, 4> meanColour(const platform::Image& image, const std::vector<size_t>& pixels) const;

    const platform::Image& shown_;
    const platform::Image& behind_;
    std::vector<size_t> fill_;
    std::vector<size_t> outline_;
    Box letters_;
};
