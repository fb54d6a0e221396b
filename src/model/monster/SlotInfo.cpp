/*
 * Keeps one player monster slot: the monster it holds, its level job timing, its star and grade,
 * its fitted runes and the HP and attack derived from them. statsAt builds the stats from the
 * level table, the level reward, star, grade and runes, and they are stored through the encrypted
 * hp and attack values; resetMonster, runeDataChanged and revertSlotData all recompute them that
 * way. A job started by resetMonster is finished by updateMonsterEnd, and jumpCallMonster pays
 * crystals to reach it early. clearMonster empties the slot and can credit a reward built by
 * getClearReward. Changes are announced through NotificationCenter with dictionaries from
 * getSlotDataDic.
 */
#include "model/monster/SlotInfo.h"

#include "Utitily/VorlithPropertyTable.h"

#include <algorithm>
#include <climits>

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/RandomHelper.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameTimer.h"
#include "model/PropertyChange.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/MonsterGrade.h"
#include "model/player/BHShareData.h"
#include "model/player/CrystalPayment.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRecipe.h"
#include "model/static/GameRune.h"
#include "model/world/reward/BaseReward.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/NotificationCenter.h"

// Registers the persisted properties; hp and attack go through their accessors so the encrypted
// copies are read and written, while the rest bind fields directly.
VORLITH_PROPERTIES(SlotInfo)
{
    table.add("slotIndex", &SlotInfo::slotIndex);
    table.add("hp", &SlotInfo::getHp, &SlotInfo::setHp);
    table.add("attack", &SlotInfo::getAttack, &SlotInfo::setAttack);
    table.add("star", &SlotInfo::star);
    table.add("beginTime", &SlotInfo::beginTime);
    table.add("currentTime", &SlotInfo::currentTime);
    table.add("isSelected", &SlotInfo::isSelected);
    table.add("battleTempHp", &SlotInfo::battleTempHp);
    table.add("battleAddHp", &SlotInfo::battleAddHp);
    table.add("isCanDungeonDouble", &SlotInfo::isCanDungeonDouble);
}

namespace {
// Sound id passed to SoundEngine when a job is finished early by payment.
constexpr int32_t soundCallEnd = 5;
// Bonus type set on the reward that getClearReward builds.
constexpr int32_t bonusTypeRelease = 4;
// Number of element power entries in that reward, elements 1 through this value.
constexpr int32_t elementPowerCount = 5;
}  // namespace

void SlotInfo::init()
{
    MonsterItem::init();
    // -1 marks an empty slot; checkUpTime and getUpLastTime return early on it, and clearMonster
    // sets it again.
    monsterId = -1;
    vsIndex = -1;
}

int32_t SlotInfo::getHp() const
{
    // The encrypted copy wins when it exists; when it is absent or empty, the plain hp_ is written
    // into it first so that later reads go through the encrypted store, which needs const_cast
    // inside this const getter.
    const auto text = getEncInt("hp");
    if (text && !text->empty())
        return AppDataHelper::decIntegerData(*text);
    const_cast<SlotInfo*>(this)->setHp(hp_);
    return hp_;
}

void SlotInfo::setHp(int32_t value)
{
    hp_ = value;
    setEncValue(value, "hp");
}

int32_t SlotInfo::getAttack() const
{
    // Same scheme as getHp, for the attack value.
    const auto text = getEncInt("attack");
    if (text && !text->empty())
        return AppDataHelper::decIntegerData(*text);
    const_cast<SlotInfo*>(this)->setAttack(attack_);
    return attack_;
}

void SlotInfo::setAttack(int32_t value)
{
    attack_ = value;
    setEncValue(value, "attack");
}

