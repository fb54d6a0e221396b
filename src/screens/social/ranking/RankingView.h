/*
 * Declares the ranking popup, which serves as its own list's data source and delegate and as its
 * rows' click delegate. The two lists live in separate optional slots. _isTopMode picks the slot
 * that load fills, that shownList returns and that the list draws, so row counts, cells and
 * scrolls all read one list at a time.
 */
#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/CollectionView.h"
#include "screens/social/ranking/RankingItem.h"

#include <memory>
#include <optional>
#include <vector>

class BHRank;
class PopButton;
class UIVAlignmentLabel;
class WaitingView;
namespace platform {
class Label;
}

// The endless tower's rankings: the part around the player, and the best thirty. Each list is fetched
// once per popup (again only after a failed fetch); a row opens the ranked player's monsters.
class RankingView : public PopViewBase,
                    public RankingItemDelegate,
                    public platform::CollectionViewDataSource,
                    public platform::CollectionViewDelegate {
public:
    // The same identifier is given when the list is built and when cells are dequeued; if they
    // differed, cellForItem would get no RankingItem.
    static constexpr const char* kReuseIdentifier = "rankingIdentifier";
    using Ranks = std::vector<std::shared_ptr<BHRank>>;

    void initParam() override;
    void initUI() override;
    void loadMyRankings();
    void loadTopRankings();
    void fillRankingList(const std::optional<Ranks>& list);
    void scrollToMyRanking();
    void scrollToTop();
    void btnSwitchClick();
    void btnCloseClick();
    void onRankingItemClicked(const std::shared_ptr<BHRank>& rank) override;

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView&, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView&, platform::IndexPath) override;

    bool isTopMode() const { return _isTopMode; }
    const std::shared_ptr<platform::Label>& rankLabel() const { return _lblRank; }
    const std::shared_ptr<PopButton>& switchButton() const { return _btnSwitch; }
    const std::shared_ptr<platform::CollectionView>& rankContainer() const { return _rankContainer; }
    const std::shared_ptr<UIVAlignmentLabel>& emptyLabel() const { return _lblEmpty; }
    const std::shared_ptr<WaitingView>& waitingView() const { return _waitingView; }

private:
    // Shows one list: the held one at once, else after fetching it.
    void load(bool top);
    const std::optional<Ranks>& shownList() const { return _isTopMode ? _top30Rankings : _myRankings; }

    // nullopt means the list was never fetched or its last fetch failed, and it is fetched again
    // on the next load. A held empty vector is kept and shown as the empty label.
    std::optional<Ranks> _top30Rankings;
    std::optional<Ranks> _myRankings;
    // false shows the player's list; true shows the top thirty.
    bool _isTopMode = false;
    std::shared_ptr<platform::View> _panel;
    std::shared_ptr<platform::View> _container;
    std::shared_ptr<platform::CollectionView> _rankContainer;
    std::shared_ptr<UIVAlignmentLabel> _lblEmpty;
    std::shared_ptr<platform::Label> _lblRank;
    std::shared_ptr<PopButton> _btnSwitch;
    // Set only while a fetch is outstanding.
    std::shared_ptr<WaitingView> _waitingView;
};
