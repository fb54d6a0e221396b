/*
 * Declares the achievement list cell. Create it with initWithFrame, which runs buildView on a
 * shared-owned instance, then bind data with setupWidthAchievement. The accessors return
 * references to the cell's own subviews. The bound achievement is held through a shared pointer.
 */
#pragma once

#include "platform/ui/CollectionView.h"

#include <memory>

class AchievementProgressBar;
class BHAchievement;
class UIVAlignmentLabel;
namespace platform {
class Button;
class ImageView;
class Label;
}

// One row of the achievement list: title, three stars, and the text, rewards and progress of the
// star being worked for, or the waiting reward with its button, or the completed mark.
class AchievementItem : public platform::CollectionViewCell {
public:
    // The sound id passed to SoundEngine's playSound when the reward button is tapped.
    static constexpr int kRewardSound = 6;

    static std::shared_ptr<AchievementItem> initWithFrame(platform::Rect frame);

    void buildView();
    // Passing null clears the binding but leaves the subviews showing whatever they held before.
    void setupWidthAchievement(std::shared_ptr<BHAchievement> achievement);
    // Safe to call again after the model changes. It does nothing while no achievement is bound.
    void refreshUI();
    void btnRewardClick(platform::View* sender);

    const std::shared_ptr<platform::Button>& rewardButton() const { return btnReward; }
    const std::shared_ptr<UIVAlignmentLabel>& descriptionLabel() const { return lblDescription; }
    const std::shared_ptr<platform::Label>& expLabel() const { return lblRewExp; }
    const std::shared_ptr<UIVAlignmentLabel>& rewardedLabel() const { return lblRewarded; }
    const std::shared_ptr<AchievementProgressBar>& progress() const { return progressBar; }

    using platform::CollectionViewCell::CollectionViewCell;

private:
    void showStar(int star);

    std::shared_ptr<BHAchievement> achievement;
    std::shared_ptr<platform::ImageView> star1;
    std::shared_ptr<platform::ImageView> star2;
    std::shared_ptr<platform::ImageView> star3;
    std::shared_ptr<platform::Label> lblTitle;
    std::shared_ptr<UIVAlignmentLabel> lblDescription;
    std::shared_ptr<platform::Label> lblRewExp;
    std::shared_ptr<platform::Label> lblRewCrystal;
    std::shared_ptr<UIVAlignmentLabel> lblRewarded;
    std::shared_ptr<AchievementProgressBar> progressBar;
    std::shared_ptr<platform::ImageView> crystalIcon;
    std::shared_ptr<platform::Button> btnReward;
};
