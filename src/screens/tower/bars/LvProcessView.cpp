/*
 * Draws an experience bar: a fixed-width backdrop with a stretched fill over it. The fill's width
 * tracks GameData's experience percentage and is recomputed at setup and on every user-change
 * notification.
 */
#include "screens/tower/bars/LvProcessView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/player/GameData.h"
#include "platform/ui/ImageView.h"

std::shared_ptr<LvProcessView> LvProcessView::initWithFrame(platform::Rect frame)
{
    auto view = std::make_shared<LvProcessView>(frame);
    view->initUI();
    return view;
}

void LvProcessView::initUI()
{
    processBgView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, {kBarWidth, 9}});
    processBgView->setImage(ImageService::load("top_pre_bg"));
    addSubview(processBgView);
    auto fill = ImageService::load("top_pre");
    const float fillHeight = fill ? fill->size().height : 0;
    // The fill sits half a point down and starts at the minimum width until updateValue sizes it.
    processView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0.5f}, {kMinimumFill, fillHeight}});
    processView->setImage(fill ? fill->stretchable(4, 0) : nullptr);
    addSubview(processView);
    // Must run after processBgView exists, because the width comes from the backdrop's frame.
    updateValue();
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(weak_from_this()), "NotifyUserChanaged", [this](const platform::Notification& note) { onUpdateValue(note); });
}

void LvProcessView::updateValue()
{
    const int percent = GameData::shareInstance()->getExpPercent();
    // For example, 45% of the 60-point backdrop gives 27 points, while 10% gives 6, which the next
    // line raises to 9.
    float width = static_cast<float>(static_cast<double>(percent) * processBgView->frame().size.width / 100.0);
    if (width < kMinimumFill) width = kMinimumFill;
    auto frame = processView->frame();
    frame.size.width = width;
    processView->setFrame(frame);
}

void LvProcessView::onUpdateValue(const platform::Notification&)
{
    updateValue();
}
