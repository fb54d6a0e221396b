/*
 * Adds battle behaviour to a monster. Set-up builds the skill list from its definition, level and
 * fitted runes. During rounds, buffs are added and removed according to numeric answers from the
 * skills. Attack helpers pick a skill and targets, roll miss and critical hits and compute damage.
 * Every step shares the buffSkills and monsterSkills lists; buffs are unique per skill id, and
 * changes to them post NotifyMonsterBuffChanaged. initSkillArray clears monsterSkills, so rune
 * skills added by initRune before it would be lost.
 */
#include "model/monster/MonsterItem.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/PropertyChange.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleMath.h"
#include "model/battle/EffectTaget.h"
#include "model/skill/MonsterSkillList.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "platform/foundation/NotificationCenter.h"

VORLITH_PROPERTIES(MonsterItem) {}

namespace {
// Skill ids this file matches against skillId.
constexpr int32_t kAccel = 7;
constexpr int32_t kAccel2 = 52;
constexpr int32_t kTaunt = 11;
constexpr int32_t kContusionTaunt = 63;
constexpr int32_t kInvincible = 40;
constexpr int32_t kAccurate = 18;

// Erases only the first match and returns at once, so the erased iterator is never advanced.
void removeFirst(SkillArray& skills, int32_t skillId)
{
    for (auto it = skills.begin(); it != skills.end(); ++it)
        if (*it && (*it)->skillId == skillId) {
            skills.erase(it);
            return;
        }
}
}  // namespace

std::shared_ptr<MonsterItem> MonsterItem::self()
{
    // The object must be held by a shared_ptr, as shared_from_this requires, and the cast assumes
    // it is a MonsterItem.
    return std::static_pointer_cast<MonsterItem>(shared_from_this());
}

std::shared_ptr<GameMonster> MonsterItem::getGameMonster() const
{
    // The cached definition is fetched again whenever monsterId no longer matches it, so changing
    // the id needs no reset.
    if (!definition_ || definition_->monsterId != monsterId)
        const_cast<MonsterItem*>(this)->definition_ = GameInfo::shareInstance()->getGameMonster(monsterId);
    return definition_;
}

float MonsterItem::getHpShare() const
{
    // Divides current HP from the plain field by battle HP from its shadow. It returns 0 when
    // battle HP is 0; for example, 300 of 1200 gives 0.25.
    const int32_t maximum = getBattleHp();
    return maximum == 0 ? 0.0f : static_cast<float>(getBattleCurrentHp()) / static_cast<float>(maximum);
}

// --- battle set-up ---------------------------------------------------------------------------

void MonsterItem::initBattleData(int32_t type, std::shared_ptr<EffectTaget> taget, bool isEnemy, bool isDungeon)
{
    attackType = type;
    effectTaget = std::move(taget);
    // Buffs from an earlier battle are dropped before the skills are rebuilt.
    buffSkills.clear();
    initSkillArray(isEnemy, isDungeon);
}

void MonsterItem::initSkillArray(bool isFloor, bool /*isDungeon*/) { initSkillArray(isFloor); }

void MonsterItem::initSkillArray(bool isFloor)
{
    buffSkills.clear();
    // This also revives the monster (state 0) and caches its definition. An unknown id leaves the
    // skill list empty.
    monsterState = 0;
    definition_ = GameInfo::shareInstance()->getGameMonster(monsterId);
    monsterSkills.clear();
    if (!definition_)
        return;
    // Floor monsters and player monsters take their skills from different lists for the same
    // definition and level.
    monsterSkills = isFloor ? MonsterSkillList::getFloorMonsterSkill(*definition_, monsterLevel, shared_from_this())
                            : MonsterSkillList::getUserMonsterSkill(*definition_, monsterLevel, shared_from_this());
}

