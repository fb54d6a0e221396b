/*
 * Records litehtml's draw requests with their bounds and answers which ones meet a visible area,
 * in the order they were added. Each add stores the item in the deque for its kind and appends an
 * Entry, whose index is its position in add order. index() then files that Entry under every
 * 256-point horizontal band its bounds cross, or in tall_ when it crosses too many bands.
 * indicesIn() gathers candidates from tall_ and the bands the area crosses, keeps only those whose
 * bounds truly intersect, and sorts them back into add order.
 */
#include "platform/ui/HtmlPaintList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Band numbers come from floor(y / 256): y 300 is in band 1 and y -1 is in band -1.
constexpr float kBandHeight = 256;
constexpr int64_t kMaxBandsPerEntry = 16;

int64_t bandOf(float y)
{
    // Clamping before the cast keeps huge or infinite coordinates within int64_t range.
    constexpr double limit = 1e15;
    return static_cast<int64_t>(std::floor(std::clamp(static_cast<double>(y), -limit, limit) / kBandHeight));
}
}  // namespace

void HtmlPaintList::add(Text item, const Rect& bounds)
{
    texts_.push_back(std::move(item));
    index(Kind::Text, texts_.size() - 1, bounds);
}

void HtmlPaintList::add(Marker item, const Rect& bounds)
{
    markers_.push_back(std::move(item));
    index(Kind::Marker, markers_.size() - 1, bounds);
}

void HtmlPaintList::add(const Background& item, const Rect& bounds)
{
    backgrounds_.push_back(item);
    index(Kind::Background, backgrounds_.size() - 1, bounds);
}

void HtmlPaintList::add(const Borders& item, const Rect& bounds)
{
    borders_.push_back(item);
    index(Kind::Borders, borders_.size() - 1, bounds);
}

void HtmlPaintList::index(Kind kind, size_t slot, const Rect& bounds)
{
    auto at = static_cast<uint32_t>(entries_.size());
    entries_.push_back({bounds, static_cast<uint32_t>(slot), kind});
    int64_t first = bandOf(bounds.minY()), last = bandOf(bounds.maxY());
    // Example: bounds from 0 to 5000 cross bands 0 to 19. Since 19 - 0 >= 16, the entry goes to
    // tall_ instead of twenty band lists.
    if (last - first >= kMaxBandsPerEntry) {
        tall_.push_back(at);
        return;
    }
    for (int64_t band = first; band <= last; ++band) bands_[band].push_back(at);
}

void HtmlPaintList::clear()
{
    *this = HtmlPaintList();
}

std::vector<uint32_t> HtmlPaintList::indicesIn(const Rect& area) const
{
    std::vector<uint32_t> found;
    auto take = [&](const std::vector<uint32_t>& indices) {
        for (uint32_t at : indices)
            if (entries_[at].bounds.intersects(area)) found.push_back(at);
    };
    take(tall_);
    int64_t first = bandOf(area.minY()), last = bandOf(area.maxY());
    // When the area spans more band numbers than there are stored bands, walking the map is
    // cheaper than counting through a possibly huge empty range.
    if (last - first >= static_cast<int64_t>(bands_.size())) {
        // An area taller than the page's bands: look at the bands there are.
        for (const auto& [band, indices] : bands_)
            if (band >= first && band <= last) take(indices);
    } else {
        for (int64_t band = first; band <= last; ++band)
            if (auto it = bands_.find(band); it != bands_.end()) take(it->second);
    }
    // An entry in several bands is found once for each; the order it was added is the order it draws in.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace platform
