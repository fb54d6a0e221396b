#pragma once

#include "platform/ui/ImageView.h"

#include <memory>

// The bar of the purchase track: a track, its filled part (never under 10 wide) and a light at the
// filled part's end.
class AccumulationProgressBar : public platform::View {
public:
    explicit AccumulationProgressBar(platform::Rect frame);

    void setProgress(float progress);
    void setMaxValue(float maxValue) { _maxValue = maxValue; }
    // Lays the filled part out for value of maximum; inside an animation it grows.
    void updateProgress(float value, float maximum);

    float progress() const { return _progress; }
    float maxValue() const { return _maxValue; }
    const std::shared_ptr<platform::ImageView>& trunkView() const { return _trunkView; }

private:
    void placeLight();

    std::shared_ptr<platform::ImageView> _backgroudView;
    std::shared_ptr<platform::ImageView> _trunkView;
    std::shared_ptr<platform::ImageView> _lightView;
    float _progress = 0;
    float _maxValue = 100;
};
