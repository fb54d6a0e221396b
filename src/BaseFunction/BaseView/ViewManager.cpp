/*
 * Drives the one navigation controller by screen number: showing returns to a screen of the
 * number's class already on the stack, or else pushes a new one from the factory, and modal
 * screens are presented over it. The bars come from makers read once in the constructor, so they
 * must be registered before the first manager is built. An animated pop removes the screens at
 * once and then lays a cube over the target that turns from the left screen's view to a snapshot
 * of the target. As the cube's delegate, the manager removes it and releases the popped screens
 * when the turn ends or stops.
 */
#include "BaseFunction/BaseView/ViewManager.h"

#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/transition/TransitionView.h"
#include "platform/foundation/Hook.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

namespace {
// Length of the cube turn of an animated pop.
constexpr float kCubeTurnSeconds = 0.5f;

std::shared_ptr<platform::View> placeholderBar() { return std::make_shared<platform::View>(); }

struct BarMakers {
    // Each hook starts with placeholderBar, so a manager built before registration still gets
    // plain views for its bars.
    platform::Hook<std::shared_ptr<platform::View>()> bottomBar{"ViewManager.bottomBarMaker", placeholderBar};
    platform::Hook<std::shared_ptr<platform::View>()> topBar{"ViewManager.topBarMaker", placeholderBar};
};

// A function-local static, so the start-up's registration and the first constructor reach the same
// makers whatever the static initialisation order.
BarMakers& barMakers()
{
    static BarMakers makers;
    return makers;
}
}  // namespace

void ViewManager::registerBarMakers(BarMaker bottomBarMaker, BarMaker topBarMaker)
{
    barMakers().bottomBar = std::move(bottomBarMaker);
    barMakers().topBar = std::move(topBarMaker);
}

ViewManager::ViewManager()
    : navigationController(std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>())),
      bottomBar(barMakers().bottomBar()),
      gameTop(barMakers().topBar())
{
    navigationController->setNavigationBarHidden(true);
    auto host = navigationController->view();
    // The bottom bar is added first, so the top bar lies above it.
    host->addSubview(bottomBar);
    host->addSubview(gameTop);
}

void ViewManager::showView(int viewType, bool isAnimal)
{
    showViewInternal(viewType, isAnimal, 0, {});
}

void ViewManager::showViewWithObject(int viewType, bool isAnimal, const std::any& object)
{
    showViewInternal(viewType, isAnimal, 1, object);
}

// The objectType argument is unused; showView passes an empty any, which makes the factory use the
// plain builder.
void ViewManager::showViewInternal(int viewType, bool isAnimal, int, const std::any& object)
{
    if (!viewFactory) return;
    // A screen of this class already on the stack is popped back to instead of stacking a second
    // one.
    if (viewFactory->GetExistController(navigationController->viewControllers(), viewType)) {
        popOutToView(viewType, isAnimal);
        return;
    }
    if (auto controller = viewFactory->CreateViewWithObject(viewType, object)) pushController(controller, isAnimal);
}

void ViewManager::popOutToView(int viewType, bool isAnimal)
{
    if (!viewFactory) return;
    if (auto existing = viewFactory->GetExistController(navigationController->viewControllers(), viewType))
        popToController(existing.get(), isAnimal);
}

void ViewManager::backToMainViewAnimal(bool isAnimal)
{
    popOutToView(ViewTypeLab, isAnimal);
}

void ViewManager::backToMainView()
{
    backToMainViewAnimal(true);
}

bool ViewManager::checkControllerShowed(const platform::ViewController* controller) const
{
    // Compares identity; an empty stack answers false even for a null controller.
    auto* top = navigationController->topViewController();
    return top && top == controller;
}

std::shared_ptr<platform::ViewController> ViewManager::getLastController() const
{
    auto& stack = navigationController->viewControllers();
    return stack.empty() ? nullptr : stack.back();
}

