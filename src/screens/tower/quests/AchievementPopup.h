#pragma once

#include "BaseFunction/BaseView/TopMostPopView.h"

#include <memory>

class BHAchievement;
namespace platform {
class ImageView;
}

// The banner that slides in from the right when an achievement reaches a new star, fills that
// star, rests and slides out. Banners wait in one list and follow one another; it grants nothing.
class AchievementPopup : public TopMostPopView {
public:
    static constexpr double kSlideSeconds = 0.2;
    static constexpr int64_t kFillDelayMs = 200;
    static constexpr int64_t kRestMs = 2000;

    static std::shared_ptr<AchievementPopup> init();
    // The banner on screen, or nullptr.
    static std::shared_ptr<AchievementPopup> current();
    static size_t pendingCount();

    void setupWithAchievement(std::shared_ptr<BHAchievement> achievement);
    void show();
    void fillStar();
    void delayFillStar();
    void sheduleClose();
    void close();
    // The banner keeps the taps on it to itself and does nothing with them.
    void touchesBegan(const platform::TouchSet&, const platform::Event&) override {}
    void touchesEnded(const platform::TouchSet&, const platform::Event&) override {}

    const std::shared_ptr<platform::ImageView>& star(int index) const { return index == 1 ? star1 : index == 2 ? star2 : star3; }

    using TopMostPopView::TopMostPopView;

private:
    std::shared_ptr<BHAchievement> achievement;
    float width = 0;
    float height = 0;
    std::shared_ptr<platform::ImageView> star1;
    std::shared_ptr<platform::ImageView> star2;
    std::shared_ptr<platform::ImageView> star3;
};
