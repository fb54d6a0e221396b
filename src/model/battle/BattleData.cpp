/*
 * Runs one battle between the player's slot team and a single floor monster, one step per call.
 * initWithData stores the world, tower, slots and targets. resetFloor then builds the enemy side
 * and the shared BattleEffect, and initBattleData prepares the slots and snapshots the starting
 * potion and living count. Each round, doBattle picks the first mover from the timing percent,
 * generates that side's attacks and records the round, doNextBattle generates the other side, and
 * genUserAttackByIndex prices each player attack on demand. genAttackData serves both sides, and
 * after the fight genBattleReward and dealBattleReward build the reward, advance progress and
 * apply it to world.
 */
#include "model/battle/BattleData.h"

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleDataHelper.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/BattleMath.h"
#include "model/battle/BattleReward.h"
#include "model/battle/BattleRound.h"
#include "model/battle/BattleWorld.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"

VORLITH_PROPERTIES(BattleData) {}

namespace {
// Ids checked below. kConfusion is looked up as a buff on the attacker and kBarrage as the chosen
// attack skill's id. kGroupRevert and kAwardDoubled are looked up as skills held by a slot.
constexpr int32_t kConfusion = 53;
constexpr int32_t kBarrage = 54;
constexpr int32_t kGroupRevert = 41;
constexpr int32_t kAwardDoubled = 67;

// An id missing from the static monster table yields attack type 0 instead of failing.
int32_t attackTypeOf(int32_t monsterId)
{
    const auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    return monster ? monster->attackType : 0;
}
}  // namespace

// Calls clearObject on the enemy target and on each non-null user target, then drops the user
// list; null entries are skipped.
BattleData::~BattleData()
{
    if (enemyTaget)
        enemyTaget->clearObject();
    for (const auto& taget : userTagetArray)
        if (taget)
            taget->clearObject();
    userTagetArray.clear();
    platform::Log::info("battle data dealloc");
}

// --- set-up ----------------------------------------------------------------------------------

std::shared_ptr<BattleData> BattleData::initWithData(std::shared_ptr<GameTower> tower, std::shared_ptr<GameFloor> floor,
                                                     MonsterItemArray slots, std::shared_ptr<EffectTaget> enemyTaget,
                                                     std::vector<std::shared_ptr<EffectTaget>> userTagets)
{
    // Order matters. resetFloor hands slotArray and userTagetArray to a new BattleEffect, so both
    // must be set before it. initBattleData reads the starting potion from world, so world is set
    // first.
    auto data = BattleData::create();
    data->world = BattleWorld::shared();
    data->isRevert = false;
    data->userBattleCount = 0;
    data->tower = std::move(tower);
    data->slotArray = std::move(slots);
    data->userTagetArray = std::move(userTagets);
    data->resetFloor(std::move(floor), std::move(enemyTaget));
    data->initBattleData();
    return data;
}

void BattleData::initBattleData()
{
    // Slot i is paired with user target i, and a slot beyond the target list gets a null target.
    // The fourth argument is true only for SlotInfo slots with isCanDungeonDouble. The third is
    // false here and true for the enemy in resetFloor.
    for (size_t index = 0; index < slotArray.size(); ++index) {
        const auto& slot = slotArray[index];
        if (!slot)
            continue;
        const auto slotInfo = std::dynamic_pointer_cast<SlotInfo>(slot);
        slot->initBattleData(attackTypeOf(slot->monsterId), index < userTagetArray.size() ? userTagetArray[index] : nullptr,
                             false, slotInfo && slotInfo->isCanDungeonDouble);
        slot->prepareBattle();
    }
    // Emptying battleRounds makes getRoundCount start at zero, so the next doBattle sends the
    // start analytics.
    battleRounds.clear();
    // Snapshots read later: getUserDeadCount subtracts the living count from beginMonsterCount,
    // and dealBattleReward compares potions to spot a potion-free win. Example: 3 living slots at
    // start and 1 left later gives 2 dead.
    beginPotion = world->getPotion();
    beginMonsterCount = 0;
    for (const auto& slot : slotArray)
        if (slot && !slot->checkEmptyOrDead())
            ++beginMonsterCount;
}

