#pragma once

#include "platform/ui/View.h"

#include <memory>

class UIStrokeLabel;
namespace platform {
class ImageView;
}

// A small bar of progress towards an amount, with "reached/total" written over it; the fill never
// shrinks below a stub, and an amount beyond the total draws a full bar.
class AchievementProgressBar : public platform::View {
public:
    static std::shared_ptr<AchievementProgressBar> initWithFrame(platform::Rect frame);

    void buildView();
    void setupWithProgress(int total, int value);

    const std::shared_ptr<platform::ImageView>& fill() const { return trunkView; }
    const std::shared_ptr<UIStrokeLabel>& text() const { return lblText; }

    using platform::View::View;

private:
    std::shared_ptr<platform::ImageView> backgroudView;
    std::shared_ptr<platform::ImageView> trunkView;
    std::shared_ptr<UIStrokeLabel> lblText;
};
