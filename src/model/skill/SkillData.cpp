/*
 * init resets the trigger rates. initSkill loads the owner's monster definition, restores the
 * display defaults and calls resetSkill, so each kind overrides afterwards.
 */
#include "model/skill/SkillData.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillData) {}

void SkillData::init()
{
    GameSkill::init();
    triggerRate = 0;
    triggerAddRate = 1.0f;
    isAttackSkill = false;
}

void SkillData::initSkill()
{
    monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    isShowBuffCount = false;
    isShow = true;
    isGoodBuff = true;
    resetSkill();
}
