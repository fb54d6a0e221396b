/*
 * Runs the base class's activation first, then hides the navigation bar of the search contents
 * controller's navigation controller, when both exist, whether the search is turning on or off.
 */
#include "BaseFunction/BaseView/table/MySearchDisplayController.h"

#include "platform/ui/NavigationController.h"

void MySearchDisplayController::setActive(bool active, bool animated)
{
    platform::SearchDisplayController::setActive(active, animated);
    if (auto contents = searchContentsController())
        if (auto* navigation = contents->navigationController()) navigation->setNavigationBarHidden(true);
}
