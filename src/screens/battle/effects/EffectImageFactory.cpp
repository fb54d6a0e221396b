/*
 * Chooses the effect class for a key from a table built on first use. Some entries also swap in
 * another frame key, so the pictures played can differ from the key that was asked for. Keys not
 * in the table fall back to the base class, playing their own frames. playEffectOnView wraps a
 * bare rectangle in a new item and target, so any key can be played over any view.
 */
#include "screens/battle/effects/EffectImageFactory.h"

#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "screens/battle/effects/EffectImageVariants.h"
#include "screens/battle/effects/EffectLabInfo.h"
#include "screens/battle/effects/EffectShield.h"
#include "screens/battle/effects/ElementAttackLaunch.h"
#include "screens/battle/effects/HugeSoulAttack.h"
#include "screens/battle/effects/SickleAttack.h"

#include <map>

namespace {
using Maker = std::function<std::shared_ptr<EffectImageBase>(const std::shared_ptr<EffectItem>&, const std::string&,
                                                            const std::shared_ptr<platform::View>&)>;

// An empty frames argument means the requested key names the pictures; "srange_suffer" instead
// loads custom_3_1, custom_3_2 and so on.
template <class T> Maker make(std::string frames = {})
{
    return [frames](const auto& item, const auto& key, const auto& view) -> std::shared_ptr<EffectImageBase> {
        return EffectImageBase::initEffectView<T>(item, frames.empty() ? key : frames, view);
    };
}

const std::map<std::string, Maker>& makers()
{
    // A function-local static is built once, on first use, and shared by every later call.
    static const std::map<std::string, Maker> table = {
        {"custom_1", make<PowerAttackLaunch>()},
        {"custom_2", make<PowerAttack>()},
        {"custom_3", make<PowerAttackSuffer>()},
        {"srange_suffer", make<PowerAttackSuffer>("custom_3")},
        {"custom_5", make<MagicAttackLaunch>()},
        {"custom_6", make<MagicAttack>()},
        {"custom_20", make<RangeAttackLaunch>("range_attack_launch")},
        {"custom_21", make<RangeAttack>("range_attack")},
        {"custom_22", make<EffectImageBase>("range_attack_suffer")},
        {"effect_shield", make<EffectShield>()},
        {"soul_small", make<TinySoulAttack>()},
        {"soul_big", make<HugeSoulAttack>()},
        {"enemy_dead", make<EnemyDead>()},
        {"sickles_attack", make<SickleAttack>()},
        {"dead_arrive", make<DeadArriveAttack>()},
        {"kill_suffer", make<KillSuffer>()},
        {"lab_info", make<EffectLabInfo>()},
        {"fire_launch", make<ElementAttackLaunch>()},
        {"ice_launch", make<ElementAttackLaunch>()},
        {"fire_attack", make<ElementAttack>()},
        {"ice_attack", make<ElementAttack>()},
        {"shoot_attack", make<ElementAttack>()},
        {"srange_launch", make<SRangeLaunch>()},
        {"bomb_attack", make<BombAttack>()},
        {"last_launch", make<LastLaunch>()},
        {"last_attack", make<LastAttack>()},
    };
    return table;
}
}  // namespace

std::shared_ptr<EffectImageBase> EffectImageFactory::CreateEffectImage(const std::shared_ptr<EffectItem>& item,
                                                                       const std::string& imgKey,
                                                                       const std::shared_ptr<platform::View>& superView)
{
    // The one key whose class depends on the target's side.
    if (imgKey == "srange_attack") {
        // A missing item or target counts as the player side, which gives RangeAttack with the
        // range_attack frames.
        const bool enemy = item && item->taget && item->taget->isEnemy;
        return enemy ? make<SRangeAttack>()(item, imgKey, superView) : make<RangeAttack>("range_attack")(item, imgKey, superView);
    }
    const auto& table = makers();
    if (auto it = table.find(imgKey); it != table.end())
        return it->second(item, imgKey, superView);
    // The fallback for keys not in the table: the base class with the requested key.
    return EffectImageBase::initEffectView<EffectImageBase>(item, imgKey, superView);
}

void EffectImageFactory::playEffectOnView(const std::shared_ptr<platform::View>& view, platform::Rect rect,
                                          const std::string& effectKey, std::function<void()> block)
{
    auto item = EffectItem::create();
    item->taget = EffectTaget::create();
    // The rectangle becomes the play rectangle, so the effect is centred on it in the view's
    // coordinates.
    item->taget->tagetPlayRect = {rect.x(), rect.y(), rect.width(), rect.height()};
    // The effect is not stored here; the closures of its own playback keep it alive until it ends.
    CreateEffectImage(item, effectKey, view)->playImageAnimal(std::move(block));
}
