/*
 * Builds and animates the shield over a monster. initWithMonsterImage sizes the view to the
 * monster image and calls buildView. buildView places the shield, adds an idle star emitter and
 * starts a rotation that restarts whenever the app becomes active. Hits scale the shield down and
 * back, reset fades it in again, and breakShield dents it, bursts the stars and blows it away.
 * removeFromSuperview drops the activation observer.
 */
#include "screens/battle/effects/HolyShieldView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

#include <cmath>

using platform::AffineTransform;
using platform::View;

std::shared_ptr<HolyShieldView> HolyShieldView::initWithMonsterImage(const platform::ImagePtr& image)
{
    const auto size = image ? image->size() : platform::Size{};
    auto view = std::make_shared<HolyShieldView>(platform::Rect(0, 0, size.width, size.height));
    view->monsterImage = image;
    view->buildView();
    return view;
}

void HolyShieldView::buildView()
{
    auto image = ImageService::load("holy_shield1");
    // The image's size times its scale, truncated to whole units, becomes the shield's frame size.
    const float w = image ? std::trunc(image->size().width * image->scale()) : 0;
    const float h = image ? std::trunc(image->size().height * image->scale()) : 0;
    // The shield is centred horizontally in the whole view. Vertically it is centred on the
    // visible rect that ImageHelper finds in the monster image, or on the bounds when there is no
    // image.
    const auto visible = monsterImage ? ImageHelper::getCenterRect(monsterImage, true, false) : bounds();
    shieldView = std::make_shared<platform::ImageView>(
        platform::Rect((bounds().width() - w) / 2, visible.y() + (visible.height() - h) / 2, w, h));
    shieldView->setImage(image);
    addSubview(shieldView);
    emitterLayer = std::make_shared<platform::EmitterView>(bounds());
    emitterLayer->setUserInteractionEnabled(false);
    emitterLayer->emitterPosition = shieldView->center();
    emitterLayer->emitterSize = {200, 200};
    emitterLayer->emitterShape = platform::EmitterView::Shape::Circle;
    platform::EmitterCell stars;
    stars.name = "stars";
    // A birth rate of 0 keeps the emitter silent until explosion animates it.
    stars.birthRate = 0;
    stars.lifetime = 1;
    stars.color = platform::Color::rgb(93, 234, 255);
    stars.contents = ImageService::load("particle");
    stars.velocity = 120;
    stars.velocityRange = 50;
    stars.scale = 1;
    stars.scaleRange = 1;
    stars.alphaRange = 0.3f;
    stars.alphaSpeed = -1;
    emitterLayer->setCells({stars});
    addSubview(emitterLayer);
    animateShield();
    auto self = std::static_pointer_cast<HolyShieldView>(shared_from_this());
    // The observation is owned by this view and removed in removeFromSuperview. Restarting keeps
    // the shield turning once the app is active again.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(self), platform::Application::kDidBecomeActive,
                                                             [this](const auto&) { animateShield(); });
}

void HolyShieldView::animateShield() { AnimationHelper::animateRotate(shieldView, 25, true); }

void HolyShieldView::scaleShield(float scale, double duration)
{
    auto shield = shieldView;
    View::animate(duration, [&] { shield->setTransform(AffineTransform::scale(scale, scale)); });
}

void HolyShieldView::beginSuffer() { scaleShield(0.9f, 0.2); }

void HolyShieldView::endSuffer() { scaleShield(1.0f, 0.2); }

void HolyShieldView::reset()
{
    // The shield jumps to 1.2× and transparent, then settles to normal size and full opacity in
    // 0.3 s.
    shieldView->setTransform(AffineTransform::scale(1.2f, 1.2f));
    shieldView->setAlpha(0);
    auto shield = shieldView;
    View::animate(0.3, [&] {
        shield->setTransform(AffineTransform::identity());
        shield->setAlpha(1);
    });
}

void HolyShieldView::breakShield()
{
    auto self = std::static_pointer_cast<HolyShieldView>(shared_from_this());
    auto shield = shieldView;
    platform::AnimationTiming dent;
    dent.duration = 0.7;
    dent.curve = platform::AnimationCurve::EaseOut;
    // The dent takes 0.7 s. Only when it completes do the stars burst and the shield swell to 1.5×
    // and vanish over 0.3 s.
    View::animate(dent, [&] { shield->setTransform(AffineTransform::scale(0.8f, 0.8f)); }, [self, shield](bool) {
        self->explosion();
        View::animate(0.3, [&] {
            shield->setTransform(AffineTransform::scale(1.5f, 1.5f));
            shield->setAlpha(0);
        });
    }, true);
}

void HolyShieldView::explosion()
{
    // Animates the star cell's birth rate from 100 to 0 in 0.2 s for one short burst; afterwards
    // the model value 0 applies again.
    auto burst = std::make_shared<platform::BasicAnimation>("emitterCells.stars.birthRate");
    burst->fromValue = 100.f;
    burst->toValue = 0.f;
    burst->timing.duration = 0.2;
    emitterLayer->addAnimation(burst, "animate_birthRate");
}

void HolyShieldView::removeFromSuperview()
{
    platform::View::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
