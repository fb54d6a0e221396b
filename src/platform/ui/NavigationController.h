#pragma once

#include "platform/ui/ViewController.h"

namespace platform {

// A stack of controllers; only the top one's view is shown, below every other subview of the
// navigation view (bars and popups the game adds there stay on top). The bar is always hidden.
class NavigationController : public ViewController {
public:
    explicit NavigationController(std::shared_ptr<ViewController> root);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    ViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // The controllers taken off the stack (empty when nothing moved).
    std::vector<std::shared_ptr<ViewController>> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController* controller, bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    bool isTransitioning() const { return transitioning_; }

    bool isNavigationBarHidden() const { return true; }
    void setNavigationBarHidden(bool hidden, bool animated = false) {}

    void loadView() override;

protected:
    std::vector<ViewController*> appearanceChildren() const override;

private:
    void transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to, bool forward,
                    bool animated, std::vector<std::shared_ptr<ViewController>> released);
    std::vector<std::shared_ptr<ViewController>> stack_;
    bool transitioning_ = false;
};

}  // namespace platform
