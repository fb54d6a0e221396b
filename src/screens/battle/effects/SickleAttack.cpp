/*
 * Loops the sickle frames without end while the view scales down into place and fades in, holds,
 * then scales back up and fades out. That last completion stops the loop, removes the view, ends
 * the item and runs the block. resizeImage shrinks the view on the player's side.
 */
#include "screens/battle/effects/SickleAttack.h"

#include "BaseFunction/BaseView/animation/AnimationCompletion.h"

#include <climits>

using platform::AffineTransform;
using platform::View;

void SickleAttack::resizeImage()
{
    if (!isEnemy())
        imgAnimalView->setTransform(AffineTransform::scale(0.7f, 0.7f));
}

void SickleAttack::playImageAnimal(Block block)
{
    auto self = std::static_pointer_cast<SickleAttack>(shared_from_this());
    auto view = imgAnimalView;
    if (auto layer = superView.lock())
        layer->addSubview(view);
    view->animationImages = animalImages;
    // One pass of the frames lasts framesDuration of their count and repeats INT_MAX times, so the
    // cleanup below stops the loop, not the count running out.
    view->animationDuration = framesDuration(animalImages.size());
    view->animationRepeatCount = INT_MAX;
    if (!animalImages.empty())
        AnimationCompletion::startAnimatingWithCompletionBlock(view, {});
    // The view enters from 1.5× its resting scale: 1.5 on enemies and 1.05 on the player.
    const float big = restingScale() * 1.5f, rest = restingScale();
    view->setAlpha(0);
    view->setTransform(AffineTransform::scale(big, big));
    View::animate(0.3, [&] {
        view->setAlpha(1);
        view->setTransform(AffineTransform::scale(rest, rest));
    }, [self, view, big, block](bool) {
        platform::AnimationTiming out;
        out.duration = 0.3;
        out.delay = 0.6;
        View::animate(out, [&] {
            view->setAlpha(0);
            view->setTransform(AffineTransform::scale(big, big));
        }, [self, view, block](bool) {
            view->removeAllAnimations();
            view->removeFromSuperview();
            self->onItemEnd();
            if (block)
                block();
        }, true);
    });
}
