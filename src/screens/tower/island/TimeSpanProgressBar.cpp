/*
 * Builds and redraws a bar whose fill grows with elapsed milliseconds out of a total, with a
 * centred label showing the time left. initWithFrame constructs the view and then runs build,
 * which lays out the background, the trunk (the fill image) and the label. setProgress clamps the
 * value to the stored maximum and hands it to updateProgress, which resizes the trunk and rewrites
 * the label. updateProgress can also be called directly with its own total, in which case the
 * stored progress and maximum are not touched.
 */
#include "screens/tower/island/TimeSpanProgressBar.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/BHTimeSpan.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace {
using TowerLayout::isPad;
// Pad layouts inset the trunk by half a point. build and updateProgress both use this helper, so
// the trunk keeps the same x whenever it is redrawn.
float trunkX() { return isPad() ? 0.5f : 0.0f; }
}  // namespace

std::shared_ptr<TimeSpanProgressBar> TimeSpanProgressBar::initWithFrame(platform::Rect frame)
{
    auto bar = std::make_shared<TimeSpanProgressBar>(frame);
    // build sizes every subview from bounds(), so it must run after the view has been constructed
    // with its frame.
    bar->build();
    return bar;
}

void TimeSpanProgressBar::build()
{
    const float width = bounds().width();
    const float height = bounds().height();
    _maxValue = 100;
    auto frameImage = ImageService::load("top_pre_bg");
    backgroudView = std::make_shared<platform::ImageView>(platform::Rect{0, 0, width, height});
    backgroudView->setImage(frameImage ? frameImage->stretchable(10, 0) : nullptr);
    addSubview(backgroudView);
    auto trunkImage = ImageService::load("power_charging_trunk");
    trunkView = std::make_shared<platform::ImageView>(platform::Rect{trunkX(), 0.5f, kMinimumTrunk, height - 2});
    trunkView->setImage(trunkImage ? trunkImage->stretchable(isPad() ? 10 : 4, 0) : nullptr);
    addSubview(trunkView);
    // Added last so the text is drawn above the trunk.
    lblLeftTime = std::make_shared<platform::Label>(platform::Rect{0, -0.5f, width, height});
    lblLeftTime->setBackgroundColor(platform::Color::clear());
    lblLeftTime->setTextAlignment(platform::TextAlignment::Center);
    lblLeftTime->setTextColor(platform::Color::white());
    lblLeftTime->setFont(UiEdition::font(isPad() ? 18 : 8));
    addSubview(lblLeftTime);
}

void TimeSpanProgressBar::setProgress(float progress)
{
    // The outer max keeps the clamp's upper bound from dropping below its lower bound. For
    // example, a maximum of -5 gives the range 0...0, so progress is stored as 0.
    _progress = std::clamp(progress, 0.0f, std::max(0.0f, _maxValue));
    updateProgress(_progress, _maxValue);
}

void TimeSpanProgressBar::updateProgress(float progress, float maxMilliseconds)
{
    const float width = bounds().width();
    // For example, 30000 ms elapsed of 60000 on a 100-point bar gives 50. A total of zero or less
    // gives 0, and the std::max below still draws the trunk at kMinimumTrunk (9).
    const float fill = maxMilliseconds > 0 ? progress / maxMilliseconds * width : 0;
    trunkView->setFrame({trunkX(), 0.5f, std::max(fill, kMinimumTrunk), bounds().height() - 2});
    // The time left is the total minus the elapsed time, truncated to whole milliseconds. The last
    // branch adds one to the seconds value, so a value of 0 shows as "1s".
    const auto left = BHTimeSpan::fromMilliseconds(static_cast<int64_t>(maxMilliseconds - progress));
    if (left->hours() >= 1) lblLeftTime->setText(platform::format("%dh %dm", {left->hours(), left->minutes()}));
    else if (left->minutes() >= 1) lblLeftTime->setText(platform::format("%dm %ds", {left->minutes(), left->seconds()}));
    else lblLeftTime->setText(platform::format("%ds", {left->seconds() + 1}));
}
