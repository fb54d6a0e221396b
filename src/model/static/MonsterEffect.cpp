/*
 * Registers a monster's effect and sound fields under their data names, and gives new effects a
 * sound of -1 for each phase.
 */
#include "model/static/MonsterEffect.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(MonsterEffect)
{
    table.add("monsterId", &MonsterEffect::monsterId);
    table.add("centerX", &MonsterEffect::centerX);
    table.add("centerY", &MonsterEffect::centerY);
    table.add("isAttackDefault", &MonsterEffect::isAttackDefault);
    table.add("enemyStartId", &MonsterEffect::enemyStartId);
    table.add("enemyAttackId", &MonsterEffect::enemyAttackId);
    table.add("enemyGroupId", &MonsterEffect::enemyGroupId);
    table.add("enemyBeatenId", &MonsterEffect::enemyBeatenId);
    table.add("userStartId", &MonsterEffect::userStartId);
    table.add("userAttackId", &MonsterEffect::userAttackId);
    table.add("userBeatenId", &MonsterEffect::userBeatenId);
    table.add("groupAttackId", &MonsterEffect::groupAttackId);
    table.add("groupBeatenId", &MonsterEffect::groupBeatenId);
    table.add("startSoundId", &MonsterEffect::startSoundId);
    table.add("attackSoundId", &MonsterEffect::attackSoundId);
    table.add("beatenSoundId", &MonsterEffect::beatenSoundId);
    table.add("effectType", &MonsterEffect::effectType);
}

void MonsterEffect::init()
{
    // The base init runs first, then the three sounds are set to -1. The header marks negative as
    // "the attack type's sound", so an effect that sets no sound of its own gets the default for
    // its attack type.
    GameBase::init();
    startSoundId = -1;
    attackSoundId = -1;
    beatenSoundId = -1;
}
