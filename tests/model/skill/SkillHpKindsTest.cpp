/*
 * Tests skills that move HP between units or act on the battle as a whole: vampire, rebound,
 * dignity, steal, group revert, award doubled, combo, call, and kinds with no behaviour of their
 * own. Several tests pass checkBattleEnd a hit whose battleItems is the slot array, then read each
 * unit's effect HP. Others query battle-level calls such as checkSlotsRevertSkill,
 * genWinBattleReward or checkSwitchSubFloor directly.
 */
#include "SkillTestSupport.h"

#include "model/battle/BattleReward.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectItem.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillCombo.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"

// HP taken and given back, and battle-wide kinds.
class SkillHpKindsTest : public SkillTest {};

TEST_F(SkillHpKindsTest, VampireHealsTheSideByAShareOfTheHitAndAMissHealsNobody)
{
    const auto owner = makeSlot(1, 0, 0);
    const auto ally = makeSlot(2, 0, 1);
    const auto data = battle({owner, ally}, makeFloor(10000, 10));
    giveSkills(*owner, {31}, false);
    // A round end comes first; only then does the owner carry vampire as a buff.
    data->battleRoundEnd();
    ASSERT_TRUE(owner->checkHaveBuff(31));
    auto attack = hit(owner, data->floor, 400);
    // battleItems is the side that vampire heals.
    attack->battleItems = data->slotArray;
    ASSERT_NE(data->checkBattleEnd(nullptr, *attack), nullptr);
    // A 400 hit heals the owner and the ally 50 each.
    EXPECT_EQ(owner->getEffectAddHp(), 50);
    EXPECT_EQ(ally->getEffectAddHp(), 50);
    auto missed = hit(owner, data->floor, 400, true);
    missed->battleItems = data->slotArray;
    // A missed hit makes checkBattleEnd return no effect.
    EXPECT_EQ(data->checkBattleEnd(nullptr, *missed), nullptr);
}

TEST_F(SkillHpKindsTest, ReboundMakesASinglePlainAttackerPayBack)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot}, makeFloor(10000, 10));
    giveSkills(*data->floor, {22}, true);
    data->battleRoundEnd();
    auto attack = hit(slot, data->floor, 500);
    attack->battleItems = data->slotArray;
    const auto effect = data->checkBattleEnd(nullptr, *attack);
    ASSERT_NE(effect, nullptr);
    // The attacker pays back 500 × monsterReboundBloodRate; for example, a rate of 0.1 gives -50.
    EXPECT_EQ(slot->getEffectAddHp(), -static_cast<int32_t>(500 * GameInfo::configInstance()->monsterReboundBloodRate));
    attack->attackSkill = skillOf(*data->floor, 22);
    // With rebound itself set as the attack skill, the hit counts as a skill attack and gets no
    // effect.
    EXPECT_EQ(data->checkBattleEnd(nullptr, *attack), nullptr) << "skill attacks are not rebounded";
}

TEST_F(SkillHpKindsTest, DignityRescuesABadlyHurtOwnerOnce)
{
    const auto data = battle({makeSlot(1, 0)}, makeFloor(1000, 10));
    const auto floor = data->floor;
    giveSkills(*floor, {50}, true);
    // At 310 of 1000 HP dignity does not answer; at 200 it gives return type 2.
    floor->setCurrentHp(310);
    EXPECT_EQ(floor->getReturnBloodType(), 0);
    floor->setCurrentHp(200);
    EXPECT_EQ(floor->getReturnBloodType(), 2);
    auto attack = hit(floor, data->slotArray[0], 10);
    floor->genReturnHp(*attack);
    const float base = GameInfo::configInstance()->floorReturnRate;
    // Return HP is floorReturnRate plus 0.5 of the floor's 1000 HP; a base of 0.1 gives 600.
    EXPECT_EQ(attack->returnHp, static_cast<int32_t>((base + 0.5f) * 1000));
    EXPECT_TRUE(floor->checkHaveBuff(50));
    // The rescue also leaves dignity as a buff that raises the floor's attack rate to 1.5.
    EXPECT_FLOAT_EQ(floor->getBuff(50)->getAddAttackRate(), 1.5f);
    floor->genReturnHp(*attack);
    // A second call gives return type 0, so the rescue happens once.
    EXPECT_EQ(attack->bloodReturnType, 0);
}

