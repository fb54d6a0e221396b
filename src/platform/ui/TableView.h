#pragma once

#include "platform/ui/CollectionView.h"

namespace platform {

class TableView;
using TableViewCell = CollectionViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    // indexPath.item is the row.
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath indexPath) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<float> heightForRow(TableView&, IndexPath) { return std::nullopt; }
    virtual std::optional<float> heightForHeader(TableView&, int section) { return std::nullopt; }
    virtual std::shared_ptr<View> viewForHeader(TableView&, int section) { return nullptr; }
    virtual void didSelectRow(TableView&, IndexPath) {}
};

// Rows the full width of the view, one under another, sections with optional header views:
// a collection view with a one-column layout.
class TableView : public CollectionView {
public:
    explicit TableView(Rect frame = {});

    float rowHeight = 44;
    float sectionHeaderHeight = 0;
    void setDataSource(const std::shared_ptr<TableViewDataSource>& source);
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);
    int numberOfRows(int section) const { return numberOfItems(section); }

private:
    class Adapter;
    std::shared_ptr<Adapter> adapter_;
};

}  // namespace platform
