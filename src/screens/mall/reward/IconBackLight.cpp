/*
 * Creates a rarity-specific glow image that starts invisible, then fades it in and makes it pulse
 * while it turns.
 */
#include "screens/mall/reward/IconBackLight.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/Format.h"

std::shared_ptr<IconBackLight> IconBackLight::initWithRarity(int32_t rarity)
{
    auto light = std::make_shared<IconBackLight>(ImageService::load(platform::format("back_light%d", {rarity})));
    light->setAlpha(0);
    return light;
}

std::shared_ptr<IconBackLight> IconBackLight::initWithCard(const std::shared_ptr<MonsterCard>& card)
{
    // A missing card or monster falls back to rarity 0, which loads back_light0.
    auto monster = card ? GameInfo::shareInstance()->getGameMonster(card->monsterId) : nullptr;
    return initWithRarity(monster ? monster->rarity : 0);
}

void IconBackLight::shine()
{
    auto self = std::static_pointer_cast<IconBackLight>(shared_from_this());
    std::weak_ptr<IconBackLight> weak = self;
    // Fades in over half a second, then pulses forever between full alpha and 0.8, one second each
    // way.
    platform::View::animate(0.5, [&] { setAlpha(1); }, [weak](bool) {
        auto light = weak.lock();
        if (!light) return;
        platform::AnimationTiming pulse;
        pulse.duration = 1.0;
        pulse.autoreverses = true;
        pulse.repeatCount = platform::kRepeatForever;
        platform::View::animate(pulse, [&] { light->setAlpha(0.8f); });
    });
    // The rotation starts at once, alongside the fade.
    AnimationHelper::animateRotate(self, 30);
}
