#include "BaseFunction/BaseView/ControllerBase.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/NavigationController.h"

void ControllerBase::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    initParams();
    initUI();
    SetUIModeImage();
}

void ControllerBase::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(true);
}

void ControllerBase::doDealloc()
{
    platform::Log::info(platform::format("type:%d view controller dealloc.", {CurrentViewType}));
}

void ControllerBase::dealloc()
{
    isDealloc = true;
    doDealloc();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