void MonsterItem::initRune(bool isFloor)
{
    const auto info = GameInfo::shareInstance();
    // Each ability number of each known rune becomes a skill unless one with that id is already
    // present, so two runes granting the same ability add it once.
    for (const auto& rune : runes) {
        const auto definition = rune ? info->getGameRune(rune->runeId) : nullptr;
        if (!definition)
            continue;
        for (const int32_t number : definition->addAbility)
            if (!checkHaveSkill(number))
                monsterSkills.push_back(SkillFactory::shareInstance()->CreateSkillBase(
                    number, monsterId, monsterLevel, isFloor, shared_from_this()));
    }
    // A stronger kind supersedes its plain form.
    if (checkHaveSkill(kAccel) && checkHaveSkill(kAccel2))
        removeFirst(monsterSkills, kAccel);
    if (checkHaveSkill(kTaunt) && checkHaveSkill(kContusionTaunt))
        removeFirst(monsterSkills, kTaunt);
}

void MonsterItem::clearBattleData()
{
    // Drops both lists and the effect target; the MonsterData fields stay.
    buffSkills.clear();
    monsterSkills.clear();
    effectTaget.reset();
}

bool MonsterItem::checkSkill(const SkillArray& skills, int32_t skillId)
{
    for (const auto& skill : skills)
        if (skill && skill->skillId == skillId)
            return true;
    return false;
}

std::shared_ptr<SkillBase> MonsterItem::getBuff(int32_t skillId) const
{
    for (const auto& buff : buffSkills)
        if (buff && buff->skillId == skillId)
            return buff;
    return nullptr;
}

bool MonsterItem::checkIsIgnoreCrtical(MonsterItem* attacker) const
{
    // Any single buff grants immunity. An attacker skill whose getIsIgnoreIron is true lifts it,
    // so without an attacker the immunity holds.
    bool immune = false;
    for (const auto& buff : buffSkills)
        if (buff->getIsIgnoreCrtical())
            immune = true;
    if (immune && attacker)
        for (const auto& skill : attacker->monsterSkills)
            if (skill->getIsIgnoreIron())
                return false;
    return immune;
}

// --- buffs -----------------------------------------------------------------------------------

void MonsterItem::postBuffChanged(const std::string& name, const std::shared_ptr<SkillBase>& skill,
                                  const std::shared_ptr<MonsterItem>& object)
{
    // The user info carries the change name and the skill id (0 for no skill), and the skill
    // itself travels as propertyObject.
    platform::NotificationCenter::defaultCenter().post("NotifyMonsterBuffChanaged", object,
                                                       PropertyChange::userInfo(name, skill ? skill->skillId : 0),
                                                       {{"propertyObject", skill}});
}

void MonsterItem::postBuffChangedNotify(bool added, const std::shared_ptr<SkillBase>& skill)
{
    postBuffChanged(added ? "addBuff" : "removeBuff", skill, self());
}

void MonsterItem::addBuff(const std::shared_ptr<SkillBase>& skill, bool isNotify)
{
    if (!skill)
        return;
    // Buffs are unique by skill id. A second add of the same id reuses the stored entry and calls
    // doSkillAddBuff with false.
    auto buff = getBuff(skill->skillId);
    const bool isNew = !buff;
    if (isNew) {
        // A skill that asks for it is copied, so the buff keeps its own state apart from the skill
        // list. resetSkill runs only on new entries.
        buff = skill->isCopySkillBuff() ? skill->copySkillBase() : skill;
        buff->resetSkill();
        buffSkills.push_back(buff);
    }
    buff->doSkillAddBuff(isNew);
    // A new buff is always announced; a repeated one is announced only when asked and when its id
    // is not 17.
    if (isNew || (isNotify && buff->skillId != 17))
        postBuffChangedNotify(true, buff);
}

void MonsterItem::removeBuff(const std::shared_ptr<SkillBase>& skill)
{
    if (!skill)
        return;
    // Matches by skill id and removes only the first match. It announces the stored entry, which
    // may be a copy of the given skill.
    for (auto it = buffSkills.begin(); it != buffSkills.end(); ++it)
        if ((*it)->skillId == skill->skillId) {
            const auto removed = *it;
            buffSkills.erase(it);
            postBuffChangedNotify(false, removed);
            return;
        }
}

