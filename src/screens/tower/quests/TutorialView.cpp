/*
 * A full-screen overlay that walks a tutorial group one step at a time. A step may wait some
 * seconds; it then shows a bobbing arrow at its rectangle and lets touches inside that rectangle
 * through. Steps advance on the tutorial-next notification or through gotoStep, and the overlay
 * removes itself after the last one. It sits on the navigation controller's view, and
 * currentTutorialView finds it only while it is that view's top subview.
 */
#include "screens/tower/quests/TutorialView.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

namespace {
constexpr float kArrowFlow = 20;
constexpr float kArrowRoom = 20;

bool contains(const TutorialOption::Rect& rect, platform::Point point)
{
    // The test is half-open: the left and top edges count as inside, the right and bottom edges do
    // not.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}
}  // namespace

std::shared_ptr<TutorialView> TutorialView::init()
{
    auto overlay = std::make_shared<TutorialView>();
    overlay->setBackgroundColor(platform::Color::clear());
    auto image = ImageService::load("tutorial_arrow");
    overlay->arrowView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, image ? image->size() : platform::Size{}});
    overlay->arrowView->setImage(image);
    overlay->arrowView->setHidden(true);
    // The arrow stays hidden until a step's delay has elapsed.
    overlay->addSubview(overlay->arrowView);
    return overlay;
}

std::shared_ptr<TutorialView> TutorialView::currentTutorialView()
{
    auto& hosted = ViewManager::shareInstance()->NavigationController()->view()->subviews();
    // Returns nullptr when the top subview is something else, even if an overlay lies beneath it.
    return hosted.empty() ? nullptr : std::dynamic_pointer_cast<TutorialView>(hosted.back());
}

std::shared_ptr<TutorialOption> TutorialView::currentTutorial() const
{
    if (_tutorialIndex < 0 || _tutorialIndex >= static_cast<int>(tutorialGroup.size())) return nullptr;
    return tutorialGroup[_tutorialIndex];
}

void TutorialView::enterTutorial(const TutorialOption::Group& group)
{
    // An overlay without steps would block every touch for good.
    if (group.empty()) return;
    // The index restarts at -1 so stepNext lands on step 0. effected is cleared so touches stay
    // blocked until that step's arrow shows.
    tutorialGroup = group;
    effected = false;
    _tutorialIndex = -1;
    showView();
    stepNext();
}

void TutorialView::showView()
{
    setFrame(platform::Screen::bounds());
    ViewManager::shareInstance()->NavigationController()->view()->addSubview(shared_from_this());
    auto owner = platform::Owner::of(weak_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(owner, "NSNotification_RestartApplication", [this](const auto& note) { onAppBecomeActive(note); });
    center.addObserver(owner, "NotifyToturialNext", [this](const auto& note) { onToturialNext(note); });
    center.addObserver(owner, "NotifyHideToturialArrow", [this](const auto& note) { onHideArrow(note); });
}

bool TutorialView::stepNext()
{
    arrowView->setHidden(true);
    ++_tutorialIndex;
    if (_tutorialIndex >= static_cast<int>(tutorialGroup.size())) return false;
    const auto& step = tutorialGroup[_tutorialIndex];
    // A step with a delay below 1 shows no arrow and keeps the previous effected value, so touches
    // reach the new rectangle only if they already passed through.
    if (step->delay() < 1) return true;
    effected = false;
    // The wait is whole seconds; an earlier step's pending call is left to show the current arrow.
    std::weak_ptr<TutorialView> weak = std::static_pointer_cast<TutorialView>(shared_from_this());
    // The callback holds only a weak reference, so an overlay removed before the wait ends shows
    // nothing.
    platform::RunLoop::main().after(step->delaySeconds() * 1000, [weak] {
        if (auto overlay = weak.lock()) overlay->delayShowArrowView();
    });
    return true;
}

void TutorialView::delayShowArrowView()
{
    effected = true;
    showArrowView();
}

void TutorialView::showArrowView()
{
    arrowView->removeAllAnimations();
    arrowView->setTransform(platform::AffineTransform::identity());
    auto step = currentTutorial();
    if (!step) return;
    const auto& rect = step->rect();
    const platform::Size arrow = arrowView->bounds().size;
    const float roomBelow = static_cast<float>(platform::Screen::bounds().height() - rect.y - rect.height);
    // Centres the arrow horizontally on the rectangle.
    const float left = static_cast<float>(rect.x + rect.width / 2) - arrow.width / 2;
    // The arrow points down from above when the space below is no more than its height plus 20.
    // For example, a 30-tall arrow needs over 50 points below to sit underneath.
    const bool pointDown = roomBelow <= arrow.height + kArrowRoom;
    const float top = static_cast<float>(pointDown ? rect.y - arrow.height : rect.y + rect.height);
    arrowView->setFrame({left, top, arrow.width, arrow.height});
    arrowView->setHidden(false);
    if (pointDown) arrowView->setTransform(platform::AffineTransform::scale(1, -1));
    AnimationHelper::flowArrow(arrowView, kArrowFlow, pointDown);
}

bool TutorialView::pointInside(platform::Point point) const
{
    auto step = currentTutorial();
    // Returning false lets a touch inside the rectangle reach the views beneath, but only once the
    // arrow has appeared; the overlay catches every other touch.
    if (effected && step && contains(step->rect(), point)) return false;
    return TopMostPopView::pointInside(point);
}

void TutorialView::onToturialNext(const platform::Notification&)
{
    // A next notification past the last step removes the overlay.
    if (!stepNext()) removeFromSuperview();
}

void TutorialView::onHideArrow(const platform::Notification&)
{
    arrowView->setHidden(true);
}

void TutorialView::onAppBecomeActive(const platform::Notification&)
{
    showArrowView();
}

void TutorialView::gotoStep(int step)
{
    // Steps 0 through the group size are accepted. With 3 steps, gotoStep(3) sets the index to 2,
    // stepNext reaches 3 and the overlay is removed.
    if (step < 0 || step > static_cast<int>(tutorialGroup.size())) return;
    _tutorialIndex = step - 1;
    if (!stepNext()) removeFromSuperview();
}

void TutorialView::removeFromSuperview()
{
    // The strong local keeps the view alive through removal until the observers whose lambdas
    // capture this are unregistered.
    auto keep = shared_from_this();
    TopMostPopView::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
