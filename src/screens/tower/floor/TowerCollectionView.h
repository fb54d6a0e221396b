#pragma once

#include "platform/ui/CollectionView.h"

// The floor list of a tower: a lower floor is drawn over the floor above it (a cell lies above every
// cell of a smaller item number) and both ends of the tower lie under all cells, so the slices
// overlap the way the tower is built.
class TowerCollectionView : public platform::CollectionView {
public:
    using platform::CollectionView::CollectionView;

    void layoutSubviews() override;

private:
    void restack();
};
