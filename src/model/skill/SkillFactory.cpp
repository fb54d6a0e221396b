/*
 * Builds every skill object from a skill number. makerFor maps the number to a creation function
 * of the matching class. CreateSkillBase calls that function and fills the new skill with the id
 * and texts from the static skill row, plus the owner's monster id, level, floor flag and source.
 * It then runs initSkill. One factory instance is shared through SharedInstance, so callers reach
 * it with shareInstance rather than building their own.
 */
#include "model/skill/SkillFactory.h"

#include "model/static/GameInfo.h"
#include "platform/foundation/SharedInstance.h"
#include "model/skill/SKillVampire.h"
#include "model/skill/SkillAbsorption.h"
#include "model/skill/SkillAccel.h"
#include "model/skill/SkillAccel2.h"
#include "model/skill/SkillAccurate.h"
#include "model/skill/SkillAngry.h"
#include "model/skill/SkillArmor.h"
#include "model/skill/SkillAwardDoubled.h"
#include "model/skill/SkillBallistic.h"
#include "model/skill/SkillBarrage.h"
#include "model/skill/SkillBeheaded.h"
#include "model/skill/SkillBigRage.h"
#include "model/skill/SkillBigSoul.h"
#include "model/skill/SkillBlessing.h"
#include "model/skill/SkillBubble.h"
#include "model/skill/SkillBurning.h"
#include "model/skill/SkillCall.h"
#include "model/skill/SkillCombo.h"
#include "model/skill/SkillConfusion.h"
#include "model/skill/SkillContusionTaunt.h"
#include "model/skill/SkillCounter.h"
#include "model/skill/SkillDeathCoil.h"
#include "model/skill/SkillDeathCome.h"
#include "model/skill/SkillDefend.h"
#include "model/skill/SkillDignity.h"
#include "model/skill/SkillEasilyHurt.h"
#include "model/skill/SkillFear.h"
#include "model/skill/SkillForward.h"
#include "model/skill/SkillGroup.h"
#include "model/skill/SkillGroup2.h"
#include "model/skill/SkillGroupRevert.h"
#include "model/skill/SkillGroupSoul.h"
#include "model/skill/SkillGroupTherapy.h"
#include "model/skill/SkillGuard.h"
#include "model/skill/SkillHotBlood.h"
#include "model/skill/SkillInvincible.h"
#include "model/skill/SkillIronSkin.h"
#include "model/skill/SkillLethal.h"
#include "model/skill/SkillMean.h"
#include "model/skill/SkillMountainGuardian.h"
#include "model/skill/SkillPuncture.h"
#include "model/skill/SkillRage.h"
#include "model/skill/SkillRebound.h"
#include "model/skill/SkillReckless.h"
#include "model/skill/SkillResurrection.h"
#include "model/skill/SkillSahagin.h"
#include "model/skill/SkillSilence.h"
#include "model/skill/SkillSoul.h"
#include "model/skill/SkillSteal.h"
#include "model/skill/SkillStress.h"
#include "model/skill/SkillTaunt.h"
#include "model/skill/SkillTimid.h"
#include "model/skill/SkillTrueshot.h"
#include "model/skill/SkillVariation.h"
#include "model/skill/SkillVertigo.h"
#include "model/skill/SkillWeak.h"

