#include "platform/ui/HtmlPaintList.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// An item that says which it was by its text.
HtmlPaintList::Text item(const std::string& name) { return {name, 1, {}, {}}; }

// The names of the items an area finds, in the order they are drawn.
struct Names {
    std::string names;
    void operator()(const HtmlPaintList::Text& text) { names += text.text; }
    void operator()(const auto&) { names += '?'; }
};

std::string found(const HtmlPaintList& list, const Rect& area)
{
    Names names;
    list.forEachIn(area, names);
    return names.names;
}

TEST(HtmlPaintListTest, AnAreaFindsTheItemsThatMeetItOnceEachInTheOrderTheyCame)
{
    HtmlPaintList list;
    list.add(item("P"), {0, 0, 320, 100000});       // the page's box: crosses every band
    list.add(item("a"), {8, 10, 100, 20});
    list.add(item("b"), {8, 250, 100, 20});         // on a band's edge
    list.add(HtmlPaintList::Borders{}, {0, 300, 320, 10});  // another kind of item, drawn as "?"
    list.add(item("c"), {8, 200, 300, 400});        // over three bands
    list.add(item("d"), {8, 2000, 100, 20});
    list.add(item("e"), {8, -40, 100, 20});         // above the page
    list.add(item("f"), {8, 1e9f, 100, 20});        // far below
    struct Case {
        Rect area;
        const char* names;
    } cases[] = {
        {{0, 0, 320, 480}, "Pab?c"},
        {{0, 260, 320, 480}, "Pb?c"},
        {{0, 700, 320, 480}, "P"},
        {{0, 1900, 320, 480}, "Pd"},
        {{0, -100, 320, 120}, "Pae"},
        {{0, -1e13f, 320, 2e13f}, "Pab?cdef"},
        {{400, 0, 320, 480}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(found(list, c.area), c.names) << c.area.minY();
    list.clear();
    EXPECT_EQ(found(list, {0, 0, 320, 480}), "");
}

}  // namespace
