/*
 * Keeps a stack of child controllers and shows the top one's view in a full-screen container. Push
 * and pop change the stack first, then call transition. Transition inserts the incoming view,
 * brackets appearance while on screen and slides both views when animated. When it finishes it
 * removes the outgoing view and clears the parent of popped controllers.
 */
#include "platform/ui/NavigationController.h"

#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double kSlideSeconds = 0.35;
}

NavigationController::NavigationController(std::shared_ptr<ViewController> root)
{
    if (root) {
        root->setParentViewController(this);
        stack_.push_back(std::move(root));
    }
}

void NavigationController::loadView()
{
    auto container = std::make_shared<View>(Screen::bounds());
    setView(container);
    if (!stack_.empty()) {
        auto top = stack_.back()->view();
        top->setFrame(container->bounds());
        // Index 0 keeps the container's other subviews above the screen.
        container->insertSubview(top, 0);
    }
}

std::vector<ViewController*> NavigationController::appearanceChildren() const
{
    // Empty during a transition, which calls the appearance methods on both controllers itself.
    if (transitioning_ || stack_.empty()) return {};
    return {stack_.back().get()};
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to,
                                      bool forward, bool animated, std::vector<std::shared_ptr<ViewController>> released)
{
    auto container = view();
    bool onScreen = container->window() != nullptr;
    Rect full = container->bounds();
    auto toView = to->view();
    toView->setFrame(full);
    transitioning_ = true;
    if (onScreen) {
        from->beginAppearance(false, animated);
        to->beginAppearance(true, animated);
    }
    // Directly above the outgoing view, so that the game's bars and popups stay on top.
    auto fromView = from->view();
    container->insertSubviewAbove(toView, fromView.get());
    // When the outgoing view has no superview, the incoming view goes to the bottom instead.
    if (!fromView->superview()) container->insertSubview(toView, 0);
    // The closure keeps this controller, both children and the outgoing view alive until the slide
    // ends; popped controllers lose their parent only then.
    auto finish = [self = std::static_pointer_cast<NavigationController>(shared_from_this()), from, to, fromView, onScreen,
                   released = std::move(released)](bool) {
        fromView->removeFromSuperview();
        fromView->setTransform(AffineTransform::identity());
        self->transitioning_ = false;
        if (onScreen) {
            from->endAppearance();
            to->endAppearance();
        }
        for (auto& gone : released) gone->setParentViewController(nullptr);
    };
    // Off screen or unanimated, the switch completes at once.
    if (!animated || !onScreen) {
        finish(true);
        return;
    }
    float w = full.width();
    // A push starts the new view one width to the right while the old one moves a third left; a
    // pop reverses this. With width 300, a push slides in from x 300 and the old view goes to
    // -100.
    toView->setFrame(full.offsetBy(forward ? w : -w / 3, 0));
    if (!forward) container->insertSubviewBelow(toView, fromView.get());  // the leaving screen slides off on top
    View::animate(kSlideSeconds, [&] {
        toView->setFrame(full);
        fromView->setFrame(full.offsetBy(forward ? -w / 3 : w, 0));
    }, [finish, fromView, full](bool finished) {
        // Restores the outgoing view's frame without animation, so it sits at the full bounds if
        // shown again.
        View::performWithoutAnimation([&] { fromView->setFrame(full); });
        finish(finished);
    });
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated)
{
    // Null or already stacked controllers are ignored.
    if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
    controller->setParentViewController(this);
    // With no current screen or no view yet, the controller is added without a transition.
    if (stack_.empty() || !isViewLoaded()) {
        stack_.push_back(controller);
        if (isViewLoaded()) {
            controller->view()->setFrame(view()->bounds());
            view()->insertSubview(controller->view(), 0);
        }
        return;
    }
    auto from = stack_.back();
    stack_.push_back(controller);
    transition(from, controller, true, animated, {});
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popViewController(bool animated)
{
    // The root is never popped.
    if (stack_.size() < 2) return {};
    return popToViewController(stack_[stack_.size() - 2].get(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated)
{
    if (stack_.empty()) return {};
    return popToViewController(stack_.front().get(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(const ViewController* controller, bool animated)
{
    auto it = std::find_if(stack_.begin(), stack_.end(), [&](auto& c) { return c.get() == controller; });
    // Unknown controllers and the current top pop nothing.
    if (it == stack_.end() || it + 1 == stack_.end()) return {};
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
    auto from = stack_.back();
    auto to = *it;
    stack_.erase(it + 1, stack_.end());
    if (isViewLoaded()) transition(from, to, false, animated, popped);
    else for (auto& gone : popped) gone->setParentViewController(nullptr);
    return popped;
}

}  // namespace platform
