#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class GameMonster;
class SkillBase;
class Vorlith;

using SkillArray = std::vector<std::shared_ptr<SkillBase>>;

// The skill lists a battle unit is built with from its monster definition: the skills of its level
// rows and the abilities it has as the player's monster or as an enemy. Each number counts once.
class MonsterSkillList {
public:
    static SkillArray getLevelSkill(const GameMonster& monster, int32_t level, bool isFloor,
                                    const std::shared_ptr<Vorlith>& source);
    static SkillArray getUserMonsterSkill(const GameMonster& monster, int32_t level, const std::shared_ptr<Vorlith>& source);
    static SkillArray getFloorMonsterSkill(const GameMonster& monster, int32_t level, const std::shared_ptr<Vorlith>& source);
    static void addSkillToArray(const std::shared_ptr<SkillBase>& skill, SkillArray& array);
};
