#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class NavigationController;

// Owns one screen's view and tells it when it loads, appears and disappears.
class ViewController : public Responder, public std::enable_shared_from_this<ViewController> {
public:
    ViewController() = default;
    ~ViewController() override;

    // The view, loaded on first use (loadView, then viewDidLoad).
    std::shared_ptr<View> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> view);

    // Lifecycle hooks for subclasses.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}

    NavigationController* navigationController() const;
    ViewController* parentViewController() const { return parent_; }
    void setParentViewController(ViewController* parent) { parent_ = parent; }

    // Modal presentation over the whole window.
    void presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                               std::function<void()> completion = {});
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const { return presented_.get(); }
    ViewController* presentingViewController() const { return presenting_; }

    Responder* nextResponder() const override;

    // Appearance transitions, driven by containers and the window: begin calls will-appear or
    // will-disappear, end the matching did-.
    void beginAppearance(bool appearing, bool animated);
    void endAppearance();

    std::string title;

protected:
    // Children that appear and disappear with this controller.
    virtual std::vector<ViewController*> appearanceChildren() const { return {}; }

private:
    std::shared_ptr<View> view_;
    ViewController* parent_ = nullptr;
    std::shared_ptr<ViewController> presented_;
    ViewController* presenting_ = nullptr;
    bool appearing_ = false;
    bool animated_ = false;
};

}  // namespace platform
