#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/foundation/NotificationCenter.h"

#include <memory>

namespace platform {
class ImageView;
}

// The experience bar of the level panel: filled by the percentage of the level reached, never
// narrower than its end caps (9 points).
class LvProcessView : public BaseView {
public:
    static constexpr float kBarWidth = 60;
    static constexpr float kMinimumFill = 9;

    static std::shared_ptr<LvProcessView> initWithFrame(platform::Rect frame);

    void initUI() override;
    void updateValue();
    void onUpdateValue(const platform::Notification& notification);

    const std::shared_ptr<platform::ImageView>& fillView() const { return processView; }

    using BaseView::BaseView;

private:
    std::shared_ptr<platform::ImageView> processBgView;
    std::shared_ptr<platform::ImageView> processView;
};