int ViewManager::getLastView() const
{
    // An empty stack or a top that is not a ControllerBase gives 0.
    auto* top = dynamic_cast<ControllerBase*>(navigationController->topViewController());
    return top ? top->CurrentViewType : 0;
}

// The third argument is ignored; the bars are hidden or shown at once.
void ViewManager::ShowTopAndBottom(bool isShowTop, bool isShowBottom, bool)
{
    gameTop->setHidden(!isShowTop);
    bottomBar->setHidden(!isShowBottom);
}

void ViewManager::resetViewManager()
{
    // Unanimated, so no cube is laid over the screen that is about to be rebuilt.
    navigationController->popToRootViewController(false);
    auto host = navigationController->view();
    // auto drops the reference, so this is a copy, and removing popups from the host does not
    // disturb the loop.
    auto subviews = host->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (dynamic_cast<PopViewBase*>(it->get())) (*it)->removeFromSuperview();
    // The lab is returned to if the factory recognises it on the remaining stack, or else pushed
    // anew.
    showView(ViewTypeLab, false);
}

void ViewManager::showViewByRoot(int viewType, bool isAnimal)
{
    if (!viewFactory) return;
    // The local shared_ptr keeps the screen alive after popToRoot drops it from the stack, so the
    // same object can be pushed again.
    auto existing = viewFactory->GetExistController(navigationController->viewControllers(), viewType);
    if (!existing) return;
    navigationController->popToRootViewController(false);
    pushController(existing, isAnimal);
}

void ViewManager::showModalView(int viewType, bool isAnimal)
{
    showModalViewInternal(viewType, isAnimal, false, {});
}

void ViewManager::showModalViewWithObject(int viewType, const std::any& object, bool isAnimal)
{
    showModalViewInternal(viewType, isAnimal, true, object);
}

void ViewManager::showModalViewInternal(int viewType, bool isAnimal, bool, const std::any& object)
{
    if (!viewFactory) return;
    auto controller = viewFactory->CreateViewWithObject(viewType, object);
    if (!controller) return;
    // Marked before presenting, so the flag is already set when the screen appears.
    controller->isModalView = true;
    navigationController->presentViewController(controller, isAnimal);
}

void ViewManager::pushController(const std::shared_ptr<platform::ViewController>& controller, bool animal)
{
    navigationController->pushViewController(controller, animal);
}

void ViewManager::popToController(const platform::ViewController* controller, bool animal)
{
    // Taken before the pop, because afterwards the top is the target.
    auto leaving = getLastController();
    // The pop itself is never animated; the cube is the only animation.
    auto released = navigationController->popToViewController(controller, false);
    // No cube when not animated, when nothing was popped (the target is already on top or not on
    // the stack), or when either screen is missing.
    if (!animal || released.empty() || !leaving || !controller) return;
    auto cube = std::make_shared<TransitionView>(platform::Screen::bounds());
    cube->setDelegate(shareInstance());
    cube->setBackgroundColor(platform::Color::white());
    cube->addSubview(leaving->view());
    // The cube turns to a picture of the target screen, so the screen's own view stays in the
    // navigation view under the cube (and under the bars and popups) the whole time.
    auto target = navigationController->viewControllers().back()->view();
    // Placed right above the target screen's view, so the bars and popups above it stay above the
    // cube.
    navigationController->view()->insertSubviewAbove(cube, target.get());
    auto picture = std::make_shared<platform::ImageView>(platform::HeadlessRenderer::snapshot(*target, platform::Screen::scale()));
    // Keeps the popped screens alive while the leaving one's view is still shown inside the cube.
    turningAway = std::move(released);
    cube->replaceSubviewInCube(picture, 0, kCubeTurnSeconds);
}

void ViewManager::TransitionViewDidFinish(TransitionView* view)
{
    // Removing the cube uncovers the target's real view; clearing releases the popped screens.
    if (view) view->removeFromSuperview();
    turningAway.clear();
}

void ViewManager::TransitionViewDidCancel(TransitionView* view)
{
    // A stopped turn must not leave the cube covering the screen.
    TransitionViewDidFinish(view);
}