// enemyArray always holds just the new floor, so the loop runs once, and the floor must not be
// null. BattleEffect is created on the first call only; later calls retarget it through
// resetFloor.
void BattleData::resetFloor(std::shared_ptr<GameFloor> newFloor, std::shared_ptr<EffectTaget> newEnemyTaget)
{
    floor = std::move(newFloor);
    enemyTaget = std::move(newEnemyTaget);
    enemyArray = {floor};
    for (const auto& enemy : enemyArray) {
        enemy->initBattleData(attackTypeOf(enemy->monsterId), enemyTaget, true, false);
        enemy->prepareBattle();
    }
    if (!battleEffect) {
        battleEffect = std::make_shared<BattleEffect>();
        battleEffect->initWithData(floor, slotArray, enemyTaget, userTagetArray);
    } else {
        battleEffect->resetFloor(floor, enemyTaget);
    }
}

// --- the round -------------------------------------------------------------------------------

void BattleData::battleRoundEnd()
{
    // Empty or dead members lose all buffs instead of running their round-end step. Enemies go
    // before slots, and the battle itself is handed to doRoundEnd.
    const auto endOf = [this](const std::shared_ptr<MonsterItem>& member) {
        if (!member)
            return;
        if (member->checkEmptyOrDead())
            member->removeAllBuff();
        else
            member->doRoundEnd(this);
    };
    for (const auto& enemy : enemyArray)
        endOf(enemy);
    for (const auto& slot : slotArray)
        endOf(slot);
}

// Every member's prepareRound runs, enemies first, even after a slot has already asked to move
// first. Enemy results are ignored, and a slot's request counts only while it is alive.
bool BattleData::prepareRound()
{
    for (const auto& enemy : enemyArray)
        enemy->prepareRound();
    bool first = false;
    for (const auto& slot : slotArray) {
        if (!slot)
            continue;
        const bool must = slot->prepareRound();
        if (must && !slot->checkEmptyOrDead())
            first = true;
    }
    return first;
}

void BattleData::doBattle(int32_t percent, const std::shared_ptr<BattleRound>& round)
{
    // The first round of a battle reports the floor start. A tower start is also reported only for
    // floor id 1 while the world's floor id is also 1.
    if (battleRounds.empty()) {
        world->analytics("startBattleGameFloor", Json{{"floorId", floor->floorId}});
        if (floor->floorId == 1 && world->getFloorId() == 1)
            world->analytics("startBattleGameTower", Json{{"towerId", floor->towerId}});
    }
    // A percent of 1 or more gives the player the first move. Otherwise a living slot whose
    // prepareRound returns true still grants it. Example: percent 0 with such a slot makes isFirst
    // true. prepareRound runs in both cases, so members always prepare.
    round->isFirst = percent >= 1;
    const bool mustFirst = prepareRound();
    if (!round->isFirst)
        round->isFirst = mustFirst;
    if (round->isFirst)
        world->increaseInteger("FirstMoveCount");
    // Exactly 20 is replaced by the configured maxBattlePercent and counted as a perfect first
    // move. isFirst was already decided from the raw value.
    if (percent == 20) {
        percent = GameInfo::configInstance()->maxBattlePercent;
        world->increaseInteger("PerfectFirstMove");
    }
    round->attackPercent = percent;
    // Only the first mover's attacks are generated now; doNextBattle creates the other side's from
    // the stored attackPercent. Player attacks are blank shells until genUserAttackByIndex fills
    // them.
    if (round->isFirst) {
        round->userAttacks = genUserAttack(percent);
        round->attackIndex = 0;
    } else {
        round->enemyAttack = genEnemyAttack(percent);
    }
    // The round is recorded after generation, so a TM enemy moving first reads the round count
    // without this round. In doNextBattle the count includes it.
    battleRounds.push_back(round);
}

// Must follow doBattle on the same round. It generates the side that did not move, reusing
// round->attackPercent, which may already hold maxBattlePercent in place of 20.
void BattleData::doNextBattle(const std::shared_ptr<BattleRound>& round)
{
    if (round->isFirst) {
        round->enemyAttack = genEnemyAttack(round->attackPercent);
    } else {
        round->userAttacks = genUserAttack(round->attackPercent);
        round->attackIndex = 0;
    }
}

