/*
 * Builds the item info popup once its rows are known. setupWithItemInfoArray dims the background
 * and picks the phone or tablet layout. Both layouts add a stretchable panel, total the heights of
 * an optional initPopTopView header and the rows that ItemInfoRowMetrics makes, size the panel
 * from that total, then place everything inside it. The phone puts the rows in a scroll view and
 * caps the panel by the screen height; the tablet places the rows directly and lets the panel
 * grow.
 */
#include "BaseFunction/BaseView/iteminfo/ItemInfoPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/iteminfo/ItemInfoRowMetrics.h"
#include "model/world/market/GameMarket.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kPhoneWidth = 185;
constexpr int kTabletWidth = 320;
constexpr float kPhoneGap = 10;
constexpr float kTabletGap = 20;
constexpr float kListX = 30;
constexpr float kTabletPanelWidth = 350;
const char* const kSmallPanelImage = "pop_view_small_bg";

// Stacks the views from y, each at x with its own size, gap points apart; answers the height used
// without the last gap.
float stack(const std::vector<std::shared_ptr<platform::View>>& views, float x, float y, float gap)
{
    float top = y;
    for (const auto& view : views) {
        platform::Size size = view->bounds().size;
        view->setFrame({x, y, size.width, size.height});
        y += size.height + gap;
    }
    // Rows 40 and 60 high with gap 10 from y 0 land at 0 and 50, and the answer is 110, the last
    // gap excluded; an empty list answers 0.
    return views.empty() ? 0 : y - gap - top;
}
}  // namespace

// Registers a factory that builds this popup with a single crystal row taken from the market's
// product 1.
POPUP_CLASS_REGISTER_WITH(ItemInfoPopView, [] {
    auto popup = PopViewBase::create<ItemInfoPopView>();
    // One row as the mall's product information shows it: the crystals.
    popup->setupWithItemInfoArray({{0, ImageService::load("crystal_element_icon"), GameMarket::getProductName(1), GameMarket::getProductDescription(1)}});
    return popup;
});

void ItemInfoPopView::initParam()
{
    PopViewBase::initParam();
    // Runs after the base's defaults, so this value is the one kept.
    _isSetBg = false;
}

std::shared_ptr<platform::View> ItemInfoPopView::initPopTopView(int)
{
    return nullptr;
}

void ItemInfoPopView::setupWithItemInfoArray(const std::vector<ItemInfo>& items)
{
    // Each call adds a new panel and rows on top of any from an earlier call.
    setBackgroundColor(platform::Color::black(200.f / 255.f));
    if (platform::Device::current().isTablet()) buildView_iPad(items);
    else buildView(items);
}

std::shared_ptr<platform::ImageView> ItemInfoPopView::addPanel()
{
    auto panel = std::make_shared<platform::ImageView>();
    panel->setImage(ImageService::loadStretchable(kSmallPanelImage, 40, 45));
    addSubview(panel);
    return panel;
}

void ItemInfoPopView::buildView(const std::vector<ItemInfo>& items)
{
    auto screen = platform::Screen::size();
    auto panel = addPanel();
    // A missing panel image gives a zero size, so the panel height then comes from the content
    // alone.
    platform::Size imageSize = panel->image() ? panel->image()->size() : platform::Size{};

    auto header = initPopTopView(kPhoneWidth);
    float contentHeight = 0;
    if (header) {
        addSubview(header);
        contentHeight = header->bounds().height() + kPhoneGap;
    }
    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->showsHorizontalScrollIndicator = false;
    scroll->showsVerticalScrollIndicator = false;
    addSubview(scroll);
    std::vector<std::shared_ptr<platform::View>> rows;
    for (const auto& item : items) {
        auto row = createViewWithItemInfo(item, kPhoneWidth);
        // Each row adds its height plus a gap, so contentHeight carries one trailing gap that
        // stack leaves out of the scroll content.
        contentHeight += row->bounds().height() + kPhoneGap;
        scroll->addSubview(row);
        rows.push_back(row);
    }

    float needed = contentHeight + 35;
    // Rows 40 and 60 high give contentHeight 120 and needed 155. With a 200-point panel image and
    // a screen taller than 220, the panel is 200 high and top is (200 - 155) / 2 + 20 = 42.5. A
    // short screen can cap the panel below needed, and then the list scrolls.
    float panelHeight = std::min(std::max(needed, imageSize.height), screen.height - 20);
    platform::Rect panelFrame((screen.width - imageSize.width) / 2, (screen.height - panelHeight) / 2, imageSize.width + 20, panelHeight);
    panel->setFrame(panelFrame);
    float top = panelHeight > needed ? (panelHeight - needed) / 2 + 20 : 20;
    float scrollTop = top;
    if (header) {
        platform::Size size = header->bounds().size;
        header->setFrame({panelFrame.x() + kListX, panelFrame.y() + top, size.width, size.height});
        scrollTop += size.height + kPhoneGap;
    }
    // The scroll view runs from scrollTop to 20 points above the panel's bottom: in the example,
    // 137.5 high for 110 points of rows.
    scroll->setFrame({panelFrame.x() + kListX, panelFrame.y() + scrollTop, kPhoneWidth, panelHeight - scrollTop - 20});
    scroll->setContentSize({kPhoneWidth, stack(rows, 0, 0, kPhoneGap)});
}

void ItemInfoPopView::buildView_iPad(const std::vector<ItemInfo>& items)
{
    auto screen = platform::Screen::size();
    auto panel = addPanel();
    platform::Size imageSize = panel->image() ? panel->image()->size() : platform::Size{};

    std::vector<std::shared_ptr<platform::View>> list;
    float contentHeight = 0;
    if (auto header = initPopTopView(kTabletWidth)) {
        addSubview(header);
        list.push_back(header);
        contentHeight = header->bounds().height() + kTabletGap;
    }
    for (const auto& item : items) {
        auto row = createViewWithItemInfo_iPad(item, kTabletWidth);
        addSubview(row);
        list.push_back(row);
        contentHeight += row->bounds().height() + kTabletGap;
    }
    float needed = contentHeight + 70;
    // There is no screen cap here, so a long list makes the panel taller than the screen.
    float panelHeight = std::max(needed, imageSize.height);
    platform::Rect panelFrame((screen.width - kTabletPanelWidth) / 2, (screen.height - panelHeight) / 2, kTabletPanelWidth, panelHeight);
    panel->setFrame(panelFrame);
    // The tablet keeps a 40-point top margin and 70 points of padding, where the phone uses 20 and
    // 35.
    float top = panelHeight > needed ? (panelHeight - needed) / 2 + 40 : 40;
    stack(list, panelFrame.x() + kListX, panelFrame.y() + top, kTabletGap);
}

std::shared_ptr<platform::View> ItemInfoPopView::createViewWithItemInfo(const ItemInfo& item, int width)
{
    return ItemInfoRowMetrics::phone().makeRow(item, width);
}

std::shared_ptr<platform::View> ItemInfoPopView::createViewWithItemInfo_iPad(const ItemInfo& item, int width)
{
    return ItemInfoRowMetrics::tablet().makeRow(item, width);
}