void MonsterItem::applyBuffAnswer(int32_t answer, const std::shared_ptr<SkillBase>& skill)
{
    // An answer of 1 adds with a notice, 2 removes, and any other answer does nothing.
    if (answer == 1)
        addBuff(skill, true);
    else if (answer == 2)
        removeBuff(skill);
}

// Scans that may change the list they walk go by index from the last element to the first.
void MonsterItem::clearRoundBuff()
{
    for (size_t index = buffSkills.size(); index-- > 0;) {
        // The guard skips indices that a callback made invalid by removing more than one entry.
        if (index >= buffSkills.size())
            continue;
        const auto buff = buffSkills[index];
        // Here 1 means the buff ends and is removed, while 2 means it stays and is announced as
        // added again.
        const int32_t answer = buff->clearAfterRound();
        if (answer == 1)
            removeBuff(buff);
        else if (answer == 2)
            postBuffChangedNotify(true, buff);
    }
}

void MonsterItem::doRoundEnd(BattleData* data)
{
    // Round buffs expire before end-of-round skills may add new ones, so those new buffs survive
    // into the next round.
    clearRoundBuff();
    effectAddHp = 0;
    // Iterates a copy because addBuff callbacks may change monsterSkills.
    const SkillArray skills = monsterSkills;
    for (const auto& skill : skills)
        if (skill->checkRoundEndAddBuff(data))
            addBuff(skill, true);
}

bool MonsterItem::prepareRound()
{
    // Existing buffs are refreshed silently at round start; new ones still post their notice.
    const SkillArray skills = monsterSkills;
    for (const auto& skill : skills)
        if (skill->checkRoundAddBuff())
            addBuff(skill, false);
    // Returns true if any skill demands the first move, but only after all round buffs above were
    // applied.
    for (const auto& skill : skills)
        if (skill->checkMustFirst())
            return true;
    return false;
}

void MonsterItem::celSkillBuff(MonsterItem* beaten, BattleAttack* attack, BattleData* data)
{
    // The order is: the attacker's skills act on the attacker and the target, then the target's
    // skills act on both, then the target's buffs get their removal check.
    for (size_t index = monsterSkills.size(); index-- > 0;) {
        if (index >= monsterSkills.size())
            continue;
        const auto skill = monsterSkills[index];
        applyBuffAnswer(skill->checkBuffAddToBattleFromBattle(this, beaten, attack, data), skill);
        if (beaten)
            beaten->applyBuffAnswer(skill->checkBuffAddToBeatenFromBattle(this, beaten, attack, data), skill);
    }
    // Without a target only the attacker's own answers apply.
    if (!beaten)
        return;
    for (size_t index = beaten->monsterSkills.size(); index-- > 0;) {
        if (index >= beaten->monsterSkills.size())
            continue;
        const auto skill = beaten->monsterSkills[index];
        applyBuffAnswer(skill->checkBuffAddToBattleFromBeaten(this, beaten, attack, data), skill);
        beaten->applyBuffAnswer(skill->checkBuffAddToBeatenFromBeaten(this, beaten, attack, data), skill);
    }
    checkBeenBatte(beaten, attack, data);
}

void MonsterItem::checkBeenBatte(MonsterItem* beaten, BattleAttack* attack, BattleData* data)
{
    if (!beaten)
        return;
    for (size_t index = beaten->buffSkills.size(); index-- > 0;) {
        if (index >= beaten->buffSkills.size())
            continue;
        const auto buff = beaten->buffSkills[index];
        // An answer of 2 removes the target's buff. An answer of 1 adds it again, which refreshes
        // it and announces it unless its id is 17.
        const int32_t answer = buff->checkBuffRemoveFromBeaten(this, beaten, attack, data);
        if (answer == 2)
            beaten->removeBuff(buff);
        else if (answer == 1)
            beaten->addBuff(buff, true);
    }
}

void MonsterItem::regenMonsterBuff(BattleData* data, BattleAttack* attack)
{
    for (size_t index = monsterSkills.size(); index-- > 0;) {
        if (index >= monsterSkills.size())
            continue;
        const auto skill = monsterSkills[index];
        // Each skill of this monster answers once after its attack, and the answer goes through
        // applyBuffAnswer.
        applyBuffAnswer(skill->checkBuffAfterAttack(*this, data, attack), skill);
    }
}

