/*
 * Sizes the controller's view to the screen and paints it light grey after the base set-up.
 */
#include "BaseFunction/BaseView/waiting/CommonMainController.h"

#include "platform/ui/Screen.h"

void CommonMainController::initUI()
{
    ControllerBase::initUI();
    view()->setFrame(platform::Screen::bounds());
    view()->setBackgroundColor(platform::Color::rgb(239, 239, 244));
}
