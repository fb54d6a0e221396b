/*
 * Shows the account's daily quests from the shared account client, or a page with an empty-list
 * message when there are none. setup builds both pages once and shows the one that fits the list
 * at that moment. switchQuestView reloads the collection view and, after a short delay on the main
 * run loop, scrolls to the first completed quest whose hasReward flag is false. The view is the
 * data source and delegate of its own collection view and reads the client's list on every call
 * rather than holding a copy. A reward claim covers the navigation controller's view with a
 * progress indicator until the server replies, and only one claim can be pending at a time.
 */
#include "screens/social/daily/DailyQuestView.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/waiting/ProgressIndicatorView.h"
#include "model/world/quest/DailyQuest.h"
#include "net/BHAccountClient.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "screens/social/SocialStyle.h"

namespace {
// Milliseconds between the reload in switchQuestView and the scroll that follows it.
constexpr int64_t kScrollDelayMs = 50;
// Counting, cell setup and scrolling all go through this, so each of them sees whatever list the
// client holds at the moment of the call.
const std::vector<std::shared_ptr<DailyQuest>>& quests() { return BHAccountClient::shareInstance()->dailyQuests(); }
}  // namespace

void DailyQuestView::setup()
{
    clearStatus();
    buildNoQuestView();
    buildQuestView();
    // The page is chosen from the list as it is now; a list that fills later only shows after
    // another switch.
    if (!quests().empty()) switchQuestView();
    else switchNoQuestView();
}

void DailyQuestView::buildNoQuestView()
{
    // Both builders return early once their page exists, so calling setup again reuses the pages
    // instead of stacking new ones.
    if (_noQuestView) return;
    _noQuestView = std::make_shared<platform::View>(bounds());
    _noQuestView->addSubview(SocialStyle::pageMessage(bounds().size.width, SocialStyle::text(kEmptyTextKey)));
    addSubview(_noQuestView);
}

void DailyQuestView::buildQuestView()
{
    if (_questListView) return;
    // The list is inset by 10 on every side: for a 300x200 view it gets {10, 10, 280, 180} and
    // each cell is 280 wide.
    float w = bounds().size.width, h = bounds().size.height;
    _questListView = std::make_shared<platform::View>(bounds());
    float cellWidth = w - 20;
    // shared_from_this needs this view to be held by a shared_ptr before the list is built. The
    // cell factory captures only the width.
    _questsContainer = SocialStyle::listView(
        {10, 10, w - 20, h - 20}, {cellWidth, DailyQuestCollectionViewCell::kHeight}, kReuseIdentifier,
        [cellWidth] { return DailyQuestCollectionViewCell::initWithFrame({0, 0, cellWidth, DailyQuestCollectionViewCell::kHeight}); },
        std::static_pointer_cast<DailyQuestView>(shared_from_this()));
    _questListView->addSubview(_questsContainer);
    addSubview(_questListView);
}

void DailyQuestView::switchNoQuestView()
{
    // The null checks let a switch run before either page is built without effect on the absent
    // page.
    if (_noQuestView) _noQuestView->setHidden(false);
    if (_questListView) _questListView->setHidden(true);
}

void DailyQuestView::switchQuestView()
{
    if (_noQuestView) _noQuestView->setHidden(true);
    if (_questListView) _questListView->setHidden(false);
    // The reload comes first so that the delayed scroll works on the fresh rows. The weak pointer
    // keeps the timer from holding the view, and a view released during the delay gets no scroll.
    reload();
    std::weak_ptr<DailyQuestView> weak = std::static_pointer_cast<DailyQuestView>(shared_from_this());
    platform::RunLoop::main().after(kScrollDelayMs, [weak] {
        if (auto self = weak.lock()) self->scrollToFirstCompletedQuest();
    });
}

void DailyQuestView::scrollToFirstCompletedQuest()
{
    const auto& list = quests();
    for (size_t i = 0; i < list.size(); ++i) {
        // Skips quests that are not completed and quests whose hasReward is set; the first
        // remaining one is the target.
        if (!list[i]->isCompleted() || list[i]->hasReward) continue;
        // A target in the first row is already at the top, so nothing scrolls.
        if (i == 0) return;
        platform::Size size = _questsContainer->bounds().size;
        // Layout is forced before scrolling so the rows are in place. The target rect starts at
        // row i and is one screen high; with i = 3 it starts at y = 3 * kHeight, which brings row
        // 3 to the top where the content allows.
        _questsContainer->layoutIfNeeded();
        _questsContainer->scrollRectToVisible({0, DailyQuestCollectionViewCell::kHeight * i, size.width, size.height}, true);
        return;
    }
}

void DailyQuestView::reload()
{
    if (_questsContainer) _questsContainer->reloadData();
}

// The section argument is ignored, so the list is treated as a single section.
int DailyQuestView::numberOfItems(platform::CollectionView&, int) { return static_cast<int>(quests().size()); }

std::shared_ptr<platform::CollectionViewCell> DailyQuestView::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto cell = std::dynamic_pointer_cast<DailyQuestCollectionViewCell>(view.dequeueReusableCell(kReuseIdentifier, indexPath));
    // A null cell, or an index beyond a list that shrank since it was counted, returns the cell
    // without setting it up.
    if (!cell || indexPath.item >= static_cast<int>(quests().size())) return cell;
    // The delegate is set again on each reuse so that reward clicks from any cell reach this view.
    cell->delegate = std::static_pointer_cast<DailyQuestView>(shared_from_this());
    cell->setup(quests()[indexPath.item]);
    return cell;
}

std::optional<platform::Size> DailyQuestView::sizeForItem(platform::CollectionView& view, platform::IndexPath)
{
    return platform::Size{view.bounds().size.width, DailyQuestCollectionViewCell::kHeight};
}

// A null quest, or a click while _rewardWaiting is still set, is ignored.
void DailyQuestView::onRewardClick(const std::shared_ptr<DailyQuest>& quest)
{
    if (!quest || _rewardWaiting) return;
    std::weak_ptr<DailyQuestView> weak = std::static_pointer_cast<DailyQuestView>(shared_from_this());
    // The callback given to showOver removes the indicator and clears _rewardWaiting, and clearing
    // it is what lets the next claim through.
    _rewardWaiting = ProgressIndicatorView::showOver(*ViewManager::shareInstance()->NavigationController()->view(),
                                                     [weak](ProgressIndicatorView& indicator) {
                                                         indicator.removeFromSuperview();
                                                         if (auto self = weak.lock()) self->_rewardWaiting.reset();
                                                     });
    _rewardWaiting->show(true);
    // The reply captures its own reference to the indicator so it can hide it even after this view
    // has been released.
    auto waiting = _rewardWaiting;
    BHAccountClient::shareInstance()->rewardDailyQuest(quest, [weak, waiting](bool ok) {
        if (auto self = weak.lock()) {
            // The list is reloaded only on success, but the empty check runs on both outcomes, and
            // the indicator is hidden in every case.
            if (ok) self->reload();
            if (quests().empty()) self->switchNoQuestView();
        }
        waiting->hide(true);
    });
}
