#include "LetterPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// A pixel the label changes by less than this (in any channel) is not drawn by it.
constexpr int kDrawnChange = 24;
// A pixel that the recolouring moves by this share of the most it moves any pixel is a core of the fill.
constexpr double kCoreShare = 0.6;
// One it moves by less than this share is not the fill: where the label still draws, it is the outline.
constexpr double kRimShare = 0.1;
// The share of the fill whose contrast is left out as its weakest part.
constexpr double kWeakShare = 0.25;
// A step between neighbouring pixels this large (in any channel) is a drawn edge, not shading.
constexpr int kEdgeChange = 40;
// A colour whose channels spread this far is a colour of its own, not a shade of grey; two colours
// this far apart in a channel are told apart by hue where their lightness is alike.
constexpr int kOwnColour = 64;

double channelLight(uint8_t value)
{
    double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double LetterPixels::luminance(const uint8_t* rgba)
{
    return 0.2126 * channelLight(rgba[0]) + 0.7152 * channelLight(rgba[1]) + 0.0722 * channelLight(rgba[2]);
}

double LetterPixels::contrast(const uint8_t* a, const uint8_t* b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int LetterPixels::change(const uint8_t* a, const uint8_t* b)
{
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
}

LetterPixels::LetterPixels(const platform::Image& shown, const platform::Image& behind, const platform::Image& recoloured, Box area)
    : shown_(shown), behind_(behind)
{
    area.x0 = std::max(area.x0, 0);
    area.y0 = std::max(area.y0, 0);
    area.x1 = std::min(area.x1, shown.pixelWidth());
    area.y1 = std::min(area.y1, shown.pixelHeight());
    if (area.isEmpty()) return;
    const size_t width = size_t(shown.pixelWidth());
    int mostMoved = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) mostMoved = std::max(mostMoved, change(shown.pixelAt(x, y), recoloured.pixelAt(x, y)));
    if (mostMoved < kDrawnChange) return;  // no letter of it is seen
    letters_ = {area.x1, area.y1, area.x0, area.y0};
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const int moved = change(shown.pixelAt(x, y), recoloured.pixelAt(x, y));
            const bool drawn = change(shown.pixelAt(x, y), behind.pixelAt(x, y)) >= kDrawnChange;
            const size_t pixel = size_t(y) * width + size_t(x);
            if (moved >= kCoreShare * mostMoved) fill_.push_back(pixel);
            else if (moved < kRimShare * mostMoved && drawn) outline_.push_back(pixel);
            else continue;
            letters_ = {std::min(letters_.x0, x), std::min(letters_.y0, y), std::max(letters_.x1, x + 1), std::max(letters_.y1, y + 1)};
        }
}

double LetterPixels::weakest(std::vector<double> contrasts, double share)
{
    if (contrasts.empty()) return 0;
    auto weak = contrasts.begin() + std::ptrdiff_t(double(contrasts.size() - 1) * share);
    std::nth_element(contrasts.begin(), weak, contrasts.end());
    return *weak;
}

double LetterPixels::weakContrast(const std::vector<size_t>& pixels, double share) const
{
    std::vector<double> contrasts;
    contrasts.reserve(pixels.size());
    for (size_t pixel : pixels) contrasts.push_back(contrast(at(shown_, pixel), at(behind_, pixel)));
    return weakest(std::move(contrasts), share);
}

double LetterPixels::fillContrast() const { return weakContrast(fill_, kWeakShare); }

double LetterPixels::typicalFillContrast() const { return weakContrast(fill_, 0.5); }

double LetterPixels::framedContrast(double leastFill, int reach) const
{
    if (outline_.empty()) return fillContrast();
    const size_t width = size_t(shown_.pixelWidth());
    // How much the outline stands out from the ground, pixel by pixel over the letters' box.
    const int boxWidth = letters_.x1 - letters_.x0;
    std::vector<double> outlineStands(letters_.area(), 0);
    for (size_t pixel : outline_) {
        const int x = int(pixel % width), y = int(pixel / width);
        outlineStands[size_t(y - letters_.y0) * size_t(boxWidth) + size_t(x - letters_.x0)] = contrast(at(shown_, pixel), at(behind_, pixel));
    }
    const double ring = fillOnOutline();
    std::vector<double> contrasts;
    contrasts.reserve(fill_.size());
    for (size_t pixel : fill_) {
        double seen = contrast(at(shown_, pixel), at(behind_, pixel));
        if (seen >= leastFill) {
            const int px = int(pixel % width), py = int(pixel / width);
            double stands = 0;
            for (int y = std::max(letters_.y0, py - reach); y < std::min(letters_.y1, py + reach + 1); ++y)
                for (int x = std::max(letters_.x0, px - reach); x < std::min(letters_.x1, px + reach + 1); ++x)
                    stands = std::max(stands, outlineStands[size_t(y - letters_.y0) * size_t(boxWidth) + size_t(x - letters_.x0)]);
            seen = std::max(seen, std::min(stands, ring));
        }
        contrasts.push_back(seen);
    }
    return weakest(std::move(contrasts), kWeakShare);
}