// Returns nothing when the level table has no row for this monster and level. Otherwise the rates
// add up from the level reward percentage, the configured per-star rate times star, and the
// grade's up rate. Example: row hp 1000, a level reward of 10, star 2 at a star rate of 0.05,
// grade rate 0 and one rune with hpRate 150 give trunc(150 + 1.2 * 1000) = 1350.
std::optional<SlotInfo::Stats> SlotInfo::statsAt(int32_t levelId, int32_t grade) const
{
    const auto info = GameInfo::shareInstance();
    const auto config = GameInfo::configInstance();
    const auto row = info->getMonsterLevel(monsterId, levelId);
    if (!row)
        return std::nullopt;
    const float bonus = static_cast<float>(getLvReward()) / 100.0f;
    float hpRate = bonus + config->slotStarHpRate * static_cast<float>(star) + MonsterGrade::getUpHpRate(monsterId, grade);
    float attackRate =
        bonus + config->slotStarAttackRate * static_cast<float>(star) + MonsterGrade::getUpAttackRate(monsterId, grade);
    float flatHp = 0;
    float flatAttack = 0;
    for (const auto& rune : runes) {
        const auto definition = rune ? info->getGameRune(rune->runeId) : nullptr;
        if (!definition)
            continue;
        // A rune value above 1 is a flat amount, truncated; a value in (0, 1] raises the rate
        // instead. Runes without a definition are skipped.
        if (definition->hpRate > 1.0f)
            flatHp = static_cast<float>(BattleMath::trunc(definition->hpRate));
        else if (definition->hpRate > 0)
            hpRate += definition->hpRate;
        if (definition->attackRate > 1.0f)
            flatAttack = static_cast<float>(BattleMath::trunc(definition->attackRate));
        else if (definition->attackRate > 0)
            attackRate += definition->attackRate;
    }
    Stats stats;
    // Flat amounts are added after the scaling, so star, grade and level bonus do not multiply
    // them.
    stats.hp = BattleMath::trunc(flatHp + (hpRate + 1.0f) * static_cast<float>(row->hp));
    stats.attack = BattleMath::trunc((attackRate + 1.0f) * static_cast<float>(row->attack) + flatAttack);
    return stats;
}

void SlotInfo::resetHpAndAttack()
{
    // When the level row is missing, the old hp and attack stay as they are.
    if (const auto stats = statsAt(monsterLevel, getGrade())) {
        setHp(stats->hp);
        setAttack(stats->attack);
    }
}

int32_t SlotInfo::getLvReward() const { return GameData::shareInstance()->getLvReward(); }

// Previews another level or grade without touching this slot's stored values; without a level row,
// the preview's battle HP and attack are left unset.
std::shared_ptr<MonsterData> SlotInfo::getLevelData(int32_t levelId, int32_t grade)
{
    auto preview = MonsterData::create();
    if (auto stats = statsAt(levelId, grade)) {
        preview->setBattleHp(stats->hp);
        preview->setBattleAttack(stats->attack);
    }
    return preview;
}

float SlotInfo::getRewardHpRate() const { return static_cast<float>(getLvReward()) / 100.0f; }

float SlotInfo::getRewardAttackRate() const { return getRewardHpRate(); }

// The product is computed in 64 bits and then clamped; e.g. HP 1000 with a level reward of 10
// gives 1100.
int32_t SlotInfo::getRewardHp() const { return BattleMath::clamp(int64_t(getHp()) * (int64_t(100) + getLvReward()) / 100); }

int32_t SlotInfo::getRewardAttack() const { return BattleMath::clamp(int64_t(getAttack()) * (int64_t(100) + getLvReward()) / 100); }

// During a battle the battle HP counts as the slot's HP; otherwise the stored maximum does.
int32_t SlotInfo::getSlotHp() const { return GameData::extendInstance()->isInBattle ? getBattleHp() : getHp(); }

void SlotInfo::resetHpLevelUp()
{
    // In a battle the new maximum goes to battleAddHp and current HP is left alone; outside a
    // battle, current HP is refilled to it.
    if (GameData::extendInstance()->isInBattle)
        battleAddHp = getHp();
    else
        setCurrentHp(getHp());
}

int32_t SlotInfo::getMonsterIndex() const
{
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    // A monster id with no definition is scored with attack type 0.
    return GameInfo::configInstance()->getMonsterAblaity(monster ? monster->attackType : 0, getHp(), getAttack());
}

void SlotInfo::runeDataChanged()
{
    // Stats come first, so the posted dictionary and its listeners see values that include the new
    // runes.
    resetHpAndAttack();
    platform::NotificationCenter::defaultCenter().post("NotifyMonsterDataChanaged", shared_from_this(),
                                                       getSlotDataDic("runeDataChanged"));
}

