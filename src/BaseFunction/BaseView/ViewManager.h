#pragma once

#include "BaseFunction/BaseView/IViewFactory.h"
#include "BaseFunction/BaseView/transition/TransitionViewDelegate.h"
#include "net/IShareProvider.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/ui/NavigationController.h"

#include <any>
#include <functional>
#include <memory>

// Shows screens by number on the one navigation controller, whose view is the root of the window
// and hosts everything that lies over the screens: the bars, the corner panel and the popups.
class ViewManager : public TransitionViewDelegate {
public:
    static std::shared_ptr<ViewManager> shareInstance() { return platform::SharedInstance<ViewManager>::get(); }

    void setFactory(std::shared_ptr<IViewFactory> factory) { viewFactory = std::move(factory); }
    // The social-share provider, set once at launch and read by the settings popup.
    const std::shared_ptr<IShareProvider>& shareProvider() const { return shareProvider_; }
    void setShareProvider(std::shared_ptr<IShareProvider> provider) { shareProvider_ = std::move(provider); }
    const std::shared_ptr<platform::NavigationController>& NavigationController() const { return navigationController; }
    // The bars are made by the makers the start-up registers before the first ViewManager is made
    // (the bottom bar first, then the top bar above it); a missing maker is a logged wiring fault and
    // a plain view holds the bar's place.
    using BarMaker = std::function<std::shared_ptr<platform::View>()>;
    static void registerBarMakers(BarMaker bottomBarMaker, BarMaker topBarMaker);
    const std::shared_ptr<platform::View>& bottomBarView() const { return bottomBar; }
    const std::shared_ptr<platform::View>& gameTopView() const { return gameTop; }

    void showView(int viewType, bool isAnimal);
    void showViewWithObject(int viewType, bool isAnimal, const std::any& object);
    // Returns to a screen of the number's class already on the stack, else pushes a new one.
    void showViewInternal(int viewType, bool isAnimal, int objectType, const std::any& object);
    void popOutToView(int viewType, bool isAnimal);
    void backToMainViewAnimal(bool isAnimal);
    void backToMainView();

    bool checkControllerShowed(const platform::ViewController* controller) const;
    std::shared_ptr<platform::ViewController> getLastController() const;
    int getLastView() const;
    void ShowTopAndBottom(bool isShowTop, bool isShowBottom, bool isAnimal);
    void resetViewManager();
    // The screen of the number already on the stack becomes the only one above the root; nothing
    // happens when there is none.
    void showViewByRoot(int viewType, bool isAnimal);
    // Nothing to close: the manager lives for the process.
    void closeViewManager() {}

    void showModalView(int viewType, bool isAnimal);
    void showModalViewWithObject(int viewType, const std::any& object, bool isAnimal);
    void showModalViewInternal(int viewType, bool isAnimal, bool isObject, const std::any& object);

    void pushController(const std::shared_ptr<platform::ViewController>& controller, bool animal);
    // Animated: a cube turn from the left screen to a picture of the target, laid over the target.
    void popToController(const platform::ViewController* controller, bool animal);
    void TransitionViewDidFinish(TransitionView* view) override;
    void TransitionViewDidCancel(TransitionView* view) override;

private:
    friend class platform::SharedInstance<ViewManager>;
    ViewManager();

    std::shared_ptr<platform::NavigationController> navigationController;
    std::shared_ptr<IViewFactory> viewFactory;
    std::shared_ptr<IShareProvider> shareProvider_;
    std::shared_ptr<platform::View> bottomBar;
    std::shared_ptr<platform::View> gameTop;
    // The screens an animated pop left, kept until the turn that shows their view has ended.
    std::vector<std::shared_ptr<platform::ViewController>> turningAway;
};
