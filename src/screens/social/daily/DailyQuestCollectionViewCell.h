/*
 * Declares the daily quest card and the interface that hears its reward button. The card keeps the
 * quest given to setup and passes it back through onRewardClick to a weakly held delegate, which
 * the cell's owner must keep alive. The accessors expose the subviews and the chosen reward image
 * key.
 */
#pragma once

#include "platform/ui/CollectionView.h"

#include <memory>
#include <string>
#include <vector>

class AchievementProgressBar;
class DailyQuest;
class PopButton;
class UIVAlignmentLabel;
namespace platform {
class ImageView;
class Label;
}  // namespace platform

// Implemented by the list's owner, which acts on a reward request; the cell itself never takes the
// reward.
class DailyQuestCollectionViewCellDelegate {
public:
    virtual ~DailyQuestCollectionViewCellDelegate() = default;
    virtual void onRewardClick(const std::shared_ptr<DailyQuest>& quest) = 0;
};

// One daily quest: name, description, progress bar, the experience and the one reward item, and the
// reward button while the quest is complete and its reward not taken.
class DailyQuestCollectionViewCell : public platform::CollectionViewCell {
public:
    // Matches buildView's layout: the reward row ends at y 76 (48 + 28), leaving a margin below.
    static constexpr float kHeight = 83;
    static std::shared_ptr<DailyQuestCollectionViewCell> initWithFrame(platform::Rect frame);
    using platform::CollectionViewCell::CollectionViewCell;

    void buildView();
    void setup(const std::shared_ptr<DailyQuest>& quest);
    void showRewItem(int32_t count, const std::string& imageKey);
    // Parses array[index] as a whole number, giving 0 when the entry is absent or unparsable.
    static int32_t getIntFromStringArray(const std::vector<std::string>& array, size_t index);
    void btnRewardClick();

    // Weak, so the cell never keeps its delegate alive; set it before rewards can be clicked.
    std::weak_ptr<DailyQuestCollectionViewCellDelegate> delegate;
    const std::shared_ptr<DailyQuest>& quest() const { return _quest; }
    const std::shared_ptr<PopButton>& rewardButton() const { return _btnReward; }
    const std::shared_ptr<platform::Label>& rewardCountLabel() const { return _lblRewCrystal; }
    const std::shared_ptr<platform::ImageView>& rewardIcon() const { return _crystalIcon; }
    const std::shared_ptr<platform::Label>& expLabel() const { return _lblRewExp; }
    const std::shared_ptr<AchievementProgressBar>& progressView() const { return _progressBar; }
    // Empty when the quest has no reward item.
    const std::string& rewardImageKey() const { return _rewardImageKey; }

private:
    // Null until setup runs, then whatever setup was last given, null included.
    std::shared_ptr<DailyQuest> _quest;
    std::shared_ptr<platform::Label> _lblTitle;
    std::shared_ptr<UIVAlignmentLabel> _lblDescription;
    std::shared_ptr<AchievementProgressBar> _progressBar;
    std::shared_ptr<platform::Label> _lblRewExp;
    std::shared_ptr<platform::Label> _lblRewCrystal;
    std::shared_ptr<platform::ImageView> _crystalIcon;
    std::shared_ptr<PopButton> _btnReward;
    std::string _rewardImageKey;
};
