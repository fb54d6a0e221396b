#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
}

// A small bar that fills with elapsed milliseconds and prints the time left: hours and minutes,
// minutes and seconds, or seconds.
class TimeSpanProgressBar : public platform::View {
public:
    static constexpr float kMinimumTrunk = 9;

    static std::shared_ptr<TimeSpanProgressBar> initWithFrame(platform::Rect frame);

    // Clamped to 0 ... maxValue, then drawn.
    void setProgress(float progress);
    float progress() const { return _progress; }
    // Stored only; the next progress draws with it.
    void setMaxValue(float maxValue) { _maxValue = maxValue; }
    float maxValue() const { return _maxValue; }
    void updateProgress(float progress, float maxMilliseconds);

    const std::shared_ptr<platform::Label>& leftTimeLabel() const { return lblLeftTime; }
    const std::shared_ptr<platform::ImageView>& trunk() const { return trunkView; }

    using platform::View::View;

private:
    void build();

    std::shared_ptr<platform::ImageView> backgroudView;
    std::shared_ptr<platform::ImageView> trunkView;
    std::shared_ptr<platform::Label> lblLeftTime;
    float _progress = 0;
    float _maxValue = 100;
};
