/*
 * Plays a shield built from the first frame only. initUI shows that frame, and resizeImage
 * enlarges it on enemies. playImageAnimal grows the shield in while a copy of the frame spreads
 * outward as a fading ring. The shield fades after its grow-in, and only then does the item end
 * and the block run; the ring removes itself on its own timing.
 */
#include "screens/battle/effects/EffectShield.h"

#include "platform/foundation/RunLoop.h"

using platform::AffineTransform;
using platform::View;

void EffectShield::initUI()
{
    EffectImageBase::initUI();
    if (!animalImages.empty())
        imgAnimalView->setImage(animalImages.front());
}

void EffectShield::resizeImage()
{
    // Only enemies are enlarged. The frame grows by half in each direction and shifts back by a
    // quarter, so its centre stays where it was.
    if (!isEnemy())
        return;
    const auto f = imgAnimalView->frame();
    imgAnimalView->setFrame(platform::Rect(f.x() - f.width() / 4, f.y() - f.height() / 4, f.width() * 1.5f, f.height() * 1.5f));
}

void EffectShield::playImageAnimal(Block block)
{
    auto self = std::static_pointer_cast<EffectShield>(shared_from_this());
    auto layer = superView.lock();
    // With no layer or no frames the item still ends, on the next run-loop pass, so its group
    // completes.
    if (!layer || animalImages.empty()) {
        platform::RunLoop::main().after(0, [self, block] {
            self->onItemEnd();
            if (block)
                block();
        });
        return;
    }
    auto shield = imgAnimalView;
    shield->setTransform(AffineTransform::scale(0.001f, 0.001f));
    shield->setAlpha(0);
    layer->addSubview(shield);
    auto ring = std::make_shared<platform::ImageView>(shield->frame());
    ring->setImage(animalImages.front());
    ring->setAlpha(0.8f);
    ring->setTransform(AffineTransform::scale(0.6f, 0.6f));
    ring->setHidden(true);
    layer->addSubview(ring);
    View::animate(0.2, [&] {
        shield->setTransform(AffineTransform::scale(0.6f, 0.6f));
        shield->setAlpha(1);
    }, [self, shield, ring, block](bool) {
        ring->setHidden(false);
        platform::AnimationTiming fade;
        fade.duration = 0.5;
        fade.delay = 0.5;
        View::animate(fade, [&] { shield->setAlpha(0); }, [self, shield, block](bool) {
            shield->removeFromSuperview();
            self->onItemEnd();
            if (block)
                block();
        });
    });
    platform::AnimationTiming spread;
    spread.duration = 0.5;
    spread.delay = 0.2;
    View::animate(spread, [&] {
        ring->setTransform(AffineTransform::scale(1.2f, 1.2f));
        ring->setAlpha(0);
    }, [ring](bool) { ring->removeFromSuperview(); });
}
