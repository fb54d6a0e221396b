/*
 * Declares the daily quest page. It is its own collection view data source and delegate, and the
 * cell delegate that receives reward clicks. Its accessors return the built subviews, which stay
 * null until the builders have run.
 */
#pragma once

#include "platform/ui/CollectionView.h"
#include "screens/social/account/AccountInfoBaseView.h"
#include "screens/social/daily/DailyQuestCollectionViewCell.h"

#include <memory>

class ProgressIndicatorView;

// The account popup's daily quest page: today's server quests with progress and reward, and the
// claim of a completed quest's reward.
class DailyQuestView : public AccountInfoBaseView,
                       public DailyQuestCollectionViewCellDelegate,
                       public platform::CollectionViewDataSource,
                       public platform::CollectionViewDelegate {
public:
    // The reuse identifier that ties the list's cell registration to dequeueReusableCell in
    // cellForItem.
    static constexpr const char* kReuseIdentifier = "dailyQuestIdentify";
    // The key of the localized text shown on the page when there are no quests.
    static constexpr const char* kEmptyTextKey = "dailyQuestEmpty";
    using AccountInfoBaseView::AccountInfoBaseView;

    void setup();
    void buildNoQuestView();
    void buildQuestView();
    void switchNoQuestView();
    void switchQuestView();
    void scrollToFirstCompletedQuest();
    void reload();
    // Called by a quest cell when its reward is claimed.
    void onRewardClick(const std::shared_ptr<DailyQuest>& quest) override;

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView&, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView&, platform::IndexPath) override;

    const std::shared_ptr<platform::View>& noQuestView() const { return _noQuestView; }
    const std::shared_ptr<platform::View>& questListView() const { return _questListView; }
    const std::shared_ptr<platform::CollectionView>& questsContainer() const { return _questsContainer; }

private:
    std::shared_ptr<platform::View> _noQuestView;
    std::shared_ptr<platform::View> _questListView;
    std::shared_ptr<platform::CollectionView> _questsContainer;
    // Set while a reward claim is waiting for the server; while it is non-null, further claims are
    // refused.
    std::shared_ptr<ProgressIndicatorView> _rewardWaiting;
};
