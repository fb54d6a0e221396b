/*
 * Plays frames as the base does and fades the view out over the run's last 0.1 s; a run shorter
 * than that fades from the start.
 */
#include "screens/battle/effects/ElementAttackLaunch.h"

#include <algorithm>

void ElementAttackLaunch::playImageAnimal(Block block)
{
    auto view = imgAnimalView;
    EffectImageBase::playImageAnimal(std::move(block));
    platform::AnimationTiming fade;
    fade.duration = 0.1;
    fade.delay = std::max(0.0, framesDuration(view->animationImages.size()) - 0.1);
    fade.curve = platform::AnimationCurve::Linear;
    platform::View::animate(fade, [&] { view->setAlpha(0); });
}
