/*
 * Lays out ItemInfoPopView with varying numbers of rows and checks the panel picture, the scroll
 * view of rows, a subclass header and row heights. It also checks that a touch dismisses the
 * popup. The panel is found as the popup's first ImageView child and the list as its first
 * ScrollView child. Tablet mode changes the widths, and each test that sets it puts it back.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/iteminfo/ItemInfoPopView.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Overrides the top-view hook to hand back a 40-point-tall header of the width it is given. The
// header is kept so the test can check where the popup placed it.
class HeaderedInfoView : public ItemInfoPopView {
public:
    std::shared_ptr<platform::View> initPopTopView(int width) override
    {
        header = platform::View::make(platform::Rect(0, 0, static_cast<float>(width), 40));
        return header;
    }
    std::shared_ptr<platform::View> header;
};

// Searches only the direct subviews, in order, and returns the first one of type T, or null when
// none matches.
template <class T> T* firstOf(platform::View& parent)
{
    for (auto& subview : parent.subviews())
        if (auto* found = dynamic_cast<T*>(subview.get())) return found;
    return nullptr;
}
}  // namespace

class ItemInfoPopViewTest : public ImageServiceFixture {
protected:
    ItemInfo item(const std::string& desc) { return {7, ImageService::load("crystal_element_icon"), "Crystal", desc}; }
    std::vector<ItemInfo> items(size_t count, const std::string& desc)
    {
        return std::vector<ItemInfo>(count, item(desc));
    }
    platform::Size panelPicture() { return ImageService::load("pop_view_small_bg")->size(); }
    // The panel is the first ImageView among the popup's direct children.
    platform::ImageView& panelOf(ItemInfoPopView& popup) { return *firstOf<platform::ImageView>(popup); }
};

TEST_F(ItemInfoPopViewTest, ThePanelFollowsTheListWithinTheScreen)
{
    float screenHeight = platform::Screen::size().height;
    struct Case {
        const char* name;
        size_t rows;
        bool limited;  // the list is taller than the screen allows
    };
    for (const Case& c : {Case{"empty", 0, false}, Case{"short", 1, false}, Case{"long", 40, true}}) {
        SCOPED_TRACE(c.name);
        auto popup = PopViewBase::create<ItemInfoPopView>();
        popup->setupWithItemInfoArray(items(c.rows, "A short line."));
        auto panel = panelOf(*popup).frame();
        auto* scroll = firstOf<platform::ScrollView>(*popup);
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->subviews().size(), c.rows);
        EXPECT_EQ(scroll->frame().width(), 185);
        EXPECT_EQ(scroll->frame().x(), panel.x() + 30);
        // A panel is 35 points plus each row's height plus 10 per row. Two 50-point rows give 35 +
        // 60 + 60 = 155, and the panel picture's height is the floor.
        float needed = 35;
        for (auto& row : scroll->subviews()) needed += row->frame().height() + 10;
        if (c.limited) {
            // A list too tall for the screen caps the panel 20 points below the screen height, and
            // the rows then scroll.
            EXPECT_EQ(panel.height(), screenHeight - 20);
            EXPECT_GT(scroll->contentSize().height, scroll->frame().height());
        } else {
            EXPECT_EQ(panel.height(), std::max(needed, panelPicture().height));
            EXPECT_LE(scroll->contentSize().height, scroll->frame().height());
        }
        // The panel is centred vertically whatever its height.
        EXPECT_EQ(panel.y(), (screenHeight - panel.height()) / 2);
        EXPECT_EQ(popup->backgroundColor(), platform::Color::black(200.f / 255.f));
        EXPECT_EQ(popup->viewWithTag(123456), nullptr);
    }
}

TEST_F(ItemInfoPopViewTest, ASubclassHeaderLeadsTheList)
{
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet);
        platform::Device::current().setTablet(tablet);
        auto popup = PopViewBase::create<HeaderedInfoView>();
        popup->setupWithItemInfoArray(items(2, "Heals one monster."));
        ASSERT_NE(popup->header, nullptr);
        auto panel = panelOf(*popup).frame();
        EXPECT_EQ(popup->header->frame().x(), panel.x() + 30);
        // A tablet widens the header to 320 points and the panel to 350 points. A phone keeps the
        // 185-point list width.
        EXPECT_EQ(popup->header->frame().width(), tablet ? 320 : 185);
        if (tablet) {
            EXPECT_EQ(panel.width(), 350);
        }
    }
    // Restores phone mode so later tests are not laid out as a tablet.
    platform::Device::current().setTablet(false);
}

TEST_F(ItemInfoPopViewTest, RowsTakeTheTallerOfIconAndText)
{
    auto popup = PopViewBase::create<ItemInfoPopView>();
    auto iconHeight = ImageService::load("crystal_element_icon")->size().height;
    auto shortRow = popup->createViewWithItemInfo(item("x"), 185);
    // A row is as tall as the larger of the icon height and the bottom edge of its last subview,
    // the description text.
    EXPECT_EQ(shortRow->frame().height(), std::max(iconHeight, shortRow->subviews().back()->frame().maxY()));
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "A long description that wraps. ";
    auto longRow = popup->createViewWithItemInfo(item(longText), 185);
    EXPECT_GT(longRow->frame().height(), iconHeight);
    EXPECT_EQ(longRow->frame().width(), 185);
    auto tabletRow = popup->createViewWithItemInfo_iPad(item(longText), 320);
    EXPECT_EQ(tabletRow->frame().width(), 320);
}

TEST_F(ItemInfoPopViewTest, ATouchClosesIt)
{
    manager->showView(ViewTypeLab, false);
    auto popup = PopViewBase::create<ItemInfoPopView>();
    popup->setupWithItemInfoArray(items(1, "Touch to close."));
    popup->showView();
    // Waits 250 ms after showing, taps near the top-left corner, and waits again before checking
    // the popup was removed.
    app->advance(250);
    app->tap({5, 5});
    app->advance(250);
    EXPECT_EQ(popup->superview(), nullptr);
}