// One blank attack per slot, aligned by index with slotArray; a null slot gets monsterId -1. The
// percent is unused here.
std::vector<std::shared_ptr<BattleAttack>> BattleData::genUserAttack(int32_t /*percent*/)
{
    std::vector<std::shared_ptr<BattleAttack>> attacks;
    for (const auto& slot : slotArray) {
        auto attack = BattleAttack::create();
        attack->monsterId = slot ? slot->monsterId : -1;
        attacks.push_back(attack);
    }
    return attacks;
}

// Out-of-range indexes do nothing. Percent, bonus and battleItems are written even for a dead slot
// or an attack already priced. isGenData lets the damage pass run only once per attack, so a
// repeated call neither hits twice nor counts twice.
void BattleData::genUserAttackByIndex(int32_t percent, int32_t extAddAttackPercent, int32_t index,
                                      const std::vector<std::shared_ptr<BattleAttack>>& attacks)
{
    if (index < 0 || static_cast<size_t>(index) >= slotArray.size() || static_cast<size_t>(index) >= attacks.size())
        return;
    auto& attack = *attacks[index];
    attack.attackPercent = percent;
    attack.battleItems = slotArray;
    attack.extAddAttackPercent = extAddAttackPercent;
    const auto& slot = slotArray[index];
    if (!slot || slot->checkEmptyOrDead() || attack.isGenData)
        return;
    // The player's team is passed as slots, so group attack, group hit and confused-attacker
    // immunity come from it; the only foe listed is the floor.
    genAttackData(percent, attack, slot, MonsterItemArray{floor}, slotArray, &slotArray);
    // Counts priced player attacks; on a real win in tower type 2 this feeds getEndlessJumpOffset.
    ++userBattleCount;
    attack.isGenData = true;
}

// A TM floor only gets a TM effect and no damage. Otherwise the floor attacks the slots with
// percent 0 and null slots, so it gets no timing bonus, group attack 1 and group hit 0.
std::shared_ptr<BattleAttack> BattleData::genEnemyAttack(int32_t percent)
{
    auto attack = BattleAttack::create();
    attack->isEnemy = true;
    attack->battleItems = MonsterItemArray{floor};
    if (floor->isTM) {
        genEnemyTMAttack(percent, *attack, floor);
        return attack;
    }
    genAttackData(0, *attack, floor, slotArray, MonsterItemArray{floor}, nullptr);
    // A missed enemy attack counts as MissFatalCount when the first target's current HP is at most
    // 30% of its battle HP. Example: 30 of 100 counts, 31 does not.
    if (attack->isMiss && !attack->attackTagets.empty()) {
        const auto& first = attack->attackTagets.front();
        if (static_cast<double>(first->getBattleCurrentHp()) <= 0.3 * static_cast<double>(first->getBattleHp()))
            world->increaseInteger("MissFatalCount");
    }
    return attack;
}

// isAttack stays false, so no skill, targets or damage are set. The effect title comes from the
// current round count, and percent is unused.
void BattleData::genEnemyTMAttack(int32_t /*percent*/, BattleAttack& attack, const std::shared_ptr<GameFloor>& battleItem)
{
    battleItem->prepareAttack();
    attack.monsterId = battleItem->monsterId;
    attack.isAttack = false;
    attack.battleItem = battleItem;
    attack.bloodReturnType = battleItem->getReturnBloodType();
    battleEffect->setTMEffect(attack, GameFloor::getTMTitle(getRoundCount(), false));
}

