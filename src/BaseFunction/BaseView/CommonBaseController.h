#pragma once

#include "BaseFunction/BaseView/ControllerBase.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Label.h"

#include <functional>
#include <memory>
#include <string>

class PopMsgView;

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

    // A message box with the localized text of the key: style 1 OK and Cancel, 2 OK only, 3 the
    // crystal cost of the token. Shown at once with the tag; nothing for another style.
    using MessageAnswer = std::function<void(int answer)>;
    static constexpr int kMessageTag = 12000;
    std::shared_ptr<PopMsgView> showGameMsg(const std::string& key, int token, int popStyle, int tag, MessageAnswer callBack);
    std::shared_ptr<PopMsgView> showGameMsg(const std::string& key, int token, int popStyle, MessageAnswer callBack);
    std::shared_ptr<PopMsgView> showGameMsg(const std::string& key, MessageAnswer callBack);
    std::shared_ptr<PopMsgView> showGameMessage(const std::string& key);
    // Crystals are missing: asks to open the mall.
    void alertNeedMoreCrystal();
    // Back to the lab.
    void backClick(platform::View* sender);

    std::shared_ptr<platform::Label> labInfo;

protected:
    bool _isStartAnimal = false;
};
