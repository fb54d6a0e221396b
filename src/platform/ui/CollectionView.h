#pragma once

#include "platform/ui/ScrollView.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

struct IndexPath {
    int section = 0;
    int item = 0;
    auto operator<=>(const IndexPath&) const = default;
};

// A reusable view of a collection: cells, headers and footers.
class CollectionReusableView : public View {
public:
    using View::View;
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // For views made by their owner rather than a registered factory.
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
    // Called before a view is handed out again.
    virtual void prepareForReuse() {}

private:
    friend class CollectionView;
    std::string reuseIdentifier_;
};

class CollectionViewCell : public CollectionReusableView {
public:
    using CollectionReusableView::CollectionReusableView;
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

private:
    bool selected_ = false;
};

class CollectionView;

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView&, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView&, IndexPath indexPath) = 0;
    // kind is kHeader or kFooter.
    virtual std::shared_ptr<CollectionReusableView> supplementaryView(CollectionView&, const std::string& kind, IndexPath)
    {
        return nullptr;
    }
};

class CollectionViewDelegate : public ScrollViewDelegate {
public:
    // nullopt: the layout's own sizes.
    virtual std::optional<Size> sizeForItem(CollectionView&, IndexPath) { return std::nullopt; }
    virtual std::optional<Size> headerSize(CollectionView&, int section) { return std::nullopt; }
    virtual std::optional<Size> footerSize(CollectionView&, int section) { return std::nullopt; }
    virtual bool shouldSelectItem(CollectionView&, IndexPath) { return true; }
    virtual void didSelectItem(CollectionView&, IndexPath) {}
};

// Items flow in lines across the scrolling direction, sections one after another, each with an
// optional header and footer.
struct FlowLayout {
    enum class Direction { Vertical, Horizontal };
    Size itemSize{50, 50};
    float minimumLineSpacing = 10;
    float minimumInteritemSpacing = 10;
    EdgeInsets sectionInset;
    Size headerReferenceSize, footerReferenceSize;
    Direction scrollDirection = Direction::Vertical;
};

// A scroll view of items placed by a flow layout. Only the visible items have cells; cells that
// scroll out go to a pool and come back through dequeueReusableCell.
class CollectionView : public ScrollView {
public:
    static constexpr const char* kHeader = "header";
    static constexpr const char* kFooter = "footer";
    using Factory = std::function<std::shared_ptr<CollectionReusableView>()>;

    explicit CollectionView(Rect frame = {}, FlowLayout layout = {});

    FlowLayout& layout() { return layout_; }
    void setLayout(const FlowLayout& layout);
    std::weak_ptr<CollectionViewDataSource> dataSource;
    std::weak_ptr<CollectionViewDelegate> collectionDelegate;
    // Sets the collection delegate and the scroll delegate at once.
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& d)
    {
        collectionDelegate = d;
        delegate = d;
    }

    void registerCell(const std::string& identifier, Factory factory);
    void registerSupplementaryView(const std::string& kind, const std::string& identifier, Factory factory);
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, IndexPath indexPath);
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind, const std::string& identifier,
                                                                             IndexPath indexPath);

    void reloadData();
    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfItems(int section) const;
    std::shared_ptr<CollectionViewCell> cellForItem(IndexPath indexPath) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    std::optional<Rect> frameForItem(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForItemAtPoint(Point point) const;
    void scrollToItem(IndexPath indexPath, bool animated);

    void layoutSubviews() override;

protected:
    void contentOffsetDidChange() override;
    void didTap(Point location) override;

private:
    struct Section {
        std::optional<Rect> header, footer;
        std::vector<Rect> items;
    };
    void computeLayout();
    std::shared_ptr<CollectionReusableView> dequeue(const std::string& poolKey, const Factory* factory, const std::string& identifier);

    FlowLayout layout_;
    std::vector<Section> sections_;
    bool layoutValid_ = false;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<CollectionReusableView>>> pools_;
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> cells_;
    std::map<std::pair<std::string, int>, std::shared_ptr<CollectionReusableView>> supplementary_;
};

}  // namespace platform