// Returns the blood effect for one attack, or null when nothing changes HP. A miss or zero damage
// stops early unless a group rate is set.
std::shared_ptr<EffectData> BattleData::checkBattleEnd(const std::shared_ptr<BattleRound>& /*round*/, BattleAttack& attack)
{
    if ((attack.isMiss || attack.attack == 0) && attack.groupSubRate == 0)
        return nullptr;
    float addRate = 0;
    // addRate sums the attacker's buffs. subRate sums the target's buffs, but only for a plain
    // attack (no skill) with exactly one target.
    if (attack.battleItem)
        for (const auto& buff : attack.battleItem->getBuffSkills())
            addRate += buff->getAddBloodRate();
    float subRate = 0;
    if (!attack.attackSkill && attack.attackTagets.size() == 1)
        for (const auto& buff : attack.attackTagets.front()->getBuffSkills())
            subRate += buff->getSubBloodRate();
    // Null unless some rate is positive; negative sums count as nothing.
    if (!(addRate > 0 || subRate > 0 || attack.groupSubRate > 0))
        return nullptr;
    // Both rates scale attack.attack. Example: addRate 0.5 on 40 damage gives add 20.
    const int32_t sub = BattleMath::trunc(subRate * static_cast<float>(attack.attack));
    const int32_t add = BattleMath::trunc(addRate * static_cast<float>(attack.attack));
    return battleEffect->getAddBloodEffect(attack.battleItems, 1, add, attack.battleItem, sub, attack.groupSubRate);
}

std::shared_ptr<EffectData> BattleData::getDotEffect(const std::shared_ptr<BattleRound>& round)
{
    return battleEffect->getDotEffect(*round);
}

// Each attacker computes its HP return first, enemy then players, so battleEffect reads updated
// values. Attacks with no attacker, such as unpriced player shells, are skipped.
std::shared_ptr<EffectData> BattleData::getReturnEffect(const std::shared_ptr<BattleRound>& round)
{
    if (round->enemyAttack && round->enemyAttack->battleItem)
        round->enemyAttack->battleItem->genReturnHp(*round->enemyAttack);
    for (const auto& attack : round->userAttacks)
        if (attack && attack->battleItem)
            attack->battleItem->genReturnHp(*attack);
    return battleEffect->getReturnEffect(*round);
}

// A slot is counted only if it is neither empty nor dead and its current battle HP is at least 1;
// getUserDeadCount builds on this.
int32_t BattleData::getUserExistCount() const
{
    int32_t count = 0;
    for (const auto& slot : slotArray)
        if (slot && !slot->checkEmptyOrDead() && slot->getBattleCurrentHp() >= 1)
            ++count;
    return count;
}

// --- attack generation -----------------------------------------------------------------------

