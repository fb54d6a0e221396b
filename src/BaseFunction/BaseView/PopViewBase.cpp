/*
 * Builds a popup over the navigation view and ties its time on screen to PopViewSheduler.
 * showViewAnimal takes a hold on the queue when it places the popup, and removeFromSuperview
 * releases that hold when the popup leaves, so queued popups wait their turn. initUI calls
 * initParam first, so subclass settings decide whether a backdrop is built. An animated close
 * fades the popup out and then removes it, and the delegate hears of each removal.
 */
#include "BaseFunction/BaseView/PopViewBase.h"

#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/TopMostPopView.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/SoundEngine.h"
#include "platform/foundation/TypeName.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <typeinfo>

namespace {
constexpr int kBackgroundTag = 123456;
constexpr double kFadeSeconds = 0.25;
constexpr double kTransitionSeconds = 1.0;
constexpr int kPopupCloseSound = 4;
constexpr float kHiddenAlpha = 0.01f;
constexpr float kBlurRadius = 5;
}  // namespace

void PopViewBase::initParam()
{
    // The defaults build a backdrop, let any touch close the popup and skip the content-area test;
    // subclasses override initParam to change them.
    _isSetBg = true;
    _isTouchClose = true;
    _isTouchOutside = false;
}

void PopViewBase::initUI()
{
    initParam();
    // The popup fills the screen before the backdrop is sized from bounds.
    setFrame(platform::Screen::bounds());
    if (!_isSetBg) return;
    // Older systems could not blur fast enough: a plain dark backdrop stands in for the blur.
    if (platform::Device::current().systemVersion() < 7.0f) {
        setBackgroundColor(platform::Color::black(200.0f / 255.0f));
        return;
    }
    _background = ImageHelper::getBlurScreenShot();
    auto backgroundView = std::make_shared<platform::ImageView>(bounds());
    // The blurred screenshot is kept in _background so refreshBackground can set it again later.
    backgroundView->setImage(_background);
    backgroundView->setContentMode(platform::ContentMode::Center);
    // refreshBackground finds this view by its tag.
    backgroundView->setTag(kBackgroundTag);
    addSubview(backgroundView);
    auto veil = std::make_shared<platform::View>(bounds());
    veil->setBackgroundColor(platform::Color::black(0.5f));
    addSubview(veil);
}

void PopViewBase::showView()
{
    showViewAnimal(true);
}

void PopViewBase::showViewAnimal(bool animated)
{
    // A popup already on screen holds the queue once; placing it again would hold it for good.
    if (superview()) return;
    // The hold is taken before the popup is added, and removeFromSuperview releases it.
    PopViewSheduler::shareInstance()->suspend();
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    auto self = shared_from_this();
    const platform::View* topMost = nullptr;
    for (auto& subview : host->subviews()) {
        if (dynamic_cast<const TopMostPopView*>(subview.get())) {
            topMost = subview.get();
            break;
        }
    }
    // Views marked TopMostPopView stay above ordinary popups, so the popup goes just below the
    // first one found.
    if (topMost) host->insertSubviewBelow(self, topMost);
    else host->addSubview(self);
    if (animated) doViewAnimal(false);
}

void PopViewBase::shedule()
{
    PopViewSheduler::shareInstance()->shedulePopView(std::static_pointer_cast<PopViewBase>(shared_from_this()));
}

void PopViewBase::refreshBackground()
{
    if (auto* backgroundView = dynamic_cast<platform::ImageView*>(viewWithTag(kBackgroundTag)))
        backgroundView->setImage(_background);
}

void PopViewBase::doViewAnimal(bool closing)
{
    // Opening starts nearly transparent and fades up to 1, while closing fades down from 1.
    setAlpha(closing ? 1 : kHiddenAlpha);
    // The fade is kept by the popup itself: a weak reference keeps the two from holding each other.
    std::weak_ptr<PopViewBase> weakSelf = std::static_pointer_cast<PopViewBase>(shared_from_this());
    platform::View::animate(kFadeSeconds, [&] { setAlpha(closing ? kHiddenAlpha : 1); }, [weakSelf, closing](bool) {
        // Only a closing fade removes the popup, and only if the popup still exists.
        if (auto self = weakSelf.lock(); self && closing) self->closeWithoutAnimal();
    });
}

void PopViewBase::closeWithAnimal()
{
    doViewAnimal(true);
}

void PopViewBase::closeWithoutAnimal()
{
    removeFromSuperview();
}

void PopViewBase::closeWithTransition(std::function<void()> completion)
{
    setUserInteractionEnabled(false);
    // Touches are turned off so the popup cannot be closed a second time during the transition.
    AnimationHelper::transitionRemoveView(shared_from_this(), kTransitionSeconds, std::move(completion));
}

void PopViewBase::removeFromSuperview()
{
    // The host may hold the last reference; the popup must outlive its own removal.
    auto self = shared_from_this();
    bool hadSuperview = superview() != nullptr;
    BaseView::removeFromSuperview();
    if (auto listener = delegate()) listener->onInfoViewClosed();
    // Only a removal that actually took the popup off a view releases the hold, matching the one
    // taken in showViewAnimal; the delegate is told in either case.
    if (hadSuperview) PopViewSheduler::shareInstance()->resume();
}

void PopViewBase::CloseButtonTouch(platform::View*)
{
    SoundEngine::shareInstance()->playSound(kPopupCloseSound);
    closeWithAnimal();
}

void PopViewBase::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    if (!_isTouchOutside) {
        // Without the content-area test, a touch anywhere closes the popup when _isTouchClose is
        // set.
        if (_isTouchClose) closeWithAnimal();
    } else if (_viewRect.width() > 0) {
        for (auto& touch : event.allTouches) {
            auto point = touch->locationInView(this);
            // Edges count as inside: with _viewRect {20, 100, 280, 300}, a touch at (300, 400)
            // leaves the popup open and a touch at (10, 200) closes it. A content area of width 0
            // turns off closing by touch.
            bool inside = point.x >= _viewRect.x() && point.y >= _viewRect.y() && point.x <= _viewRect.x() + _viewRect.width() &&
                          point.y <= _viewRect.y() + _viewRect.height();
            if (!inside) {
                closeWithAnimal();
                break;
            }
        }
    }
    // The base class still receives the touches after any close.
    BaseView::touchesEnded(touches, event);
}

// The name of the dynamic type, which the scheduler writes to its log.
std::string PopViewBase::className() const { return platform::typeName(typeid(*this)); }

platform::ImagePtr PopViewBase::blur(const platform::ImagePtr& image) const
{
    auto blurred = ImageHelper::blurImage(image, kBlurRadius);
    if (!blurred) return nullptr;
    auto cut = std::make_shared<platform::Image>(image->pixelWidth(), image->pixelHeight(), image->scale());
    float margin = static_cast<float>(platform::ImageOps::blurMargin(kBlurRadius));
    // The blurred picture is drawn shifted up and left by the blur's margin, so it lines up with
    // the original and the border the blur adds falls outside the original-size canvas.
    platform::ImageOps::composite(*cut, *blurred, -margin, -margin);
    return cut;
}
