/*
 * Declares the ten-draw result grid, which acts as its own collection data source and delegate
 * over the list of drawn items.
 */
#pragma once

#include "platform/ui/CollectionView.h"

#include <memory>
#include <vector>

class GameBase;

// The scrolling grid of a ten-fold treasure draw: every drawn monster card or rune face up.
class TreasureResultView : public platform::View,
                           public platform::CollectionViewDataSource,
                           public platform::CollectionViewDelegate {
public:
    using platform::View::View;

    // Keeps the list and builds the panel and grid inside this view's bounds; it uses
    // shared_from_this, so the view must already be held by a shared_ptr.
    void setupWithList(std::vector<std::shared_ptr<GameBase>> list);

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& view, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView&, platform::IndexPath) override;

    const std::shared_ptr<platform::CollectionView>& listView() const { return _listView; }

private:
    // The items in display order; cell i shows _list[i].
    std::vector<std::shared_ptr<GameBase>> _list;
    std::shared_ptr<platform::CollectionView> _listView;
};