void BattleData::genAttackData(int32_t percent, BattleAttack& attack, const std::shared_ptr<MonsterItem>& battleItem,
                               const MonsterItemArray& beatenItems, const MonsterItemArray& battleArray,
                               const MonsterItemArray* slots)
{
    // Shared by both sides. slots is the attacker's own team, or null for the enemy, which turns
    // group attack into 1 and group hit into 0.
    battleItem->prepareAttack();
    attack.monsterId = battleItem->monsterId;
    attack.isAttack = battleItem->checkIsAttack();
    attack.battleItem = battleItem;
    // A member that does not attack still runs its empty attack and gets an effect, but no skill,
    // targets or values.
    if (!attack.isAttack) {
        battleItem->doEmptyAttack();
        battleEffect->setAttackEffect(attack);
        return;
    }
    // The skill is chosen against beatenItems first because target choice and damage both depend
    // on it. A null skill means a plain attack.
    const auto skill = battleItem->genAttackSkill(beatenItems);
    attack.attackSkill = skill;
    attack.attackValues.clear();
    auto tagets = getAttackItems(battleItem, beatenItems, battleArray, skill);
    attack.attackTagets = tagets;
    const float groupAdd = slots ? BattleDataHelper::getGroupAddAttack(slots) : 1.0f;
    const float groupHit = slots ? BattleDataHelper::getGroupHit(slots) : 0.0f;
    // A confused attacker strikes its own side, so its own side's immunity counts.
    const float groupImmunity = battleItem->checkHaveBuff(kConfusion) ? BattleDataHelper::getGroupRmmunityRate(slots)
                                                                       : BattleDataHelper::getGroupRmmunityRate(&beatenItems);
    // Barrage replaces the chosen targets. genBarrageAttacks draws as many hits as were chosen and
    // prices them itself, so the loop below is skipped.
    if (skill && skill->skillId == kBarrage) {
        tagets = BattleDataHelper::genBarrageAttacks(percent, attack, battleItem, beatenItems, battleArray, slots);
        attack.attackTagets = tagets;
    } else {
        // The hit-rate step runs only for plain attacks with targets and receives the team's group
        // hit.
        if (!skill && !tagets.empty())
            battleItem->genBattleAttackRate(attack, tagets, groupHit);
        for (const auto& taget : tagets) {
            // Per target the order is: base value, timing bonus, the HP cap for skills 5 and 6,
            // then immunity.
            int32_t value = battleItem->getAttackValue(*taget, attack, skill);
            value = BattleDataHelper::applyTimingBonus(value, percent, attack.extAddAttackPercent, groupAdd);
            if (skill && (skill->skillId == 5 || skill->skillId == 6))
                value = std::min(value, battleItem->getBattleHp());
            const float itemImmunity = BattleDataHelper::getItemRmmunityRate(taget.get());
            // Either immunity below 1 scales the value by their product. Example: 200 with group
            // 0.5 and item 1.0 becomes 100. attack.attack then holds this reduced value even for
            // skill attacks, ending with the last target's.
            if (groupImmunity < 1.0f || itemImmunity < 1.0f) {
                attack.isBeenRmmunity = true;
                value = BattleMath::trunc(static_cast<float>(value) * (groupImmunity * itemImmunity));
                attack.attack = value;
            }
            // BattleAttack::getAttackByIndex reads this back from the target, while attackValues
            // keeps each value in target order.
            taget->setBeatenAttack(value);
            attack.attackValues.push_back(value);
            if (!skill)
                attack.attack = value;
        }
    }
    // attackIndex is the first target's position in beatenItems, or -1 when that target is not in
    // the list. With no targets it is left unchanged.
    if (!tagets.empty()) {
        attack.attackIndex = -1;
        for (size_t index = 0; index < beatenItems.size(); ++index)
            if (beatenItems[index] == tagets.front()) {
                attack.attackIndex = static_cast<int32_t>(index);
                break;
            }
    }
    // The return type is read before doNormalAttack, and the effect is set last so it sees the
    // final targets, values and return type.
    attack.bloodReturnType = battleItem->getReturnBloodType();
    battleItem->doNormalAttack(attack);
    battleEffect->setAttackEffect(attack);
}

// No foes gives no targets. A list imposed by the attacker's own getAttackItems wins. A lone foe
// is hit without a life check. Otherwise drawEligible picks among living foes, and a null pick
// gives an empty list.
MonsterItemArray BattleData::getAttackItems(const std::shared_ptr<MonsterItem>& battleItem,
                                            const MonsterItemArray& beatenArray, const MonsterItemArray& battleArray,
                                            const std::shared_ptr<SkillBase>& attackSkill)
{
    if (beatenArray.empty())
        return {};
    if (auto imposed = battleItem->getAttackItems(beatenArray, battleArray, attackSkill))
        return *imposed;
    if (beatenArray.size() == 1)
        return beatenArray;
    const auto drawn = BattleDataHelper::drawEligible(
        beatenArray, [](const MonsterItem& member) { return !member.checkEmptyOrDead(); });
    return drawn ? MonsterItemArray{drawn} : MonsterItemArray{};
}

// Returns 0 for ids missing from the static monster data.
int32_t BattleData::getUserAttackType(int32_t monsterId) { return attackTypeOf(monsterId); }

// --- outcome ---------------------------------------------------------------------------------

int32_t BattleData::floorTowerType() const
{
    // -1 when the floor's tower is not found.
    const auto found = GameInfo::shareInstance()->getGameTower(floor->towerId);
    return found ? found->towerType : -1;
}

// Progress statistics are sent before the reward is built, on wins and losses alike.
std::shared_ptr<BattleReward> BattleData::genBattleReward(bool win)
{
    doGameFloorStatistics();
    return win ? genWinBattleReward() : genLostBattleReward();
}

// Skipped for an unknown tower. Count entries missing from countTowerBattle are reported as 0.
void BattleData::doGameFloorStatistics()
{
    const auto found = GameInfo::shareInstance()->getGameTower(floor->towerId);
    if (!found)
        return;
    const auto counts = world->countTowerBattle(found->towerType);
    const auto count = [&](size_t index) { return index < counts.size() ? counts[index] : 0; };
    world->sendProgress(Json{{"uid", AppDataHelper::getAppDeviceId()},
                             {"tower_id", floor->towerId},
                             {"tower_type", found->towerType},
                             {"floor_index", floor->floorIndex},
                             {"normal_count", count(0)},
                             {"dungeon_count", count(1)},
                             {"endless_count", count(2)},
                             {"nightmare_count", count(3)}});
}