// --- attack choice ---------------------------------------------------------------------------

bool MonsterItem::checkIsAttack() const
{
    // Any buff can forbid attacking; with no buffs the monster attacks.
    for (const auto& buff : buffSkills)
        if (!buff->getIsAttack())
            return false;
    return true;
}

std::shared_ptr<SkillBase> MonsterItem::genAttackSkill(const MonsterItemArray& hostile)
{
    // Any buff can veto skill attacks, which leaves a plain attack.
    for (const auto& buff : buffSkills)
        if (!buff->getIsGenAttackSkill(hostile))
            return nullptr;
    std::shared_ptr<SkillBase> chosen;
    for (const auto& skill : monsterSkills) {
        if (!skill->isAttackSkill)
            continue;
        // Every attack skill rolls, also after one has triggered.
        if (skill->checkIsTrigger(hostile) && (!chosen || skill->priority > chosen->priority))
            chosen = skill;
    }
    return chosen;
}

std::optional<MonsterItemArray> MonsterItem::getAttackItems(const MonsterItemArray& hostile, const MonsterItemArray& own,
                                                            const std::shared_ptr<SkillBase>& attackSkill)
{
    std::optional<MonsterItemArray> kept;
    // -1 lets any buff that answers win when the skill gives no targets.
    int32_t keptPriority = -1;
    if (attackSkill) {
        kept = attackSkill->getAttackMonsters(*this, hostile, own);
        if (kept)
            keptPriority = attackSkill->priority;
    }
    const SkillArray buffs = buffSkills;
    for (const auto& buff : buffs) {
        auto answer = buff->getAttackMonsters(*this, hostile, own);
        // A buff's targets replace the kept ones only with strictly higher priority. The result is
        // nullopt when neither the skill nor any buff answers.
        if (answer && buff->priority > keptPriority) {
            kept = std::move(answer);
            keptPriority = buff->priority;
        }
    }
    return kept;
}

void MonsterItem::doNormalAttack(BattleAttack& attack)
{
    // Only a plain attack that hit lets the skills react to it.
    if (attack.isMiss || attack.attackSkill)
        return;
    const SkillArray skills = monsterSkills;
    for (const auto& skill : skills)
        skill->doEnterAttack(attack);
}

void MonsterItem::doEmptyAttack()
{
    // Walks backwards by index with a bounds guard, since a buff may change the list.
    for (size_t index = buffSkills.size(); index-- > 0;)
        if (index < buffSkills.size())
            buffSkills[index]->doEmptyAttack();
}

// --- rates -----------------------------------------------------------------------------------

float MonsterItem::getMissRate() const
{
    if (monsterId == -1)
        return 0;
    float rate = getBaseMiss();
    // Skill 1 adds a flat 0.1, and runes and buffs add theirs with no upper bound.
    if (checkHaveSkill(1))
        rate += 0.1f;
    rate += runeSum([](const GameRune& rune) { return rune.missRate; });
    for (const auto& buff : buffSkills)
        rate += buff->getAddMissRate();
    return rate;
}

float MonsterItem::getHitRate() const
{
    if (monsterId == -1)
        return 0;
    const auto definition = getGameMonster();
    float rate = definition ? definition->hitRate : 0;
    rate += runeSum([](const GameRune& rune) { return rune.hitRate; });
    // Capped at 1, unlike the miss and critical rates.
    return rate > 1.0f ? 1.0f : rate;
}

float MonsterItem::getCrticalRate() const
{
    if (monsterId == -1)
        return 0;
    float rate = getBaseCrtical();
    // Skill 3 doubles only the base, before rune and buff additions. A base of 0.1 with a rune of
    // 0.05 gives 0.25.
    if (checkHaveSkill(3))
        rate = rate * 2;
    rate += runeSum([](const GameRune& rune) { return rune.crticalRate; });
    for (const auto& buff : buffSkills)
        rate += buff->getAddCrticalRate();
    return rate;
}