void SlotInfo::resetMonster(int32_t newMonsterId, int32_t levelId, int32_t state, bool isReStar, bool isUpGrade)
{
    monsterId = newMonsterId;
    monsterLevel = levelId;
    monsterState = state;
    auto gameData = GameData::shareInstance();
    auto card = gameData->getMonsterCard(newMonsterId);
    auto config = GameInfo::configInstance();
    // The grade rises only below the configured maximum, and it rises before resetHpAndAttack so
    // the new stats include it.
    if (isUpGrade && getGrade() < config->UpMaxMonsterGrade)
        setGrade(getGrade() + 1);
    bool starRose = false;
    // A re-star on a ready monster adds one star when the config allows it and the cap is not
    // reached; reaching the cap counts its marker once per monster id.
    if (isReStar && state == stateReady) {
        if (config->checkAddSlotStar(star) && star < config->slotMaxStar) {
            star += 1;
            starRose = true;
        }
        if (star == config->slotMaxStar)
            countMarker("monster_star_3_" + std::to_string(newMonsterId), "Own3StarMon");
    }
    // A busy re-star takes the star of the monster's card instead.
    if (isReStar && state == stateBusy && card)
        star = card->getCardStar();
    // The job clock starts now; checkUpTime and getUpLastTime measure from beginTime, and the
    // selection state is cleared.
    beginTime = GameTimer::getCurrentTime();
    vsIndex = -1;
    isSelected = false;
    resetHpAndAttack();
    // The first summon of a recipe monster uses up the two material monsters.
    if (state == stateBusy && card && card->isFirstRecipeCall() && levelId == 0) {
        // Each slot that holds either material is emptied through clearMonster without a reward,
        // and each one posts its own clear notification.
        if (auto recipe = GameInfo::shareInstance()->getGameRecipe(newMonsterId)) {
            for (const auto& slot : gameData->slotLists)
                if (slot && (slot->monsterId == recipe->material1 || slot->monsterId == recipe->material2))
                    slot->clearMonster();
        }
    }
    // The refill comes last, so it uses the recomputed maximum.
    if (starRose)
        resetHpLevelUp();
}

// Job length for the current level, taken from the monster definition, or 0 without one; it is in
// the same units as GameTimer::getCurrentTime, since both are added to beginTime.
int64_t SlotInfo::jobLength() const
{
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    return monster ? int64_t(monster->getUpdateTime(monsterLevel)) : 0;
}

bool SlotInfo::checkUpTime() const
{
    // An empty slot never reports a finished job.
    if (monsterId == -1)
        return false;
    return beginTime + jobLength() <= GameTimer::getCurrentTime();
}

int32_t SlotInfo::getUpLastTime() const
{
    // Elapsed time uses the stored currentTime, not the clock; e.g. length 600000 with 200000
    // elapsed leaves 400000.
    if (monsterId == -1)
        return 0;
    // Wide arithmetic, clamped: a job begun long ago is simply done.
    int64_t left = jobLength() - (currentTime - beginTime);
    return int32_t(std::clamp<int64_t>(left, 0, INT32_MAX));
}

// Time left is turned into seconds and priced: under 1 s costs 0, under 30 minutes costs 1, under
// an hour costs 2, and beyond that whole hours + 2 are charged, so 5 hours (18000 s) cost 7.
int32_t SlotInfo::getJumpToken(int32_t length) const
{
    int64_t seconds = (beginTime + length - GameTimer::getCurrentTime()) / 1000;
    if (seconds < 1)
        return 0;
    if (seconds < 1800)
        return 1;
    if (seconds < 3600)
        return 2;
    return int32_t(std::min<int64_t>(seconds / 3600 + 2, INT32_MAX));
}

bool SlotInfo::jumpCallMonster(int32_t token)
{
    // When the payment fails, nothing changes and false is returned.
    if (!CrystalPayment::pay(token))
        return false;
    SoundEngine::shareInstance()->playSound(soundCallEnd);
    updateMonsterEnd();
    GameAnalytics::shareInstance()->jumpMonsterUpdate(monsterId, token);
    return true;
}

