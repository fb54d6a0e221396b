/*
 * Records which button of a modal alert was tapped, with any field text, and stops the nested run
 * the caller waits in; also moves a text-query alert into place for the keyboard.
 */
#include "BaseFunction/BaseView/alert/ModalAlertDelegate.h"

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

using namespace platform;

void ModalAlertDelegate::alertViewClickedButtonAtIndex(AlertView& alert, int buttonIndex)
{
    // Read before stop() so the text is ready when the caller's run returns.
    if (auto* field = dynamic_cast<TextField*>(alert.viewWithTag(kTextFieldTag))) text = field->text();
    // A negative index maps to kNoAnswer, so the caller's loop keeps waiting.
    index = buttonIndex < 0 ? kNoAnswer : static_cast<size_t>(buttonIndex);
    currentLoop->stop();
}

bool ModalAlertDelegate::isLandscape()
{
    // The window stands for the device: it is turned when it is wider than tall.
    auto window = Application::shared()->keyWindow();
    return window && window->bounds().width() > window->bounds().height();
}

void ModalAlertDelegate::moveAlert(const std::shared_ptr<AlertView>& alert)
{
    if (!alert || !alert->isVisible()) return;
    // Landscape and portrait use different centre points.
    Point target = isLandscape() ? Point{240, 90} : Point{160, 180};
    AnimationTiming timing;
    timing.duration = 0.25;
    timing.curve = AnimationCurve::EaseInOut;
    View::animate(timing, [&] { alert->setCenter(target); });
    if (auto* field = dynamic_cast<TextField*>(alert->viewWithTag(kTextFieldTag))) field->becomeFirstResponder();
}
