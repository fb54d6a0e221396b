/*
 * Declares the achievement popup. It serves as its own collection view data source and delegate,
 * so the list's rows come from its numberOfItems and cellForItem. kRowPitch turns a row index into
 * a scroll offset, and kScrollDelayMs sets how long showView waits before scrolling.
 */
#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/CollectionView.h"

#include <memory>

namespace platform {
class Button;
}

// The list of every achievement with its stars, the star being worked for and waiting rewards to
// take; it opens scrolled to the first waiting reward.
class AchievementListView : public PopViewBase, public platform::CollectionViewDataSource, public platform::CollectionViewDelegate {
public:
    static constexpr float kRowPitch = 88;
    static constexpr int64_t kScrollDelayMs = 50;

    // Construction goes through PopViewBase::create, which returns a shared pointer.
    static std::shared_ptr<AchievementListView> init() { return PopViewBase::create<AchievementListView>(); }

    void initUI() override;
    void showView() override;
    void scrollToFirstGoalAchievement();
    void btnCloseClick(platform::View* sender);
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    int numberOfItems(platform::CollectionView& view, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& view, platform::IndexPath indexPath) override;
    // Rows cannot be selected, so taps only reach controls inside the cells, such as the reward
    // button.
    bool shouldSelectItem(platform::CollectionView&, platform::IndexPath) override { return false; }

    const std::shared_ptr<platform::CollectionView>& list() const { return scrollView; }
    const std::shared_ptr<platform::View>& panel() const { return root; }
    float firstGoalOffset() const { return firstGoalAchievementOffset; }

    using PopViewBase::PopViewBase;

private:
    std::shared_ptr<platform::View> root;
    std::shared_ptr<platform::CollectionView> scrollView;
    std::shared_ptr<platform::Button> btnClose;
    // Stays -1 until scrollToFirstGoalAchievement finds a row.
    float firstGoalAchievementOffset = -1;
};
