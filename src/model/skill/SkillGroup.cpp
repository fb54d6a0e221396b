/*
 * Gives its owner an attack on the whole hostile side and builds the matching effect data.
 * initSkill sets the trigger rate, and getAttackMonsters returns every hostile unit. getEffectData
 * lays out an optional opening item, then three arrays of attack pictures, hit pictures and damage
 * numbers, with entries for each living target.
 */
#include "model/skill/SkillGroup.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/MonsterEffect.h"

VORLITH_PROPERTIES(SkillGroup) {}

void SkillGroup::initSkill()
{
    SkillBase::initSkill();
    priority = 3;
    isAttackSkill = true;
    const auto owner = getSouceData();
    // An owner that also has skill 59, the number the factory gives SkillBallistic, always
    // triggers. Otherwise the monster's group rate applies, and without a monster the rate is 0.
    triggerRate = owner && owner->checkHaveSkill(59) ? 1.0f : (monster ? monster->groupRate : 0.0f);
}

std::optional<MonsterItemArray> SkillGroup::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                               const MonsterItemArray& /*own*/)
{
    return hostile;
}

// The group picture of the row when it has one, else its ordinary phase item.
static std::shared_ptr<EffectItem> groupItem(const std::shared_ptr<MonsterEffect>& row, int32_t groupId, int32_t mode,
                                             int32_t type, const std::shared_ptr<EffectTaget>& place,
                                             const std::shared_ptr<EffectItem>& parent)
{
    // Ids of 1 and above name a picture directly and take their sound from the attack type and
    // mode; 0 or less uses the row for this mode.
    if (groupId >= 1) {
        auto item = BattleEffect::createEffectItem(groupId, 0, place, parent);
        item->soundType = BattleEffect::getSoundMusicType(type, mode);
        return item;
    }
    return BattleEffect::createMonsterEffectItem(row, mode, type, place, parent);
}

std::shared_ptr<EffectData> SkillGroup::getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                                      const std::shared_ptr<MonsterEffect>& row, BattleAttack& /*attack*/)
{
    auto data = BattleEffect::newEffectData();
    const auto source = attacker.getEffectTaget();
    const int32_t type = attacker.getAttackType();
    if (auto start = BattleEffect::createMonsterEffectItem(row, 0, type, source, nullptr))
        data->effectItems.push_back(start);
    auto attacks = BattleEffect::newArrayItem();
    auto hits = BattleEffect::newArrayItem();
    auto numbers = BattleEffect::newArrayItem();
    // The three arrays are appended together in a fixed order after the optional start item,
    // whether or not that item was made.
    data->effectItems.insert(data->effectItems.end(), {attacks, hits, numbers});
    // A null row gives both ids 0, so groupItem falls back to createMonsterEffectItem with that
    // null row.
    const int32_t attackId = row ? row->groupAttackId : 0;
    const int32_t beatenId = row ? row->groupBeatenId : 0;
    bool first = true;
    for (const auto& taget : beaten) {
        const auto place = taget ? taget->getEffectTaget() : nullptr;
        // Null targets, targets without a valid effect place and empty or dead units are skipped.
        // They do not use up the first flag.
        if (!place || !place->isValid || taget->checkEmptyOrDead())
            continue;
        if (auto item = groupItem(row, attackId, 1, type, place, attacks)) {
            item->source = source;
            // Only the first drawn target sets isPlayFullBlood and keeps its sounds. Later targets
            // get soundType -1 on both their attack and hit items.
            if (first)
                item->isPlayFullBlood = true;
            else
                item->soundType = -1;
            BattleEffect::addChild(attacks, item);
        }
        if (auto item = groupItem(row, beatenId, 2, type, place, hits)) {
            if (!first)
                item->soundType = -1;
            BattleEffect::addChild(hits, item);
        }
        // Every drawn target also gets effect 4 in the hit array and its getBeatenAttack damage
        // number, whether or not groupItem made pictures for it.
        BattleEffect::addChild(hits, BattleEffect::createEffectItem(4, 0, place, hits));
        BattleEffect::addChild(numbers, BattleEffect::numberItem(place, taget->getBeatenAttack(), EffectItem::damageColor, taget));
        first = false;
    }
    return data;
}