TEST_F(SkillHpKindsTest, StealTakesFragmentsWithPlainHitsOfThePlayersMonsters)
{
    // Each case scripts one draw and expects that many chips on the attack and in the credits.
    for (const auto& [draw, chips] : std::vector<std::pair<uint32_t, int32_t>>{{0, 0}, {3, 3}, {5, 5}}) {
        // Credits are cleared at the start of each case, so the cases do not add up.
        world->credits.clear();
        const auto slot = makeSlot(1, 0);
        const auto data = battle({slot}, makeFloor(1000, 10));
        giveSkills(*slot, {32}, false);
        auto attack = hit(slot, data->floor, 10);
        script({draw});
        // Steal acts on the doNormalAttack path of a plain hit.
        slot->doNormalAttack(*attack);
        EXPECT_EQ(attack->addChips, chips);
        EXPECT_EQ(world->credits["chip"], chips);
    }
}

TEST_F(SkillHpKindsTest, GroupRevertAnswersOncePerBattle)
{
    const auto slot = makeSlot(1, 0);
    const auto data = battle({slot, makeSlot(2, 0, 1)}, makeFloor(1000, 10));
    EXPECT_FALSE(data->checkSlotsRevertSkill());
    // Even with two copies of 41 on one slot, the check answers true only once in the battle.
    giveSkills(*slot, {41, 41}, false);
    EXPECT_TRUE(data->checkSlotsRevertSkill());
    EXPECT_FALSE(data->checkSlotsRevertSkill());
}

TEST_F(SkillHpKindsTest, AwardDoubledDoublesTheExperienceOfAWin)
{
    const auto slot = makeSlot(1, 0);
    // A floor from GameInfo is used, so floorExp comes from game data.
    const auto floor = GameInfo::shareInstance()->getGameFloor(1, 0);
    const auto data = battle({slot}, floor);
    giveSkills(*slot, {67}, false);
    const auto reward = data->genWinBattleReward();
    EXPECT_TRUE(reward->isDouble);
    EXPECT_EQ(reward->rewExp, floor->floorExp * 2);
}

TEST_F(SkillHpKindsTest, ComboSavesTheComboOnce)
{
    const auto slot = makeSlot(1, 0);
    giveSkills(*slot, {36}, false);
    const auto combo = std::static_pointer_cast<SkillCombo>(skillOf(*slot, 36));
    // The first check saves the combo; the second finds it already used.
    EXPECT_TRUE(combo->checkCombo());
    EXPECT_FALSE(combo->checkCombo());
}

TEST_F(SkillHpKindsTest, CallBringsInASubFloorOnceItsShareIsReached)
{
    auto floor = makeFloor(1000, 10);
    auto sub = makeFloor(0, 0, 2);
    sub->isSubFloor = true;
    sub->floorHp = 300;
    sub->floorAppearRate = 0.5f;
    floor->subFloors = {sub};
    const auto data = battle({makeSlot(1, 0)}, floor);
    giveSkills(*floor, {58}, true);
    // At 600 of 1000 HP the floor is above the 0.5 share; at 500 it reaches it and switches to the
    // sub floor.
    floor->setCurrentHp(600);
    EXPECT_EQ(floor->checkSwitchSubFloor(), nullptr);
    floor->setCurrentHp(500);
    EXPECT_EQ(floor->checkSwitchSubFloor(), sub);
    // The sub floor enters with its set 300 HP as its battle HP.
    EXPECT_EQ(sub->getBattleHp(), 300);
}

TEST_F(SkillHpKindsTest, KindsWithoutBehaviourFightLikeNoSkill)
{
    std::vector<int32_t> damage;
    // In the factory table, 26, 27 and 35 are SkillBlessing, SkillGroupTherapy and
    // SkillResurrection; the damage dealt with them must equal the damage dealt with no skills.
    for (const std::vector<int32_t>& skills : {std::vector<int32_t>{}, {26, 27, 35}}) {
        const auto slot = makeSlot(1, 0);
        const auto data = battle({slot}, makeFloor(1000, 10));
        giveSkills(*slot, skills, false);
        slot->prepareRound();
        auto attack = BattleAttack::create();
        // Both runs get the same scripted draws, so the skills are the only difference.
        script({0, 9999, 5});
        data->genAttackData(10, *attack, slot, {data->floor}, data->slotArray, &data->slotArray);
        damage.push_back(attack->attackValues.at(0));
    }
    EXPECT_EQ(damage[0], damage[1]);
}
