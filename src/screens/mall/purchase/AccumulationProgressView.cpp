/*
 * Lays the bar and the "total/requirement" counter side by side, with the bar in all but the last
 * 68 points and the counter in the last 62. setProgress and setMax update the bar and rewrite the
 * counter at once; animateNum makes the counter count from one total to another.
 */
#include "screens/mall/purchase/AccumulationProgressView.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

#include "platform/foundation/Format.h"

AccumulationProgressView::AccumulationProgressView(platform::Rect frame) : platform::View(frame)
{
    const float width = bounds().width();
    const float height = bounds().height();
    _progressBar = std::make_shared<AccumulationProgressBar>(platform::Rect{0, (height - 10) / 2, width - 68, 10});
    addSubview(_progressBar);
    _lblAccumulation = std::make_shared<NumberAnimalLabel>(platform::Rect{width - 62, (height - 12) / 2 - 2, 62, 12});
    _lblAccumulation->setFont(UiEdition::font(12, 12, UiEdition::kTrebuchet));
    _lblAccumulation->setTextAlignment(platform::TextAlignment::Center);
    _lblAccumulation->setTextColor(platform::Color::white());
    _lblAccumulation->setStrokeColor(platform::Color::clear(), 1);
    addSubview(_lblAccumulation);
}

void AccumulationProgressView::showCount()
{
    // Progress 120 and max 300 read "120/300".
    _lblAccumulation->setText(platform::format("%d/%d", {_progress, _max}));
}

void AccumulationProgressView::setProgress(int32_t progress)
{
    _progress = progress;
    _progressBar->setProgress(static_cast<float>(progress));
    showCount();
}

void AccumulationProgressView::setMax(int32_t max)
{
    _max = max;
    _progressBar->setMaxValue(static_cast<float>(max));
    showCount();
}

void AccumulationProgressView::animateNum(int32_t from, int32_t to)
{
    // The "%@" takes "%d", leaving "%d/300" for the label to fill as it counts; going from 120 to
    // 180 against a max of 300 adds 60.
    _lblAccumulation->updateFormat(from, platform::format("%@/%d", {"%d", _max}));
    _lblAccumulation->addNumber(to - from);
}
