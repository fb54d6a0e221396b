/*
 * Builds a battle unit's skill list from its monster definition: the skills of its level rows up
 * to its level, followed by its player abilities, or preceded by its enemy abilities. A skill
 * number enters at most once, and the first entry wins. addNumber checks before it creates, so a
 * duplicate number never reaches SkillFactory. Skills that are already built are merged through
 * addSkillToArray instead.
 */
#include "model/skill/MonsterSkillList.h"

#include "model/skill/SkillBase.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameMonster.h"

namespace {
// Linear scan by skillId.
bool holds(const SkillArray& array, int32_t skillId)
{
    for (const auto& skill : array)
        if (skill->skillId == skillId)
            return true;
    return false;
}

// Creates the skill only when its number is not in the list yet, so no draw or object is wasted.
void addNumber(int32_t number, const GameMonster& monster, int32_t level, bool isFloor,
               const std::shared_ptr<Vorlith>& source, SkillArray& array)
{
    if (holds(array, number))
        return;
    array.push_back(SkillFactory::shareInstance()->CreateSkillBase(number, monster.monsterId, level, isFloor, source));
}
}  // namespace

SkillArray MonsterSkillList::getLevelSkill(const GameMonster& monster, int32_t level, bool isFloor,
                                           const std::shared_ptr<Vorlith>& source)
{
    SkillArray array;
    // Reads rows 0 through level inclusive, capped by the rows defined. Level 2 with five rows
    // reads rows 0–2; level 10 with three rows reads 0–2; a negative level reads none. Null rows
    // are skipped.
    for (int32_t row = 0; row <= level && row < static_cast<int32_t>(monster.levels.size()); ++row)
        if (const auto& levelRow = monster.levels[row])
            for (const int32_t number : levelRow->skills)
                addNumber(number, monster, level, isFloor, source, array);
    return array;
}

SkillArray MonsterSkillList::getUserMonsterSkill(const GameMonster& monster, int32_t level,
                                                 const std::shared_ptr<Vorlith>& source)
{
    // Level skills come first; player abilities add only numbers not already present.
    SkillArray array = getLevelSkill(monster, level, false, source);
    for (const int32_t number : monster.userAbility)
        addNumber(number, monster, level, false, source, array);
    return array;
}

SkillArray MonsterSkillList::getFloorMonsterSkill(const GameMonster& monster, int32_t level,
                                                  const std::shared_ptr<Vorlith>& source)
{
    SkillArray array;
    // Enemy abilities go in first, so they win over a level skill with the same number. The level
    // skills are still created (with isFloor true), and skill ids 8 and 9 are left out.
    for (const int32_t number : monster.abilityEnemys)
        addNumber(number, monster, level, true, source, array);
    for (const auto& skill : getLevelSkill(monster, level, true, source))
        if (skill->skillId != 8 && skill->skillId != 9)
            addSkillToArray(skill, array);
    return array;
}

void MonsterSkillList::addSkillToArray(const std::shared_ptr<SkillBase>& skill, SkillArray& array)
{
    // A null skill or one whose id is already listed is ignored.
    if (skill && !holds(array, skill->skillId))
        array.push_back(skill);
}
