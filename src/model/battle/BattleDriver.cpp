/*
 * Runs one battle without the screen. The constructor picks the config by tower type, gives the
 * floor its battle HP and builds BattleData with one place for each slot and one for the enemy.
 * Callers then call playRound or run, and may call usePotion before a round. Each round starts in
 * beginRound, which switches sub-floors, checks the run-away and does the round-end upkeep. Both
 * sides then attack in the round's order, and landAttack applies each hit and its hooks. checkEnd
 * turns the HP state into a Result, and finish deals the reward once. currentRound_ keeps a round
 * begun by a potion so that the next playRound plays that same round.
 */
#include "model/battle/BattleDriver.h"

#include <algorithm>
#include <utility>

#include "BaseFunction/SoundEngine.h"

#include "model/battle/BattleData.h"
#include "model/battle/BattleLanding.h"
#include "model/battle/BattleReward.h"
#include "model/battle/BattleRound.h"
#include "model/battle/BattleWorld.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"

namespace {
// Potion type codes accepted by usePotion, then the skill id and the sound id of the invincible
// buff that potion 3 gives.
constexpr int32_t potionHeal = 1;
constexpr int32_t potionGroupHeal = 2;
constexpr int32_t potionInvincible = 3;
constexpr int32_t skillInvincible = 40;
constexpr int32_t soundInvincible = 37;

// An enemy place is always valid. A team place is valid only for a present slot whose monsterId is
// not -1, so empty slots still get a place and the places stay index-aligned with slots_.
std::shared_ptr<EffectTaget> placeOf(const std::shared_ptr<MonsterItem>& unit, bool isEnemy)
{
    auto taget = EffectTaget::create();
    taget->isEnemy = isEnemy;
    taget->isValid = isEnemy || (unit && unit->monsterId != -1);
    taget->sourceObject = unit;
    return taget;
}

// Every leaf of an effect set, depth first.
template <class Visit>
void forEachLeaf(const std::vector<std::shared_ptr<EffectItem>>& items, Visit visit)
{
    // Null items are skipped and array items recurse, so leaves at any nesting depth are visited
    // in order.
    for (const auto& item : items) {
        if (!item)
            continue;
        if (item->isArray)
            forEachLeaf(item->itemArray, visit);
        else
            visit(*item);
    }
}
}  // namespace

// Tower type comes from the given tower, else from the tower found by the floor's towerId, else 0.
// genHpAndAttack must run before setCurrentHp reads getBattleHp, so the floor starts at full
// battle HP.
BattleDriver::BattleDriver(std::shared_ptr<GameTower> tower, std::shared_ptr<GameFloor> floor, MonsterItemArray slots)
    : tower_(std::move(tower)), mainFloor_(std::move(floor)), slots_(std::move(slots))
{
    const auto found = GameInfo::shareInstance()->getGameTower(mainFloor_->towerId);
    GameInfo::configInstance()->resetConfig(tower_ ? tower_->towerType : (found ? found->towerType : 0));
    mainFloor_->initBattle();
    mainFloor_->genHpAndAttack();
    mainFloor_->setCurrentHp(mainFloor_->getBattleHp());
    std::vector<std::shared_ptr<EffectTaget>> tagets;
    // One place per slot in slot order, null or empty slots included, so place index equals slot
    // index.
    for (const auto& slot : slots_)
        tagets.push_back(placeOf(slot, false));
    data_ = BattleData::initWithData(tower_, mainFloor_, slots_, placeOf(mainFloor_, true), std::move(tagets));
}

// Reads data_->floor, the floor fighting now, which may be a called sub-floor rather than
// mainFloor_.
bool BattleDriver::enemyBeaten() const { return data_->floor->getBattleCurrentHp() <= 0; }

// A slot keeps the team standing only if it is present, not dead and at 1 HP or more; an empty
// slots_ counts as beaten.
bool BattleDriver::teamBeaten() const
{
    for (const auto& slot : slots_)
        if (slot && !slot->checkEmptyOrDead() && slot->getBattleCurrentHp() >= 1)
            return false;
    return true;
}

void BattleDriver::markFallen(MonsterItem& taget)
{
    // Only a SlotInfo at exactly 0 HP that is not already dead is marked; the enemy floor and
    // other unit kinds are left alone.
    if (auto* slot = dynamic_cast<SlotInfo*>(&taget); slot && slot->getBattleCurrentHp() == 0 && !slot->checkEmptyOrDead())
        slot->setMonsterDead();
}

// Between rounds, as the screen does at a round start: a beaten sub-floor gives way to the next one
// its floor calls, or to its floor; then a floor may call one in.
void BattleDriver::switchEnemy()
{
    // A beaten sub-floor is replaced first, so the second check below looks at the floor now
    // fighting and may call in a further sub-floor at once.
    if (data_->floor != mainFloor_ && enemyBeaten()) {
        const auto next = mainFloor_->checkSwitchSubFloor();
        enterFloor(next ? next : mainFloor_);
    }
    if (auto sub = data_->floor->checkSwitchSubFloor())
        enterFloor(sub);
}