void SlotInfo::updateMonsterEnd()
{
    // A monster that is already ready returns at once, so the markers, HP refill and experience
    // are granted once per job.
    if (monsterState == stateReady)
        return;
    monsterState = stateReady;
    // Level 0 is passed as change code 2 and any other level as 3; only level 0 counts the summon
    // and max-star markers below.
    GameData::shareInstance()->onMonsterChanged(monsterId, monsterLevel == 0 ? 2 : 3);
    setCurrentHp(getHp());
    if (monsterLevel == 0) {
        countMarker("call_monster_" + std::to_string(monsterId), "SummonUniqueCount");
        if (star == GameInfo::configInstance()->slotMaxStar)
            countMarker("monster_star_3_" + std::to_string(monsterId), "Own3StarMon");
    }
    addMonsterExp();
}

void SlotInfo::countMarker(const std::string& marker, const std::string& counter)
{
    auto gameData = GameData::shareInstance();
    // The marker string stored in GameData makes each counter rise at most once per marker.
    if (gameData->checkExistString(marker))
        return;
    gameData->addExistString(marker);
    BHShareData::shareInstance()->increaseInteger(counter);
}

void SlotInfo::addMonsterExp()
{
    // Grants a third of the monster's experience, rounded down; e.g. 10 gives 3, and below 3
    // nothing is added.
    int32_t exp = GameInfo::shareInstance()->getMonsterExp(monsterId);
    if (exp >= 3)
        GameData::shareInstance()->addExp(exp / 3);
}

bool SlotInfo::rebornSlot()
{
    auto gameData = GameData::shareInstance();
    // Needs at least one potion1 and consumes it; without one, nothing changes and false is
    // returned.
    if (gameData->getPotion1() < 1)
        return false;
    gameData->setPotion1(gameData->getPotion1() - 1);
    addMonsterExp();
    gameData->onMonsterChanged(monsterId, 4);
    return true;
}

void SlotInfo::clearMonster(const std::shared_ptr<BaseReward>& reward)
{
    // Described before emptying, so the announcement names the monster that leaves.
    Json announcement = getSlotDataDic("clearMonster");
    monsterId = -1;
    monsterState = stateReady;
    monsterLevel = 0;
    beginTime = 0;
    vsIndex = -1;
    isSelected = false;
    // Grade and runes are cleared along with the monster, so the next monster starts at grade 0
    // with no runes.
    setGrade(0);
    runes.clear();
    platform::NotificationCenter::defaultCenter().post("NotifySlotClearChanaged", shared_from_this(), announcement);
    // A null reward only empties the slot; otherwise the reward is credited to the game data and
    // the credited data is saved.
    if (!reward)
        return;
    reward->updateToData();
    BaseReward::saveCreditedData();
}

std::shared_ptr<BaseReward> SlotInfo::getClearReward() const
{
    // An empty or dead slot gives no reward (null).
    if (checkEmptyOrDead())
        return nullptr;
    const auto monster = getGameMonster();
    const int32_t rarity = monster ? monster->rarity : 0;
    auto reward = BaseReward::create();
    reward->setBonusType(bonusTypeRelease);
    reward->setRewExp(GameInfo::shareInstance()->getMonsterExp(monsterId) / 4);
    // Potions and chips scale with rarity: rarity 4 gives an upper bound of 3 and a potion chance
    // of 4 * 0.03 = 0.12, and chips start at 1.
    const int32_t most = rarity / 2 + 1;
    if (RandomHelper::genRateByFloat(float(rarity) * 0.03f))
        reward->setRewPotion(RandomHelper::getRawByRange(0, most));
    reward->setRewChip(RandomHelper::getRawByRange(1, most));
    // Besides the chips a release gives either potions or at most one element power.
    bool kindGiven = reward->rewPotion() > 0;
    std::vector<int32_t> powers;
    // A draw is made for every element, but only the first positive one is kept, and only when no
    // potions were given; every later entry is 0, so the vector holds elementPowerCount amounts
    // with at most one above 0.
    for (int32_t element = 1; element <= elementPowerCount; ++element) {
        const int32_t amount = RandomHelper::getRawByRange(0, most);
        powers.push_back(amount > 0 && !kindGiven ? amount : 0);
        if (amount > 0)
            kindGiven = true;
    }
    reward->setRewPowers(std::move(powers));
    return reward;
}

