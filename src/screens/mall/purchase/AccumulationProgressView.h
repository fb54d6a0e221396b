/*
 * Declares the purchase track's progress view: an AccumulationProgressBar with a NumberAnimalLabel
 * counter beside it. The view keeps its own whole-number progress and maximum and passes them to
 * the bar as floats.
 */
#pragma once

#include "screens/mall/purchase/AccumulationProgressBar.h"

#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"

#include <cstdint>
#include <memory>

// The purchase track's bar with its "total/requirement" counter.
class AccumulationProgressView : public platform::View {
public:
    explicit AccumulationProgressView(platform::Rect frame);

    void setProgress(int32_t progress);
    void setMax(int32_t max);
    // The counter counts from one total to the other.
    void animateNum(int32_t from, int32_t to);

    int32_t progress() const { return _progress; }
    int32_t max() const { return _max; }
    const std::shared_ptr<AccumulationProgressBar>& progressBar() const { return _progressBar; }
    const std::shared_ptr<NumberAnimalLabel>& counter() const { return _lblAccumulation; }

private:
    void showCount();

    std::shared_ptr<AccumulationProgressBar> _progressBar;
    std::shared_ptr<NumberAnimalLabel> _lblAccumulation;
    int32_t _progress = 0;
    // Zero until setMax is called; until then the bar keeps its own default maximum.
    int32_t _max = 0;
};