std::shared_ptr<BattleReward> BattleData::genWinBattleReward()
{
    // Experience doubles when any living slot has kAwardDoubled. It is paid in full only on the
    // current floor, using nightmare ids for tower type 3; a replay divides it by repeatExpRate
    // unless that rate is 0. Example: 120 doubled is 240, and replayed with rate 4 it gives 60.
    const auto config = GameInfo::configInstance();
    auto reward = std::make_shared<BattleReward>();
    reward->world = world;
    reward->isWin = true;
    const auto monster = GameInfo::shareInstance()->getGameMonster(floor->monsterId);
    for (const auto& slot : slotArray)
        if (slot && !slot->checkEmptyOrDead() && slot->checkHaveSkill(kAwardDoubled))
            reward->isDouble = true;
    const bool current = world->towerType() == 3 ? world->selNightmareFloorId() == world->getNightmareFloorId()
                                                 : world->selectFloorId() == world->getFloorId();
    const int32_t exp = BattleMath::clamp(static_cast<int64_t>(floor->floorExp) * (reward->isDouble ? 2 : 1));
    reward->rewExp = current || config->repeatExpRate == 0
                         ? exp
                         : BattleMath::trunc(static_cast<float>(exp) / config->repeatExpRate);
    reward->rewMonsterCard = -1;
    reward->floorId = floor->floorId;
    // TM floors use their own reward items. Others get chips from getCrystalCount and a drop rate
    // from config before genRewardItems. rewMonsterCard stays -1 in both cases.
    if (floor->isTM) {
        reward->genTMRewardItems();
    } else {
        reward->dropChipCount = getCrystalCount(monster.get(), floor->monsterLevel);
        reward->dropMonsterRate = BattleMath::trunc(
            config->getMonsterDropRate(monster ? monster->rarity : 0, floor->monsterLevel, floor->floorId));
        reward->genRewardItems();
    }
    return reward;
}

// A loss gives no card (-1) and no crystals.
std::shared_ptr<BattleReward> BattleData::genLostBattleReward()
{
    auto reward = std::make_shared<BattleReward>();
    reward->world = world;
    reward->rewMonsterCard = -1;
    reward->rewCrystal = 0;
    return reward;
}

// The range starts at the configured token bounds, and rarity 2 or more raises the top by
// (rarity-1)*low. Over 39 floors below the player's floor gives 2; 10 to 39 floors halves both
// ends. Example: bounds 4 and 10 with rarity 3 gives high 18, and 15 floors below turns that into
// 2..9.
int32_t BattleData::getCrystalCount(const GameMonster* monster, int32_t /*level*/)
{
    const auto config = GameInfo::configInstance();
    int32_t low = config->minBattleToken;
    int32_t high = config->maxBattleToken;
    const int32_t rarity = monster ? monster->rarity : 0;
    if (rarity >= 2)
        high = BattleMath::clamp(high + static_cast<int64_t>(rarity - 1) * low);
    const int64_t below = static_cast<int64_t>(world->getFloorId()) - floor->floorId;
    if (below > 39)
        return 2;
    if (below >= 10) {
        low /= 2;
        high /= 2;
    }
    if (high == 1)
        return 1;
    return RandomHelper::getRawByRange(low, high);
}

// The defaults are chance 0.3 and top 1. Rarity 3 or more raises chance to rarity*0.3, capped at
// 1, and top to rarity/5+2. Chance is divided by (floors below + 1), and 3 or more floors below
// forces top 1. Example: rarity 5 one floor below gives chance 0.5 and a draw from
// getRawByRange(1, 3).
int32_t BattleData::getPotionCount(const GameMonster* monster, int32_t /*level*/)
{
    const int32_t rarity = monster ? monster->rarity : 0;
    float chance = 0.3f;
    int32_t top = 1;
    if (rarity >= 3) {
        chance = std::min(1.0f, static_cast<float>(rarity) * 0.3f);
        top = rarity / 5 + 2;
    }
    const int32_t below = BattleMath::clamp(static_cast<int64_t>(world->getFloorId()) - floor->floorId);
    chance = chance / static_cast<float>(below + 1);
    if (below >= 3)
        top = 1;
    if (!RandomHelper::genRateByFloat(chance))
        return 0;
    return top == 1 ? 1 : RandomHelper::getRawByRange(1, top);
}