void BattleDriver::enterFloor(const std::shared_ptr<GameFloor>& next)
{
    if (next->isSubFloor)
        next->isAppear = true;
    next->initSkillArray(true);
    // Its HP bar starts it at full HP, or where it was left.
    if (next->getBattleCurrentHp() == 0)
        next->setCurrentHp(next->getBattleHp());
    // resetFloor must come before regenMonsterBuff, which is given data_ and so has to see the new
    // floor and its place.
    data_->resetFloor(next, placeOf(next, true));
    next->regenMonsterBuff(data_.get(), nullptr);
}

void BattleDriver::applyPending(const std::shared_ptr<EffectData>& effect)
{
    // Only leaves of effect type 0, the number items, are landed on the unit they carry; a
    // landPending result below zero marks a slot fallen.
    if (!effect)
        return;
    forEachLeaf(effect->effectItems, [](EffectItem& item) {
        if (item.effectType != 0)
            return;
        if (const auto unit = std::dynamic_pointer_cast<MonsterItem>(item.sourceObject.lock());
            unit && BattleLanding::landPending(*unit) < 0)
            markFallen(*unit);
    });
}

// The numbers of an attack land: each hit's damage, then the hooks of attacker and target; after
// all of them every living unit's skills react, and the HP moved by skills follows.
void BattleDriver::landAttack(const std::shared_ptr<BattleRound>& round, BattleAttack& attack)
{
    // Each target is landed with its hit index, and a true answer from landHit marks it fallen. A
    // non-attack skips damage but still runs the buff hooks and the end check.
    const auto attacker = attack.battleItem;
    if (attacker && attack.isAttack) {
        for (size_t hit = 0; hit < attack.attackTagets.size(); ++hit)
            if (const auto& taget = attack.attackTagets[hit];
                taget && BattleLanding::landHit(*attacker, *taget, attack, hit, *data_))
                markFallen(*taget);
    }
    // Buff hooks run for the enemy side, then for the team, after every hit has landed; the end
    // check's pending HP change comes last.
    BattleLanding::regenBuffs(*data_, data_->enemyArray, &attack);
    BattleLanding::regenBuffs(*data_, slots_, &attack);
    applyPending(data_->checkBattleEnd(round, attack));
}

void BattleDriver::playUserSide(const std::shared_ptr<BattleRound>& round)
{
    // Attacks are generated one slot at a time just before they play, and generation stops once
    // the enemy is beaten, so later slots get none. attackIndex advances on every pass, landed or
    // not.
    const auto count = static_cast<int32_t>(slots_.size());
    for (int32_t index = 0; index < count && !enemyBeaten(); ++index) {
        data_->genUserAttackByIndex(round->attackPercent, round->extAddAttackPercent, index, round->userAttacks);
        const auto& slot = slots_[index];
        const auto& attack = round->userAttacks[index];
        if (slot && !slot->checkEmptyOrDead() && attack->isAttack && index == round->attackIndex)
            landAttack(round, *attack);
        round->attackIndex += 1;
    }
}

void BattleDriver::playEnemySide(const std::shared_ptr<BattleRound>& round)
{
    if (round->enemyAttack)
        landAttack(round, *round->enemyAttack);
}

void BattleDriver::checkEnd()
{
    // The enemy is checked first, so a round in which both sides fall counts as won.
    if (enemyBeaten()) {
        // A beaten sub-floor is not the end: its floor comes back at the next round start.
        if (data_->floor == mainFloor_)
            result_ = Result::Won;
        return;
    }
    if (!teamBeaten())
        return;
    // The team revive: every slot comes back and the battle goes on.
    if (data_->checkSlotsRevertSkill()) {
        // Only SlotInfo slots are reverted.
        for (const auto& slot : slots_)
            if (auto* info = dynamic_cast<SlotInfo*>(slot.get()))
                info->revertSlot();
        return;
    }
    result_ = Result::Lost;
}

bool BattleDriver::beginRound()
{
    // The round is begun once: a potion's beginRound and the following playRound share it, so
    // switchEnemy and battleRoundEnd run once per round.
    if (result_ != Result::Running)
        return false;
    if (currentRound_)
        return true;
    switchEnemy();
    // A TM floor makes the team run away when checkTMRound accepts the current round count; this
    // is checked before the round-end upkeep.
    if (mainFloor_->isTM && mainFloor_->checkTMRound(data_->getRoundCount())) {
        result_ = Result::RanAway;
        return false;
    }
    data_->battleRoundEnd();
    currentRound_ = std::make_shared<BattleRound>();
    return true;
}

bool BattleDriver::isHurt(const MonsterItem& slot) const
{
    return !slot.checkEmptyOrDead() && slot.getBattleCurrentHp() < slot.getBattleHp();
}

