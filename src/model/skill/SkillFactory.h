#pragma once

#include <cstdint>
#include <memory>

class SkillBase;
class Vorlith;

// Makes every skill object: the class of the skill number's kind, set up for its owner.
class SkillFactory {
public:
    static std::shared_ptr<SkillFactory> shareInstance();

    std::shared_ptr<SkillBase> CreateSkillBase(int32_t skillId, int32_t monsterId, int32_t monsterLevel, bool isFloor,
                                               const std::shared_ptr<Vorlith>& source);
};
