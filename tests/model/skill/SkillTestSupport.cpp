/*
 * Implements the SkillTest helpers. battle wraps slots and a floor in a BattleData with one effect
 * target per slot plus one enemy target. hit records a plain attack on one target and sets that
 * target's beaten attack value. certainTriggers sets the listed balance trigger rates to 1.
 */
#include "SkillTestSupport.h"

#include "model/battle/EffectTaget.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"

void SkillTest::SetUp() { BattleTest::SetUp(); }

std::shared_ptr<BattleData> SkillTest::battle(MonsterItemArray slots, std::shared_ptr<GameFloor> floor)
{
    std::vector<std::shared_ptr<EffectTaget>> tagets;
    for (const auto& slot : slots) {
        auto taget = EffectTaget::create();
        // A slot whose monsterId is -1 gets an invalid effect target.
        taget->isValid = slot->monsterId != -1;
        tagets.push_back(taget);
    }
    auto enemy = EffectTaget::create();
    enemy->isValid = true;
    enemy->isEnemy = true;
    return BattleData::initWithData(nullptr, std::move(floor), std::move(slots), enemy, std::move(tagets));
}

std::shared_ptr<BattleAttack> SkillTest::hit(const std::shared_ptr<MonsterItem>& attacker,
                                             const std::shared_ptr<MonsterItem>& beaten, int32_t value, bool isMiss)
{
    auto attack = BattleAttack::create();
    attack->isAttack = true;
    attack->isMiss = isMiss;
    attack->battleItem = attacker;
    attack->monsterId = attacker->monsterId;
    attack->attackTagets = {beaten};
    attack->attackValues = {value};
    attack->attack = value;
    // The beaten unit's beaten attack is set even when the hit is a miss.
    beaten->setBeatenAttack(value);
    return attack;
}

void SkillTest::certainTriggers()
{
    const auto config = GameInfo::configInstance();
    for (float* rate : {&config->floorSoulRate, &config->userSoulRate, &config->monsterDeathComeRate,
                        &config->floorAccelRate, &config->userAccelRate, &config->monsterTauntRate,
                        &config->monsterSilenceRate, &config->monsterLethalRate, &config->monsterFearRate,
                        &config->monsterVertigoRate, &config->monsterDeathCoilRate, &config->floorMeanRate})
        *rate = 1.0f;
}
