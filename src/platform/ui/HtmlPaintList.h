#pragma once

#include "platform/ui/Geometry.h"

#include <litehtml/litehtml.h>

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// What litehtml asked to draw for one layout of a page, in its order, with where each part lands.
// Walking litehtml's element tree costs the same however little of the page shows; a frame of a
// long page instead draws only the parts that meet the visible area, from this list.
class HtmlPaintList {
public:
    struct Text {
        std::string text;
        litehtml::uint_ptr font;
        litehtml::web_color color;
        litehtml::position pos;
    };
    struct Marker {
        std::string image, baseurl;
        litehtml::list_style_type type;
        litehtml::web_color color;
        litehtml::position pos;
    };
    struct Borders {
        litehtml::borders borders;
        litehtml::position pos;
    };
    using Background = litehtml::background_paint;

    // An item and the area its drawing stays inside.
    void add(Text item, const Rect& bounds);
    void add(Marker item, const Rect& bounds);
    void add(const Background& item, const Rect& bounds);
    void add(const Borders& item, const Rect& bounds);
    void clear();

    // Calls draw with every item that meets the area, in the order they were added.
    template <typename F>
    void forEachIn(const Rect& area, F&& draw) const
    {
        for (uint32_t index : indicesIn(area)) {
            const Entry& entry = entries_[index];
            switch (entry.kind) {
            case Kind::Text: draw(texts_[entry.slot]); break;
            case Kind::Marker: draw(markers_[entry.slot]); break;
            case Kind::Background: draw(backgrounds_[entry.slot]); break;
            case Kind::Borders: draw(borders_[entry.slot]); break;
            }
        }
    }

private:
    enum class Kind : uint8_t { Text, Marker, Background, Borders };
    // Items of a kind are kept together, each as small as it can be: a long page has many.
    struct Entry {
        Rect bounds;
        uint32_t slot;
        Kind kind;
    };
    void index(Kind kind, size_t slot, const Rect& bounds);
    std::vector<uint32_t> indicesIn(const Rect& area) const;

    std::vector<Entry> entries_;
    // litehtml's parts copy rather than move: deques grow without moving what they hold.
    std::deque<Text> texts_;
    std::deque<Marker> markers_;
    std::deque<Background> backgrounds_;
    std::deque<Borders> borders_;
    // Entries by the horizontal bands they cross; the few that cross very many (the page's own
    // background, a long list's box) are looked at in every frame instead.
    std::unordered_map<int64_t, std::vector<uint32_t>> bands_;
    std::vector<uint32_t> tall_;
};

}  // namespace platform