namespace {
// Wraps each class's static create so that every kind fits the single Maker function-pointer type
// that the switch returns.
template <class Kind>
std::shared_ptr<SkillBase> make()
{
    return Kind::create();
}

using Maker = std::shared_ptr<SkillBase> (*)();

// The kind of each skill number; a number without a kind of its own makes a plain SkillBase.
Maker makerFor(int32_t skillId)
{
    // Most numbers map to their own class. 81, 82 and 83 all build SkillGuard, which later tells
    // them apart by its skillId, comparing it with the attacker's type. 91 and 92 build the plain
    // and the variant group attack. Adding a skill means adding a case here and including its
    // header above.
    switch (skillId) {
    case 2:
        return &make<SkillIronSkin>;
    case 4:
        return &make<SkillAngry>;
    case 5:
        return &make<SkillSoul>;
    case 6:
        return &make<SkillBigSoul>;
    case 7:
        return &make<SkillAccel>;
    case 10:
        return &make<SkillMean>;
    case 11:
        return &make<SkillTaunt>;
    case 12:
        return &make<SkillTimid>;
    case 13:
        return &make<SkillHotBlood>;
    case 14:
        return &make<SkillSilence>;
    case 15:
        return &make<SkillLethal>;
    case 16:
        return &make<SkillRage>;
    case 17:
        return &make<SkillVariation>;
    case 18:
        return &make<SkillAccurate>;
    case 21:
        return &make<SkillDeathCoil>;
    case 22:
        return &make<SkillRebound>;
    case 23:
        return &make<SkillVertigo>;
    case 24:
        return &make<SkillPuncture>;
    case 25:
        return &make<SkillBeheaded>;
    case 26:
        return &make<SkillBlessing>;
    case 27:
        return &make<SkillGroupTherapy>;
    case 28:
        return &make<SkillFear>;
    case 29:
        return &make<SkillMountainGuardian>;
    case 30:
        return &make<SkillTrueshot>;
    case 31:
        return &make<SKillVampire>;
    case 32:
        return &make<SkillSteal>;
    case 33:
        return &make<SkillForward>;
    case 34:
        return &make<SkillDeathCome>;
    case 35:
        return &make<SkillResurrection>;
    case 36:
        return &make<SkillCombo>;
    case 38:
        return &make<SkillBigRage>;
    case 39:
        return &make<SkillArmor>;
    case 40:
        return &make<SkillInvincible>;
    case 41:
        return &make<SkillGroupRevert>;
    case 50:
        return &make<SkillDignity>;
    case 51:
        return &make<SkillStress>;
    case 52:
        return &make<SkillAccel2>;
    case 53:
        return &make<SkillConfusion>;
    case 54:
        return &make<SkillBarrage>;
    case 55:
        return &make<SkillBubble>;
    case 56:
        return &make<SkillSahagin>;
    case 57:
        return &make<SkillBurning>;
    case 58:
        return &make<SkillCall>;
    case 59:
        return &make<SkillBallistic>;
    case 60:
        return &make<SkillWeak>;
    case 61:
        return &make<SkillGroupSoul>;
    case 62:
        return &make<SkillReckless>;
    case 63:
        return &make<SkillContusionTaunt>;
    case 64:
        return &make<SkillCounter>;
    case 65:
        return &make<SkillEasilyHurt>;
    case 66:
        return &make<SkillAbsorption>;
    case 67:
        return &make<SkillAwardDoubled>;
    case 81:
        return &make<SkillGuard>;
    case 82:
        return &make<SkillGuard>;
    case 83:
        return &make<SkillGuard>;
    case 91:
        return &make<SkillGroup>;
    case 92:
        return &make<SkillGroup2>;
    case 101:
        return &make<SkillDefend>;
    // Any unlisted number, including gaps such as 1, 3, 8 or 37, still yields a maker, so the call
    // in CreateSkillBase always has a function to call.
    default:
        return &make<SkillBase>;
    }
}
}  // namespace

std::shared_ptr<SkillFactory> SkillFactory::shareInstance()
{
    return platform::SharedInstance<SkillFactory>::get();
}

// The order matters. isFloor, skillId, monsterId, monsterLevel and source are all set before
// initSkill. The overrides read them during setup: SkillGroupSoul reads isFloor, and SkillGroup
// asks the owner from source whether it has skill 59. Moving initSkill earlier would make them
// read unset fields.
std::shared_ptr<SkillBase> SkillFactory::CreateSkillBase(int32_t skillId, int32_t monsterId, int32_t monsterLevel,
                                                         bool isFloor, const std::shared_ptr<Vorlith>& source)
{
    // A missing static row is allowed. The skill then keeps the requested number as its id and
    // keeps its default name and description texts.
    const auto identity = GameInfo::shareInstance()->getSkill(skillId);
    auto skill = makerFor(skillId)();
    skill->isFloor = isFloor;
    skill->skillId = identity ? identity->skillId : skillId;
    // The texts are copied only from a found row, so a skill of an unknown number still gets
    // built.
    if (identity) {
        skill->skillStr = identity->skillStr;
        skill->skillDescStr = identity->skillDescStr;
    }
    skill->monsterId = monsterId;
    skill->monsterLevel = monsterLevel;
    skill->source = source;
    skill->initSkill();
    return skill;
}