float MonsterItem::getDefendRate() const
{
    // This is a multiplier on damage taken; runes of 0.1 and 0.05 give 0.85.
    return 1.0f - runeSum([](const GameRune& rune) { return rune.defendRate; });
}

float MonsterItem::getReturnRate()
{
    if (monsterId == -1)
        return 0;
    float rate = getBaseReturnRate();
    for (const auto& skill : monsterSkills) {
        // Each matching skill adds its share, so they stack: skills 8 and 9 give base + 0.13.
        if (skill->skillId == 8 || skill->skillId == 19)
            rate += 0.04f;
        else if (skill->skillId == 9 || skill->skillId == 20)
            rate += 0.09f;
    }
    // Skills may add return-HP buffs here, before those buffs are summed, which is why this method
    // is not const.
    for (size_t index = monsterSkills.size(); index-- > 0;)
        if (index < monsterSkills.size())
            monsterSkills[index]->checkAddReturnHpBuff();
    float buffs = 0;
    const SkillArray current = buffSkills;
    for (const auto& buff : current)
        buffs += buff->getReturnHPRate(rate);
    return rate + (buffs + getAddRetunHpRate());
}

int32_t MonsterItem::getReturnBloodType() const
{
    if (monsterId == -1 || monsterSkills.empty())
        return 0;
    for (const auto& buff : buffSkills)
        if (!buff->getIsGenReturnHP())
            return 0;
    int32_t type = 0;
    for (const auto& skill : monsterSkills) {
        // Skill 20 gives type 2 only if nothing set a type before it. A skill's own type of 1 or
        // more overrides every earlier choice, so the last such skill wins.
        const int32_t number = skill->skillId;
        if (number == 8 || number == 19)
            type = std::max(type, 1);
        else if (number == 9)
            type = std::max(type, 2);
        else if (number == 20 && type == 0)
            type = 2;
        const int32_t own = skill->getReturnHpType();
        if (own >= 1)
            type = own;
    }
    return type;
}

bool MonsterItem::getIsMiss(float missRate, int32_t /*battleMonsterId*/, float gourpHit) const
{
    // A positive group hit rate replaces the monster's own. A miss rate of 0.2 with a hit rate of
    // 0.9 hits with chance 0.72.
    const float hit = gourpHit > 0 ? gourpHit : getHitRate();
    return !RandomHelper::genRateByFloat((1.0f - missRate) * hit);
}

bool MonsterItem::getIsCrtical(MonsterItem* /*taget*/) const
{
    // A buff that forces critical hits skips the roll.
    for (const auto& buff : buffSkills)
        if (buff->getIsAttackCrtical())
            return true;
    return RandomHelper::genRateByFloat(getCrticalRate());
}

void MonsterItem::genBattleAttackRate(BattleAttack& attack, const MonsterItemArray& beaten, float gourpHit) const
{
    for (const auto& buff : buffSkills)
        if (buff->getIsAttackCrtical()) {
            attack.isCrtical = true;
            break;
        }
    const auto& taget = beaten.empty() ? nullptr : beaten.front();
    // The accurate buff, or a player attack at the configured maximum percent, cannot miss.
    // Otherwise only the first target's miss rate is rolled.
    const bool sure = checkHaveBuff(kAccurate) ||
                      (!attack.isEnemy && attack.attackPercent >= GameInfo::configInstance()->maxBattlePercent);
    if (!sure && taget)
        attack.isMiss = getIsMiss(taget->getMissRate(), monsterId, gourpHit);
    // A miss clears even a forced critical hit, while a hit that is not yet critical gets one more
    // roll.
    if (attack.isMiss)
        attack.isCrtical = false;
    else if (!attack.isCrtical)
        attack.isCrtical = RandomHelper::genRateByFloat(getCrticalRate());
}

void MonsterItem::genReturnHp(BattleAttack& attack)
{
    attack.bloodReturnType = getReturnBloodType();
    // Returned HP is a share of battle HP, not of the damage: 0.09 of 1200 gives 108.
    if (attack.bloodReturnType >= 1)
        attack.returnHp = BattleMath::trunc(getReturnRate() * static_cast<float>(getBattleHp()));
}

