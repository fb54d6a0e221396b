/*
 * Lays out a data source's items in flow lines and keeps views only for the items, headers and
 * footers that fall inside bounds(). computeLayout asks the data source for counts and the
 * delegate for sizes, stores the frames in sections_ and sets the content size. layoutSubviews
 * recomputes them when layoutValid_ is false, moves views that left bounds() into pools_ (keyed
 * "kind/reuseIdentifier"), then asks the data source for views newly in view. Those views come
 * back through dequeue, which reuses a pooled view or calls the factory registered under the same
 * key. reloadData pools every live view and marks the layout stale, so the next layout pass
 * rebuilds everything.
 */
#include "platform/ui/CollectionView.h"

namespace platform {

CollectionView::CollectionView(Rect frame, FlowLayout layout) : ScrollView(frame), layout_(layout) {}

void CollectionView::setLayout(const FlowLayout& layout)
{
    layout_ = layout;
    // Reloading pools every live view and recomputes all frames under the new layout.
    reloadData();
}

// The "cell/" prefix keeps cell factories apart from header and footer factories that share an
// identifier; registering the same identifier again replaces the factory.
void CollectionView::registerCell(const std::string& identifier, Factory factory) { factories_["cell/" + identifier] = std::move(factory); }

void CollectionView::registerSupplementaryView(const std::string& kind, const std::string& identifier, Factory factory)
{
    factories_[kind + "/" + identifier] = std::move(factory);
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeue(const std::string& poolKey, const Factory* factory,
                                                                const std::string& identifier)
{
    // operator[] creates an empty pool the first time a key is seen.
    auto& pool = pools_[poolKey];
    std::shared_ptr<CollectionReusableView> view;
    if (!pool.empty()) {
        view = pool.back();
        pool.pop_back();
        // A pooled view keeps the reuse identifier it was given when made; prepareForReuse lets a
        // subclass clear its old content.
        view->prepareForReuse();
    } else if (factory && *factory) {
        view = (*factory)();
        // Stamping the identifier makes the view return to this same pool when it scrolls out.
        if (view) view->reuseIdentifier_ = identifier;
    }
    return view;
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier, IndexPath)
{
    auto key = "cell/" + identifier;
    auto it = factories_.find(key);
    // A factory that makes something other than a CollectionViewCell yields null here; the index
    // path is not used.
    return std::dynamic_pointer_cast<CollectionViewCell>(dequeue(key, it == factories_.end() ? nullptr : &it->second, identifier));
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                                                         const std::string& identifier, IndexPath)
{
    auto key = kind + "/" + identifier;
    auto it = factories_.find(key);
    return dequeue(key, it == factories_.end() ? nullptr : &it->second, identifier);
}

void CollectionView::reloadData()
{
    for (auto& [path, cell] : cells_) {
        cell->removeFromSuperview();
        pools_["cell/" + cell->reuseIdentifier()].push_back(cell);
    }
    cells_.clear();
    for (auto& [key, view] : supplementary_) {
        view->removeFromSuperview();
        // key.first is the kind, so headers and footers go back to separate pools.
        pools_[key.first + "/" + view->reuseIdentifier()].push_back(view);
    }
    supplementary_.clear();
    // Clearing the flag makes the next layoutSubviews call computeLayout again.
    layoutValid_ = false;
    setNeedsLayout();
}

int CollectionView::numberOfItems(int section) const
{
    // Counts come from the last computed layout, not from the data source; a section out of range
    // gives 0.
    return section >= 0 && section < numberOfSections() ? static_cast<int>(sections_[section].items.size()) : 0;
}

// Example, vertical, 320 wide with no content inset, section inset 10 left and right, items 90
// wide, spacing 10: a line holds 300, items fit at 90, 190 and 290, and the fourth would need 390,
// so the line takes three. Items remain, so spacing becomes 10 + (300 - 290) / 2 = 15, placing
// items at 10, 115 and 220, with the last ending at 310.
void CollectionView::computeLayout()
{
    sections_.clear();
    auto source = dataSource.lock();
    auto del = collectionDelegate.lock();
    bool vertical = layout_.scrollDirection == FlowLayout::Direction::Vertical;
    // Lines fill the width between the content insets, as a flow layout does.
    const EdgeInsets inset = contentInset();
    Size box = vertical ? Size{bounds().width() - inset.left - inset.right, bounds().height()}
                        : Size{bounds().width(), bounds().height() - inset.top - inset.bottom};
    // Along: the scrolling axis; across: the axis lines fill.
    float across = vertical ? box.width : box.height;
    float cursor = 0;
    // Without a data source there are no sections, and the content size is zero along the
    // scrolling axis.
    int sectionCount = source ? source->numberOfSections(*this) : 0;
    const EdgeInsets& in = layout_.sectionInset;
    for (int s = 0; s < sectionCount; ++s) {
        Section section;
        // A nullopt from the delegate falls back to the layout's reference size; a zero extent
        // along the scrolling axis means the section has no header rect.
        Size header = del ? del->headerSize(*this, s).value_or(layout_.headerReferenceSize) : layout_.headerReferenceSize;
        float headerExtent = vertical ? header.height : header.width;
        if (headerExtent > 0) {
            // Headers span the whole box across, ignoring the section inset.
            section.header = vertical ? Rect(0, cursor, box.width, headerExtent) : Rect(cursor, 0, headerExtent, box.height);
            cursor += headerExtent;
        }
        cursor += vertical ? in.top : in.left;
        float startAcross = vertical ? in.left : in.top, endAcross = across - (vertical ? in.right : in.bottom);
        // source is non-null here, because sectionCount is 0 without one.
        int count = source->numberOfItems(*this, s);
        std::vector<Size> sizes;
        for (int i = 0; i < count; ++i)
            sizes.push_back(del ? del->sizeForItem(*this, {s, i}).value_or(layout_.itemSize) : layout_.itemSize);
        section.items.resize(count);
        int i = 0;
        bool firstLine = true;
        while (i < count) {
            // Fill one line; full lines spread their items evenly, a last line with room left keeps the
            // minimum spacing.
            int first = i;
            float used = 0, thickness = 0;
            while (i < count) {
                float a = vertical ? sizes[i].width : sizes[i].height;
                float needed = used + (i > first ? layout_.minimumInteritemSpacing : 0) + a;
                // The first item of a line is always placed, even when wider than the line, so
                // each line takes at least one item and the loop always advances.
                if (i > first && needed > endAcross - startAcross) break;
                used = needed;
                // A line is as thick as its thickest item.
                thickness = std::max(thickness, vertical ? sizes[i].height : sizes[i].width);
                ++i;
            }
            // Line spacing goes only between lines of the same section, never before the first.
            if (!firstLine) cursor += layout_.minimumLineSpacing;
            firstLine = false;
            int n = i - first;
            float spacing = layout_.minimumInteritemSpacing;
            const float lastAlong = vertical ? sizes[i - 1].width : sizes[i - 1].height;
            // A line is full when items remain or when one more item as wide as its last would not
            // fit. With 300 available and 90-wide items, used 250 gives 350 and is spread; used
            // 190 gives 290 and keeps the minimum spacing.
            const bool full = i < count || used + layout_.minimumInteritemSpacing + lastAlong > endAcross - startAcross;
            // A line with one item stays at the start edge.
            if (full && n > 1) spacing += (endAcross - startAcross - used) / static_cast<float>(n - 1);
            float pos = startAcross;
            for (int k = first; k < i; ++k) {
                float a = vertical ? sizes[k].width : sizes[k].height;
                float t = vertical ? sizes[k].height : sizes[k].width;
                // Thinner items are centred in the line: thickness 60 and item 40 gives an offset
                // of 10.
                float centered = cursor + (thickness - t) * 0.5f;
                section.items[k] = vertical ? Rect(pos, centered, a, t) : Rect(centered, pos, t, a);
                pos += a + spacing;
            }
            cursor += thickness;
        }
        cursor += vertical ? in.bottom : in.right;
        Size footer = del ? del->footerSize(*this, s).value_or(layout_.footerReferenceSize) : layout_.footerReferenceSize;
        float footerExtent = vertical ? footer.height : footer.width;
        if (footerExtent > 0) {
            section.footer = vertical ? Rect(0, cursor, box.width, footerExtent) : Rect(cursor, 0, footerExtent, box.height);
            cursor += footerExtent;
        }
        sections_.push_back(std::move(section));
    }
    // Only the scrolling axis grows; the other axis keeps the box size.
    setContentSize(vertical ? Size{box.width, cursor} : Size{cursor, box.height});
    layoutValid_ = true;
}

void CollectionView::layoutSubviews()
{
    // Frames are computed lazily, on the first layout pass after reloadData or construction.
    if (!layoutValid_) computeLayout();
    auto source = dataSource.lock();
    if (!source) return;
    Rect visible = bounds();
    // Cells that left the visible rectangle go back to the pool first, so the new ones can reuse them.
    for (auto it = cells_.begin(); it != cells_.end();) {
        // A path missing from the new layout gives no frame, so its cell is pooled too.
        auto frame = frameForItem(it->first);
        if (!frame || !frame->intersects(visible)) {
            it->second->removeFromSuperview();
            pools_["cell/" + it->second->reuseIdentifier()].push_back(it->second);
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& section = sections_[s];
        for (const auto& [kind, rect] : {std::pair{std::string(kHeader), section.header}, std::pair{std::string(kFooter), section.footer}}) {
            auto key = std::make_pair(kind, s);
            // A section without a header or footer rect never shows that view, and an existing one
            // is pooled.
            bool shown = rect && rect->intersects(visible);
            auto it = supplementary_.find(key);
            if (!shown && it != supplementary_.end()) {
                it->second->removeFromSuperview();
                pools_[kind + "/" + it->second->reuseIdentifier()].push_back(it->second);
                supplementary_.erase(it);
            } else if (shown && it == supplementary_.end()) {
                // A null view from the data source is not stored, so the data source is asked
                // again on the next pass.
                if (auto view = source->supplementaryView(*this, kind, {s, 0})) {
                    view->setFrame(*rect);
                    insertSubview(view, 0);
                    supplementary_[key] = view;
                }
            }
        }
        for (int i = 0; i < static_cast<int>(section.items.size()); ++i) {
            const Rect& frame = section.items[i];
            // Cells already shown are kept, so the data source is asked only for items newly in
            // view.
            if (!frame.intersects(visible) || cells_.count({s, i})) continue;
            auto cell = source->cellForItem(*this, {s, i});
            if (!cell) continue;
            cell->setFrame(frame);
            insertSubview(cell, 0);
            cells_[{s, i}] = cell;
        }
    }
}

void CollectionView::contentOffsetDidChange()
{
    // Scrolling changes bounds(), so cells are swapped in and out before the base class handles
    // the offset change.
    layoutSubviews();
    ScrollView::contentOffsetDidChange();
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(IndexPath indexPath) const
{
    auto it = cells_.find(indexPath);
    return it == cells_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const
{
    std::vector<std::shared_ptr<CollectionViewCell>> out;
    for (auto& [path, cell] : cells_) out.push_back(cell);
    return out;
}

std::optional<Rect> CollectionView::frameForItem(IndexPath p) const
{
    // Negative or stale paths give nullopt rather than indexing past the stored frames.
    if (p.section < 0 || p.section >= numberOfSections() || p.item < 0 || p.item >= numberOfItems(p.section)) return std::nullopt;
    return sections_[p.section].items[p.item];
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) const
{
    // Linear scan over every frame; the first frame that contains the point wins.
    for (int s = 0; s < numberOfSections(); ++s)
        for (int i = 0; i < numberOfItems(s); ++i)
            if (sections_[s].items[i].contains(point)) return IndexPath{s, i};
    return std::nullopt;
}

void CollectionView::scrollToItem(IndexPath indexPath, bool animated)
{
    // Forces a pending layout first, so frames exist for a path added by the last reload.
    layoutIfNeeded();
    if (auto frame = frameForItem(indexPath)) scrollRectToVisible(*frame, animated);
}

void CollectionView::didTap(Point location)
{
    auto path = indexPathForItemAtPoint(location);
    auto del = collectionDelegate.lock();
    // Nothing happens without an item under the point, without a delegate, or when the delegate
    // refuses; cell selection state is not touched here.
    if (!path || !del || !del->shouldSelectItem(*this, *path)) return;
    del->didSelectItem(*this, *path);
}

}  // namespace platform
