/*
 * Builds a result panel holding a scrolling grid of 72-point item cells, one cell per item of the
 * list. The view serves as the grid's own data source and delegate, so the list kept by
 * setupWithList is what numberOfItems and cellForItem read. A one-pixel-wide alpha mask on the
 * grid's holder fades it out along its bottom edge.
 */
#include "screens/mall/treasure/TreasureResultView.h"

#include "screens/mall/ResultPanel.h"
#include "screens/mall/treasure/TreasureListItemCell.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/GameBase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace {
constexpr float kItemSize = 72;

// Opaque down to the lowest tenth, then fading to clear: the list fades out at its bottom edge.
platform::ImagePtr bottomFadeMask()
{
    constexpr int kHeight = 100;
    // Four bytes per pixel, all set to 255, so every pixel starts white and opaque and only the
    // alpha byte (offset 3) is changed below.
    std::vector<uint8_t> pixels(kHeight * 4, 255);
    for (int row = 90; row < kHeight; ++row)
        pixels[static_cast<size_t>(row) * 4 + 3] = static_cast<uint8_t>(255 * (kHeight - 1 - row) / 9);
    return platform::Image::fromPixels(1, kHeight, 1, std::move(pixels));
}
}  // namespace

void TreasureResultView::setupWithList(std::vector<std::shared_ptr<GameBase>> list)
{
    _list = std::move(list);
    // With a view 480 high, the panel gets 400 and the holder below gets 400 - 128 = 272; the max
    // keeps the holder's height from going negative on short views.
    const float panelHeight = bounds().height() - 80;
    auto panel = makeResultPanel(bounds().width(), 40, panelHeight);
    const platform::Rect holderFrame{14, 48, 240, std::max(0.f, panelHeight - 128)};
    auto holder = std::make_shared<platform::View>(holderFrame);
    holder->setMaskImage(bottomFadeMask());
    platform::FlowLayout layout;
    layout.itemSize = {kItemSize, kItemSize};
    layout.minimumInteritemSpacing = 2.5f;
    layout.minimumLineSpacing = 10;
    // The 30-point bottom inset lets the last row scroll up clear of the faded band at the
    // holder's foot.
    layout.sectionInset = {0, 0, 30, 0};
    _listView = std::make_shared<platform::CollectionView>(platform::Rect{0, 0, holderFrame.width(), holderFrame.height()}, layout);
    _listView->showsVerticalScrollIndicator = false;
    _listView->showsHorizontalScrollIndicator = false;
    _listView->registerCell(TreasureListItemCell::kIdentifier, [] { return std::make_shared<TreasureListItemCell>(); });
    // shared_from_this needs the view to be owned by a shared_ptr before this method is called.
    auto self = std::static_pointer_cast<TreasureResultView>(shared_from_this());
    _listView->dataSource = self;
    _listView->setDelegate(self);
    holder->addSubview(_listView);
    panel->addSubview(holder);
    addSubview(panel);
    _listView->reloadData();
}

int TreasureResultView::numberOfItems(platform::CollectionView&, int) { return static_cast<int>(_list.size()); }

std::shared_ptr<platform::CollectionViewCell> TreasureResultView::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto cell = std::static_pointer_cast<TreasureListItemCell>(view.dequeueReusableCell(TreasureListItemCell::kIdentifier, indexPath));
    // An index outside the list leaves the dequeued cell as it was, without setting it up.
    if (indexPath.item >= 0 && static_cast<size_t>(indexPath.item) < _list.size())
        cell->setupWithItem(_list[static_cast<size_t>(indexPath.item)]);
    return cell;
}

std::optional<platform::Size> TreasureResultView::sizeForItem(platform::CollectionView&, platform::IndexPath)
{
    // Matches the layout's itemSize, so the delegate and the layout agree on the cell size.
    return platform::Size{kItemSize, kItemSize};
}
