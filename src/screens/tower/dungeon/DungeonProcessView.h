#pragma once

#include "BaseFunction/BaseView/waiting/WaitingView.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
}

// The download progress of a dungeon: the loading caption with its blinking dots, a bar with a
// light at its tip and an optional tip line.
class DungeonProcessView : public WaitingView {
public:
    static constexpr float kMinimumBar = 15;

    static std::shared_ptr<DungeonProcessView> initWithFrame(platform::Rect frame, const std::string& tip);

    void setupView(const std::optional<std::string>& tip) override;
    // Percent 0 to 100.
    void resetView(float percent);
    void resetTipStr(const std::string& tip);

    const std::shared_ptr<platform::ImageView>& bar() const { return processView; }
    const std::shared_ptr<platform::ImageView>& barBackground() const { return processBgView; }
    const std::shared_ptr<platform::ImageView>& light() const { return lightView; }
    const std::shared_ptr<platform::Label>& tipLabel() const { return lblTip; }

    using WaitingView::WaitingView;

private:
    std::shared_ptr<platform::ImageView> processBgView;
    std::shared_ptr<platform::ImageView> processView;
    std::shared_ptr<platform::ImageView> lightView;
    std::shared_ptr<platform::Label> lblTip;
};