// Rolls the configured drop rate for the monster's rarity. Success gives the floor's monster id
// and failure -1, the same "no card" value the rewards use.
int32_t BattleData::getRewMonsterCard(const GameMonster* monster, int32_t level)
{
    const float rate = GameInfo::configInstance()->getMonsterDropRate(monster ? monster->rarity : 0, level, floor->floorId);
    return RandomHelper::genRateByFloat(rate) ? floor->monsterId : -1;
}

void BattleData::dealBattleReward(BattleReward& reward, bool isDealed, bool isRealWin)
{
    // The tower is looked up with the world's current tower type as well as the floor's tower id.
    const auto found = GameInfo::shareInstance()->getGameTower(floor->towerId, world->towerType());
    // Analytics, win counters and floor progress run only when isDealed is false; applyTo below
    // runs on every call.
    if (!isDealed) {
        world->analytics("battleFloor", Json{{"floorId", floor->floorId},
                                             {"isWin", reward.isWin},
                                             {"usePotion", beginPotion - world->getPotion()},
                                             {"deadCount", getUserDeadCount()},
                                             {"round", getRoundCount()}});
        if (reward.isWin) {
            world->increaseInteger("WinCount");
            if (getRoundCount() == 1)
                world->increaseInteger("FirstRoundKOCount");
            // A boss counts as a single KO when no potion was used and exactly one slot was alive
            // at the start. The per-monster key stored in world lets each boss count only once.
            if (beginPotion == world->getPotion() && floor->isBoss(world->towerType()) && beginMonsterCount == 1) {
                const std::string key = "battle_boss_" + std::to_string(floor->monsterId);
                if (!world->checkExistString(key)) {
                    world->addExistString(key);
                    world->increaseInteger("SingleKOBossCount");
                }
            }
            bool passed = false;
            // Types 0 and 3 pass the floor only when the current floor is being played and post no
            // notification. Type 2 goes through endlessBattleWin and type 1 through
            // dungeonBattleWin, and only those set passed. An unknown tower falls into case 0.
            switch (found ? found->towerType : 0) {
            case 0:
                if (world->selectFloorId() == world->getFloorId())
                    world->passFloor();
                break;
            case 3:
                if (world->selNightmareFloorId() == world->getNightmareFloorId())
                    world->passFloor();
                break;
            case 2:
                // A win that is not real passes 0 instead of userBattleCount to the jump offset.
                GameInfo::configInstance()->getEndlessJumpOffset(floor->floorIndex, isRealWin ? userBattleCount : 0,
                                                                 &reward);
                passed = world->endlessBattleWin(world->selectFloorId(), slotArray, reward);
                break;
            case 1:
                passed = world->dungeonBattleWin(world->selectFloorId());
                break;
            default:
                break;
            }
            // Posted with the selected floor id, only after a type 1 or type 2 win reports a pass.
            if (passed)
                platform::NotificationCenter::defaultCenter().post(
                    "NotifyPassFloorChanaged", {}, Json{{"propertyName", "floorId"}, {"propertyValue", world->selectFloorId()}});
        }
    }
    // The battle's experience is credited with the first dealing only: a paid repeat of the
    // raffle deals the same reward again for its new pick.
    reward.applyTo(*world, !isDealed, floor->isNew ? floor->monsterId : -1);
}

// Returns true at most once per battle: the first call that finds any slot with kGroupRevert sets
// isRevert. Dead slots count too, since no life check is made.
bool BattleData::checkSlotsRevertSkill()
{
    if (isRevert)
        return false;
    for (const auto& slot : slotArray)
        if (slot && slot->checkHaveSkill(kGroupRevert)) {
            isRevert = true;
            return true;
        }
    return false;
}