// --- damage ----------------------------------------------------------------------------------

float MonsterItem::getAttackRateByType(int32_t type, int32_t beatenType)
{
    // Types 1, 2 and 3 beat each other in a circle with configured factors. Every other pair,
    // including the reversed ones, scores 1.
    if (type == beatenType)
        return 1.0f;
    const auto config = GameInfo::configInstance();
    if (type == 1 && beatenType == 2)
        return config->attackType_1_vs_2;
    if (type == 2 && beatenType == 3)
        return config->attackType_2_vs_3;
    if (type == 3 && beatenType == 1)
        return config->attackType_3_vs_1;
    return 1.0f;
}

int32_t MonsterItem::getAttackValue(MonsterItem& taget, BattleAttack& attack, const std::shared_ptr<SkillBase>& attackSkill)
{
    const auto config = GameInfo::configInstance();
    float defend = taget.getDefendRate();
    const bool ignoreCrtical = taget.checkIsIgnoreCrtical(this);
    bool crtical = attack.isCrtical;
    int32_t base = 0;
    float type = 1.0f;
    bool ownBase = false;
    if (attackSkill) {
        const int32_t value = attackSkill->getAttackValue(*this, taget);
        // A second critical roll for this damage only; the attack's own flag stays.
        if (!crtical && attackSkill->getRegenIsCrtical())
            crtical = getIsCrtical(&taget);
        // A skill value of 0 or more replaces battle attack and skips the type factor. A negative
        // value falls back to both.
        if (value >= 0) {
            base = value;
            ownBase = true;
        }
    }
    if (!ownBase) {
        base = getBattleAttack();
        type = getAttackRateByType(attackType, taget.getAttackType());
    }
    float add = 1.0f;
    // Own buffs multiply the attack, and any strong buff marks a hit that did not miss as strong.
    for (const auto& buff : buffSkills) {
        add = add * buff->getAddAttackRate();
        if (!attack.isMiss && buff->isAttackStrong())
            attack.isStrong = true;
    }
    const int32_t skillPriority = attackSkill ? attackSkill->priority : 0;
    const SkillArray tagetBuffs = taget.buffSkills;
    for (const auto& buff : tagetBuffs)
        if (buff->priority > skillPriority)
            defend = defend * buff->getDefendHPRate(this, &taget);
    float crticalFactor = 1.0f;
    if (crtical && !ignoreCrtical) {
        float buffs = 0;
        for (const auto& buff : buffSkills)
            buffs += buff->getAddCrticalAttackRate();
        // The configured critical factor plus rune and buff additions applies, unless the target
        // ignores critical hits.
        crticalFactor = config->CrticalAttackRate + getAddCrticalAttackRate() + buffs;
    }
    // A random spread of plus or minus attackFloatRate percent.
    const int32_t spread = RandomHelper::getPlusMinus(config->attackFloatRate);
    const float floatFactor = 1.0f + static_cast<float>(spread) / 100.0f;
    float value = static_cast<float>(base) * type;
    value = value * crticalFactor;
    value = add * value;
    value = value * floatFactor;
    value = defend * value;
    // A base of 100, type 1.2, critical 1.5, buffs 1, spread +5 and defence 0.9 give
    // 100*1.2*1.5*1.05*0.9 = 170.1 before BattleMath::trunc.
    const int32_t raw = BattleMath::trunc(value);
    float final = 1.0f;
    // Target buffs then scale the integer damage once more, each seeing the same raw value.
    for (const auto& buff : tagetBuffs)
        final = final * buff->regenFinalAttack(this, &taget, raw, &attack);
    return BattleMath::trunc(static_cast<float>(raw) * final);
}

// --- barrage snapshots -----------------------------------------------------------------------

void MonsterItem::resetAfterValue()
{
    afterHp = getBattleCurrentHp();
    // afterInvincible stays 0 when no invincible buff is present.
    afterInvincible = 0;
    for (const auto& buff : buffSkills)
        if (buff->skillId == kInvincible)
            afterInvincible = buff->buffCount;
}
