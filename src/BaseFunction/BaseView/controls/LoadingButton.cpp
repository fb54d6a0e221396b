/*
 * Gives the button a spinner 10 points from its right edge. While it is loading, its normal
 * picture is stashed and cleared and taps are disabled. endLoading puts the picture back and
 * enables the button again.
 */
#include "BaseFunction/BaseView/controls/LoadingButton.h"

using namespace platform;

std::shared_ptr<LoadingButton> LoadingButton::initWithFrame(Rect frame) { return std::make_shared<LoadingButton>(frame); }

LoadingButton::LoadingButton(Rect frame) : Button(frame)
{
    activityView = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::White);
    // For a 200×44 frame, the spinner sits at (168, 11).
    activityView->setFrame({frame.width() - 22 - 10, (frame.height() - 22) / 2, 22, 22});
    addSubview(activityView);
    // Starts in the idle state: spinner hidden and stopped, button enabled.
    endLoading();
}

void LoadingButton::startLoading()
{
    // Only a present picture is saved, so a second startLoading, which finds the picture already
    // cleared, keeps the first one.
    if (auto image = imageForState(ControlState::Normal)) _imgIcon = image;
    activityView->setHidden(false);
    activityView->startAnimating();
    setImage(nullptr, ControlState::Normal);
    setEnabled(false);
}

void LoadingButton::endLoading()
{
    activityView->setHidden(true);
    activityView->stopAnimating();
    if (_imgIcon) setImage(_imgIcon, ControlState::Normal);
    setEnabled(true);
}