std::array<uint8_t, 4> LetterPixels::meanColour(const platform::Image& image, const std::vector<size_t>& pixels) const
{
    std::array<uint8_t, 4> colour{0, 0, 0, 255};
    if (pixels.empty()) return colour;
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (size_t pixel : pixels) sum += at(image, pixel)[c];
        colour[size_t(c)] = uint8_t(std::lround(sum / double(pixels.size())));
    }
    return colour;
}

double LetterPixels::fillOnOutline() const
{
    if (fill_.empty() || outline_.empty()) return 0;
    const auto fill = meanColour(shown_, fill_), outline = meanColour(shown_, outline_);
    return contrast(fill.data(), outline.data());
}

double LetterPixels::typicalOutlineContrast() const { return weakContrast(outline_, 0.5); }

bool LetterPixels::outlineInItsOwnColour() const
{
    if (outline_.empty()) return false;
    const auto outline = meanColour(shown_, outline_), ground = meanColour(behind_, outline_);
    const auto [least, most] = std::minmax({outline[0], outline[1], outline[2]});
    return most - least >= kOwnColour && change(outline.data(), ground.data()) >= kOwnColour;
}

double LetterPixels::strokeContrast() const
{
    std::vector<size_t> strokes = fill_;
    strokes.insert(strokes.end(), outline_.begin(), outline_.end());
    if (strokes.empty()) return 0;
    const auto seen = meanColour(shown_, strokes), ground = meanColour(behind_, strokes);
    return contrast(seen.data(), ground.data());
}

double LetterPixels::groundEdges(const std::vector<size_t>& pixels) const
{
    const size_t width = size_t(behind_.pixelWidth());
    const int boxWidth = letters_.x1 - letters_.x0;
    // Only steps between two of the given pixels count: where the picture meets another, it has no edge of its own.
    std::vector<bool> given(letters_.area(), pixels.empty());
    auto inBox = [&](size_t pixel, int dx, int dy) -> std::optional<size_t> {
        const int x = int(pixel % width) + dx, y = int(pixel / width) + dy;
        if (x < letters_.x0 || x >= letters_.x1 || y < letters_.y0 || y >= letters_.y1) return std::nullopt;
        return size_t(y - letters_.y0) * size_t(boxWidth) + size_t(x - letters_.x0);
    };
    for (size_t pixel : pixels)
        if (auto at = inBox(pixel, 0, 0)) given[*at] = true;
    size_t edges = 0, counted = 0;
    for (int y = letters_.y0; y < letters_.y1; ++y)
        for (int x = letters_.x0; x < letters_.x1; ++x) {
            const size_t pixel = size_t(y) * width + size_t(x);
            if (!given[*inBox(pixel, 0, 0)]) continue;
            ++counted;
            auto steps = [&](int dx, int dy) {
                auto next = inBox(pixel, dx, dy);
                return next && given[*next] && change(at(behind_, pixel), at(behind_, pixel + size_t(dy) * width + size_t(dx))) >= kEdgeChange;
            };
            if (steps(1, 0) || steps(0, 1)) ++edges;
        }
    return counted ? double(edges) / double(counted) : 0;
}

double LetterPixels::heightSpanned(const std::vector<size_t>& pixels) const
{
    if (pixels.empty() || letters_.isEmpty()) return 0;
    const size_t width = size_t(shown_.pixelWidth());
    const auto [top, bottom] = std::minmax_element(pixels.begin(), pixels.end());
    return double(*bottom / width - *top / width + 1) / double(letters_.y1 - letters_.y0);
}

std::vector<size_t> LetterPixels::differingFromGround(const platform::Image& other) const
{
    std::vector<size_t> differing;
    for (int y = letters_.y0; y < letters_.y1; ++y)
        for (int x = letters_.x0; x < letters_.x1; ++x)
            if (change(behind_.pixelAt(x, y), other.pixelAt(x, y)) >= kDrawnChange)
                differing.push_back(size_t(y) * size_t(behind_.pixelWidth()) + size_t(x));
    return differing;
}
