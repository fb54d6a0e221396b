#pragma once

#include "BaseFunction/BaseView/ControllerBase.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Label.h"

// The base of every screen: what happens each time a screen appears or disappears (bars, corner
// panel, view hooks, page logging, the deferred save) and on background and return.
class CommonBaseController : public ControllerBase {
public:
    void initUI() override;
    virtual void enterBackground(const platform::Notification& notification);
    virtual void restartApplication(const platform::Notification& notification);
    // Screens start their entry animations here; runs on the first appearance only.
    virtual void startAnimal() {}
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Whether the corner settings panel is visible on this screen.
    virtual bool isShowSettingView() { return true; }
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Tells every BaseView below the view (depth first, a view before its subviews) that it shows or hides.
    void doViewChanged(platform::View& view, bool isShow);
    void doSubViewDeal(platform::View& view, bool isShow);
    // Runs 1.0 s after the screen disappears.
    virtual void saveGameData();

    std::shared_ptr<platform::Label> labInfo;

protected:
    bool _isStartAnimal = false;
};
