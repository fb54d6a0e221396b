/*
 * Builds a table on a collection view with a single-column flow layout and no spacing, so rows
 * stack edge to edge. The Adapter is the collection's data source and delegate. It holds the
 * table's source and delegate weakly and turns section, item and header questions into table
 * calls. Rows span the table's width, with heights from the delegate or rowHeight. setDataSource
 * and setDelegate only swap the weak pointers in the adapter and reload, so the table's own
 * dataSource and delegate members keep pointing at the adapter.
 */
#include "platform/ui/TableView.h"

namespace platform {

// Answers the collection view's questions with the table's data source and delegate.
class TableView::Adapter : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    explicit Adapter(TableView& table) : table_(table) {}
    std::weak_ptr<TableViewDataSource> source;
    std::weak_ptr<TableViewDelegate> delegate;

    int numberOfSections(CollectionView&) override
    {
        auto s = source.lock();
        return s ? s->numberOfSections(table_) : 0;
    }
    int numberOfItems(CollectionView&, int section) override
    {
        auto s = source.lock();
        return s ? s->numberOfRows(table_, section) : 0;
    }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView&, IndexPath p) override
    {
        auto s = source.lock();
        return s ? s->cellForRow(table_, p) : nullptr;
    }
    std::shared_ptr<CollectionReusableView> supplementaryView(CollectionView&, const std::string& kind, IndexPath p) override
    {
        auto d = delegate.lock();
        // Only the header kind gets a view; any other kind yields null.
        auto header = d && kind == kHeader ? d->viewForHeader(table_, p.section) : nullptr;
        if (!header) return nullptr;
        auto holder = std::make_shared<CollectionReusableView>();
        // The header is sized to the table width and the section header height, then wrapped in a
        // reusable holder.
        header->setFrame({0, 0, table_.bounds().width(), headerHeight(p.section)});
        holder->addSubview(header);
        return holder;
    }
    std::optional<Size> sizeForItem(CollectionView&, IndexPath p) override
    {
        auto d = delegate.lock();
        // An empty optional from the delegate falls back to rowHeight.
        float h = d ? d->heightForRow(table_, p).value_or(table_.rowHeight) : table_.rowHeight;
        return Size{table_.bounds().width(), h};
    }
    // Space is reserved for every section's header even when no view is supplied; its height comes
    // from the delegate or sectionHeaderHeight.
    std::optional<Size> headerSize(CollectionView&, int section) override { return Size{table_.bounds().width(), headerHeight(section)}; }
    float headerHeight(int section)
    {
        auto d = delegate.lock();
        return d ? d->heightForHeader(table_, section).value_or(table_.sectionHeaderHeight) : table_.sectionHeaderHeight;
    }
    void didSelectItem(CollectionView&, IndexPath p) override
    {
        if (auto d = delegate.lock()) d->didSelectRow(table_, p);
    }
    void scrollViewDidScroll(ScrollView&) override
    {
        if (auto d = delegate.lock()) d->scrollViewDidScroll(table_);
    }
    void scrollViewWillBeginDragging(ScrollView&) override
    {
        if (auto d = delegate.lock()) d->scrollViewWillBeginDragging(table_);
    }
    void scrollViewDidEndDragging(ScrollView&, bool decelerate) override
    {
        if (auto d = delegate.lock()) d->scrollViewDidEndDragging(table_, decelerate);
    }
    void scrollViewDidEndDecelerating(ScrollView&) override
    {
        if (auto d = delegate.lock()) d->scrollViewDidEndDecelerating(table_);
    }

private:
    TableView& table_;
};

TableView::TableView(Rect frame) : CollectionView(frame)
{
    FlowLayout one;
    one.minimumLineSpacing = 0;
    one.minimumInteritemSpacing = 0;
    // Zero spacing lets rows touch and full-width items force one column.
    layout() = one;
    adapter_ = std::make_shared<Adapter>(*this);
    // Both roles go to the same adapter, kept alive by adapter_.
    dataSource = adapter_;
    CollectionView::setDelegate(adapter_);
}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& source)
{
    adapter_->source = source;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate)
{
    adapter_->delegate = delegate;
    reloadData();
}

}  // namespace platform
