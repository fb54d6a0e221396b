/*
 * Builds a cloud band as wide as the screen, of fixed height at a given y, holding two RollingView
 * strips from the same origin with the second added over the first.
 */
#include "screens/tower/CloudView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/waiting/RollingView.h"
#include "platform/ui/Screen.h"

std::shared_ptr<CloudView> CloudView::initWithValue(float y)
{
    auto view = std::make_shared<CloudView>(platform::Rect{0, y, platform::Screen::bounds().width(), kHeight});
    view->initUI();
    return view;
}

void CloudView::initUI()
{
    addSubview(RollingView::initWithImage(ImageService::load("tower_cloud1"), {0, 0}, 35));
    addSubview(RollingView::initWithImage(ImageService::load("tower_cloud"), {0, 0}, 25));
}