void SlotInfo::addHp(int32_t amount)
{
    // BattleMath::changedHp computes the new current HP from the current battle HP, the amount and
    // the stored maximum; listeners are then told that currentHp changed.
    setCurrentHp(BattleMath::changedHp(getBattleCurrentHp(), amount, getHp()));
    platform::NotificationCenter::defaultCenter().post("NotifySlotStateChanaged", shared_from_this(),
                                                       PropertyChange::userInfo("currentHp"));
}

float SlotInfo::getBaseMiss() const
{
    const auto monster = getGameMonster();
    // The configured player miss rate plus the monster's own; a missing definition adds 0.
    return GameInfo::configInstance()->userMissRate + (monster ? monster->missRate : 0);
}

float SlotInfo::getBaseCrtical() const
{
    const auto monster = getGameMonster();
    // The same sum, for the critical rate.
    return GameInfo::configInstance()->userCrticalRate + (monster ? monster->crticalRate : 0);
}

void SlotInfo::initSkillArray(bool isFloor)
{
    // initRune runs after the base skill set has been built.
    MonsterItem::initSkillArray(isFloor);
    initRune(isFloor);
}

// In a dungeon the player's monsters do not double the reward themselves.
void SlotInfo::initSkillArray(bool isFloor, bool isDungeon)
{
    // Only the player side in a dungeon is filtered; the loop returns right after the erase, so
    // only the first matching skill is removed and the invalidated iterator is never advanced.
    initSkillArray(isFloor);
    if (isFloor || !isDungeon)
        return;
    for (auto it = monsterSkills.begin(); it != monsterSkills.end(); ++it)
        if ((*it)->skillId == 67) {
            monsterSkills.erase(it);
            return;
        }
}

void SlotInfo::setMonsterDead()
{
    monsterState = stateDead;
    // vsIndex is kept in _tmpSelectIndex so that revertSlot can restore it.
    _tmpSelectIndex = vsIndex;
    vsIndex = -1;
    isSelected = false;
    platform::NotificationCenter::defaultCenter().post("NotifySlotDeadChanaged", shared_from_this());
}

void SlotInfo::revertSlot()
{
    // Restores the selection and the saved vsIndex, then rebuilds the data before posting, so
    // listeners see a ready monster with full HP.
    isSelected = true;
    vsIndex = _tmpSelectIndex;
    revertSlotData();
    platform::NotificationCenter::defaultCenter().post("NotifySlotRevertChanaged", shared_from_this());
}

void SlotInfo::revertSlotData()
{
    // Order matters: stats are recomputed before prepareForBattle copies them into the current and
    // battle values, and skills are rebuilt for the player side (isFloor false).
    monsterState = stateReady;
    resetHpAndAttack();
    prepareForBattle();
    initSkillArray(false);
}

void SlotInfo::prepareForBattle()
{
    // Current and battle HP both start at the stored maximum, and battle attack starts at the
    // stored attack.
    setCurrentHp(getHp());
    setBattleHp(getHp());
    setBattleAttack(getAttack());
}

Json SlotInfo::getMonsterDataDic() const
{
    // Carries the rune of each of types 1 and 2, and the grade under master_lv.
    return Json{{"mon_id", monsterId},          {"mon_level", monsterLevel},    {"mon_star", star},
                {"mon_index", getMonsterIndex()}, {"rune1", getRuneByType(1)}, {"rune2", getRuneByType(2)},
                {"master_lv", getGrade()}};
}

Json SlotInfo::getSlotDataDic(const std::string& name) const
{
    // Each caller supplies its own name, e.g. runeDataChanged or clearMonster, and propertyValue
    // is the monster id at the time of the call.
    return Json{{"propertyName", name}, {"propertyValue", monsterId}, {"monsterData", getMonsterDataDic()}};
}
