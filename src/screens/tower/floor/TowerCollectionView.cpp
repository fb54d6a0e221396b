/*
 * After each layout pass, reorders the subviews so the overlapping floor slices stack as built:
 * the collected cells are sent to the back in descending item order, then the non-cell reusable
 * views go beneath them.
 */
#include "screens/tower/floor/TowerCollectionView.h"

#include <algorithm>

void TowerCollectionView::layoutSubviews()
{
    platform::CollectionView::layoutSubviews();
    restack();
}

void TowerCollectionView::restack()
{
    std::vector<std::pair<int, platform::View*>> cells;
    std::vector<platform::View*> ends;
    for (int section = 0; section < numberOfSections(); ++section)
        for (int item = 0; item < numberOfItems(section); ++item)
            if (auto cell = cellForItem({section, item})) cells.emplace_back(item, cell.get());
    for (auto& subview : subviews())
        if (dynamic_cast<platform::CollectionReusableView*>(subview.get()) && !dynamic_cast<platform::CollectionViewCell*>(subview.get()))
            ends.push_back(subview.get());
    // For items 0, 1 and 2 the sends run 2, 1, 0, which leaves item 0 lowest and item 2 highest.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Lowest first: cells from the largest item number up, then the ends under them all.
    for (auto& [item, cell] : cells) sendSubviewToBack(cell);
    for (auto* end : ends) sendSubviewToBack(end);
}
