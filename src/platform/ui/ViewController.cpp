/*
 * Loads a controller's view lazily, forwards appearance callbacks to it and its children, and runs
 * modal presentation. beginAppearance stores the direction and animation flag, and endAppearance
 * reads them, so the two must be called in pairs. Presenting links both controllers, slides the
 * new view up from below the window, and calls both end callbacks once it lands. Dismissing
 * reverses the slide and unlinks the controllers only when it ends.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {
constexpr double kModalSeconds = 0.35;
}

ViewController::~ViewController()
{
    // Clears the back-pointer only if the view still names this controller, so a view handed to
    // another controller keeps its new owner.
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
}

std::shared_ptr<View> ViewController::view()
{
    if (!view_) {
        loadView();
        // A loadView override that sets no view still gets a screen-sized one, so viewDidLoad
        // always has a view.
        if (!view_) setView(std::make_shared<View>(Screen::bounds()));
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view)
{
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
    view_ = std::move(view);
    if (view_) view_->setViewController(this);
}

void ViewController::loadView() { setView(std::make_shared<View>(Screen::bounds())); }

NavigationController* ViewController::navigationController() const
{
    // Starts at the parent, so a NavigationController is never returned as its own.
    for (ViewController* p = parent_; p; p = p->parent_)
        if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
    return nullptr;
}

Responder* ViewController::nextResponder() const { return view_ ? view_->superview() : nullptr; }

void ViewController::beginAppearance(bool appearing, bool animated)
{
    appearing_ = appearing;
    animated_ = animated;
    if (appearing) {
        view();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (auto* child : appearanceChildren()) child->beginAppearance(appearing, animated);
}

void ViewController::endAppearance()
{
    if (appearing_) viewDidAppear(animated_);
    else viewDidDisappear(animated_);
    for (auto* child : appearanceChildren()) child->endAppearance();
}

void ViewController::presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                                           std::function<void()> completion)
{
    // Only one presentation at a time: a second request is ignored, as is a presenter whose view
    // is in no window.
    if (!controller || presented_) return;
    Window* window = view()->window();
    if (!window) return;
    presented_ = controller;
    controller->presenting_ = this;
    auto shown = controller->view();
    Rect full = window->bounds();
    beginAppearance(false, animated);
    controller->beginAppearance(true, animated);
    window->addSubview(shown);
    // Capturing shared_from_this keeps the presenter alive until the slide ends; the presenter
    // must already be owned by a shared_ptr.
    auto finish = [self = shared_from_this(), controller, completion] {
        self->endAppearance();
        controller->endAppearance();
        if (completion) completion();
    };
    if (!animated) {
        shown->setFrame(full);
        finish();
        return;
    }
    // The view starts one full height lower: a 480-point-tall window starts it at y=480, then it
    // slides to y=0.
    shown->setFrame(full.offsetBy(0, full.height()));
    View::animate(kModalSeconds, [&] { shown->setFrame(full); }, [finish](bool) { finish(); });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    // Asked of the presented controller, it dismisses itself through its presenter.
    if (!presented_ && presenting_) {
        presenting_->dismissViewController(animated, std::move(completion));
        return;
    }
    if (!presented_) return;
    auto controller = presented_;
    auto shown = controller->view();
    controller->beginAppearance(false, animated);
    beginAppearance(true, animated);
    // presented_ stays set during the slide, so a new present call is refused until finish runs.
    auto finish = [self = shared_from_this(), controller, shown, completion] {
        shown->removeFromSuperview();
        self->presented_.reset();
        controller->presenting_ = nullptr;
        controller->endAppearance();
        self->endAppearance();
        if (completion) completion();
    };
    if (!animated) {
        finish();
        return;
    }
    Rect f = shown->frame();
    View::animate(kModalSeconds, [&] { shown->setFrame(f.offsetBy(0, f.height())); }, [finish](bool) { finish(); });
}

}  // namespace platform