// Every living slot gets a charge of the invincible buff; the potion is spent only when one did.
bool BattleDriver::giveInvincibility()
{
    // Without an invincible potion no slot is touched.
    if (data_->world->getPotion3() < 1)
        return false;
    bool given = false;
    for (const auto& slot : slots_) {
        if (!slot || slot->checkEmptyOrDead())
            continue;
        auto skill = SkillFactory::shareInstance()->CreateSkillBase(skillInvincible, slot->monsterId,
                                                                    slot->monsterLevel, false, slot);
        // A slot whose skill cannot be created is skipped; the others still get theirs.
        if (!skill)
            continue;
        slot->addBuff(skill, true);
        given = true;
    }
    if (!given)
        return false;
    SoundEngine::shareInstance()->playSound(soundInvincible);
    data_->world->spendInvinciblePotion();
    return true;
}

bool BattleDriver::usePotion(int32_t potionType, const std::shared_ptr<MonsterItem>& target)
{
    // beginRound comes first so that a potion opens the pending round. With roundUsePotion 1, a
    // second potion in the same round is refused.
    if (!beginRound() || currentRound_->usedPotion >= GameInfo::configInstance()->roundUsePotion)
        return false;
    bool used = false;
    switch (potionType) {
    case potionHeal:
        used = target && isHurt(*target) && data_->world->useHealPotion(target);
        break;
    case potionGroupHeal:
        // Group heal is tried only when at least one slot is hurt.
        used = std::any_of(slots_.begin(), slots_.end(), [this](const auto& slot) { return slot && isHurt(*slot); }) &&
               data_->world->useGroupPotion(slots_);
        break;
    case potionInvincible:
        used = giveInvincibility();
        break;
    // An unknown type uses nothing and is not counted.
    default:
        break;
    }
    if (!used)
        return false;
    currentRound_->usedPotion += 1;
    if (potionListener_)
        potionListener_(potionType);
    return true;
}

BattleDriver::Result BattleDriver::playRound(int32_t score)
{
    if (!beginRound())
        return result_;
    // The pending round is taken and cleared, so the next beginRound builds a fresh one.
    const auto round = std::exchange(currentRound_, nullptr);
    if (tower_ && tower_->isEndlessTower()) {
        // The stop counts for the combo first; the round then attacks with the combo's bonus.
        data_->world->endlessCombo(score, slots_);
        round->extAddAttackPercent = data_->world->endlessComboValue();
    }
    data_->doBattle(score, round);
    // isFirst, read after doBattle, chooses which side strikes first.
    if (round->isFirst) {
        playUserSide(round);
        if (!enemyBeaten()) {
            data_->doNextBattle(round);
            playEnemySide(round);
        }
    } else {
        // The team's turn is prepared even when the enemy has beaten it, as on the screen: a revive
        // then goes on from the same course of random draws.
        playEnemySide(round);
        data_->doNextBattle(round);
        playUserSide(round);
    }
    // Damage over time and HP return run only when the round returns HP and both sides still
    // stand. DoT lands before the return data is built, so the return sees HP after DoT.
    if (round->checkReturnHp() && !enemyBeaten() && !teamBeaten()) {
        applyPending(data_->getDotEffect(round));
        const auto returned = data_->getReturnEffect(round);
        if (returned)
            BattleLanding::landReturn(*round, *data_->floor, slots_);
    }
    checkEnd();
    return result_;
}

BattleDriver::Result BattleDriver::run(const std::vector<int32_t>& scores, int32_t maxRounds)
{
    for (int32_t index = 0; result_ == Result::Running && index < maxRounds; ++index) {
        // Past the end of the list the last score repeats, and an empty list plays 0. For example,
        // scores {5, 12} over four rounds play 5, 12, 12, 12.
        const int32_t score = scores.empty() ? 0 : scores[std::min<size_t>(index, scores.size() - 1)];
        playRound(score);
    }
    // A run cut off by maxRounds stays Running and deals no reward.
    if (result_ != Result::Running)
        finish();
    return result_;
}

std::shared_ptr<BattleReward> BattleDriver::finish()
{
    // The reward is built once and then cached; while the battle runs this returns the still-empty
    // reward_.
    if (reward_ || result_ == Result::Running)
        return reward_;
    const int32_t towerType = tower_ ? tower_->towerType : 0;
    const bool won = result_ == Result::Won;
    reward_ = data_->genBattleReward(won);
    // Running away marks the reward as a win, though won stays false, so no floor or item reward
    // follows.
    if (result_ == Result::RanAway)
        reward_->isWin = true;
    // Tower type 1 gets the floor reward and type 2 the endless reward; any other type gets its
    // reward item. TM floors skip all three.
    if (won && !mainFloor_->isTM) {
        if (towerType == 1)
            reward_->doFloorReward(mainFloor_->floorId);
        else if (towerType == 2)
            reward_->doEndlessReward(mainFloor_->floorId);
        else if (const auto item = reward_->getRewardItem())
            BattleReward::doGotItem(*item, *reward_);
    }
    // The deal runs for every outcome, and isDeal records that it was done.
    data_->dealBattleReward(*reward_, false, won);
    reward_->isDeal = true;
    return reward_;
}
