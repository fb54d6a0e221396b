/*
 * Keeps one monster's stats together with a second, encoded copy of HP, attack and grade in the
 * crsValue JSON object. Setters write both copies and raise onPropertyChanged. Getters decode the
 * shadow and fall back to the plain field only when the shadow is missing, re-creating it as they
 * do. The property table routes those four values through the getters and setters. Rune changes
 * rebuild the rune list by type and then call the virtual hooks that a subclass overrides to
 * recompute HP and attack.
 */
#include "model/monster/MonsterData.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "platform/foundation/NotificationCenter.h"

VORLITH_PROPERTIES(MonsterData)
{
    table.add("monsterId", &MonsterData::monsterId);
    table.add("monsterLevel", &MonsterData::monsterLevel);
    table.add("monsterState", &MonsterData::monsterState);
    table.add("vsIndex", &MonsterData::vsIndex);
    table.add("battleAttack", &MonsterData::getBattleAttack, &MonsterData::setBattleAttack);
    table.add("battleHp", &MonsterData::getBattleHp, &MonsterData::setBattleHp);
    table.add("currentHp", &MonsterData::getCurrentHp, &MonsterData::setCurrentHp);
    table.add("runes", &MonsterData::runes);
    table.add("grade", &MonsterData::getGrade, &MonsterData::setGrade);
    table.add("crsValue", &MonsterData::crsValue);
}

void MonsterData::setEncValue(int32_t value, const std::string& key)
{
    // Any non-object value is discarded and replaced by an empty object before the key is written.
    if (!crsValue.is_object())
        crsValue = Json::object();
    crsValue[key] = AppDataHelper::encIntegerData(value);
}

std::optional<std::string> MonsterData::getEncInt(const std::string& key) const
{
    // A missing key or a non-string value reads as absent, which makes the getter rebuild the
    // shadow.
    if (!crsValue.is_object())
        return std::nullopt;
    const auto found = crsValue.find(key);
    if (found == crsValue.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// A shadow that is missing or empty is rebuilt from the plain field; a present one wins.
int32_t MonsterData::shadowed(int32_t plain, const std::string& key, void (MonsterData::*setter)(int32_t)) const
{
    const auto text = getEncInt(key);
    if (text && !text->empty())
        return AppDataHelper::decIntegerData(*text);
    (const_cast<MonsterData*>(this)->*setter)(plain);
    return plain;
}

void MonsterData::storeCounter(int32_t& field, int32_t value, const std::string& key)
{
    // The order is plain field, then shadow, then notification, so a listener already reads the
    // new value through the getter.
    field = value;
    setEncValue(value, key);
    onPropertyChanged(key);
}

int32_t MonsterData::getBattleHp() const { return shadowed(battleHp_, "battleHp", &MonsterData::setBattleHp); }
int32_t MonsterData::getCurrentHp() const { return shadowed(currentHp_, "currentHp", &MonsterData::setCurrentHp); }
int32_t MonsterData::getBattleAttack() const
{
    return shadowed(battleAttack_, "battleAttack", &MonsterData::setBattleAttack);
}
int32_t MonsterData::getGrade() const { return shadowed(grade_, "grade", &MonsterData::setGrade); }

void MonsterData::setBattleHp(int32_t value) { storeCounter(battleHp_, value, "battleHp"); }

void MonsterData::setCurrentHp(int32_t value) { storeCounter(currentHp_, value, "currentHp"); }

void MonsterData::setBattleAttack(int32_t value) { storeCounter(battleAttack_, value, "battleAttack"); }

void MonsterData::setGrade(int32_t value) { storeCounter(grade_, value, "grade"); }

int32_t MonsterData::getRuneByType(int32_t runeType) const
{
    for (const auto& rune : runes)
        if (rune && rune->runeType == runeType)
            return rune->runeId;
    return 0;
}

bool MonsterData::checkHaveRune(int32_t runeId) const
{
    for (const auto& rune : runes)
        if (rune && rune->runeId == runeId)
            return true;
    return false;
}

// One rune per rune type: a fitted rune of the same type is replaced and gone.
void MonsterData::fitRune(int32_t runeId)
{
    const auto definition = GameInfo::shareInstance()->getGameRune(runeId);
    // An unknown rune id is fitted with type 0 and so displaces any other type-0 rune.
    const int32_t runeType = definition ? definition->runeType : 0;
    // Walking backwards keeps the remaining indices valid while erasing. Every rune of the type
    // goes, not only the first.
    for (auto index = runes.size(); index-- > 0;)
        if (runes[index] && runes[index]->runeType == runeType)
            runes.erase(runes.begin() + static_cast<std::ptrdiff_t>(index));
    auto rune = RuneItem::create();
    rune->runeId = runeId;
    rune->runeType = runeType;
    rune->runeCount = 1;
    runes.push_back(rune);
    // Both hooks run after the list is final, so the recomputation sees the new rune.
    resetHpAndAttack();
    resetHpLevelUp();
}

void MonsterData::addRuneToMonster(int32_t runeId)
{
    // The inventory is charged first; if it refuses, no rune is fitted and nothing is posted.
    if (!GameData::extendInstance()->useRune(runeId))
        return;
    fitRune(runeId);
    platform::NotificationCenter::defaultCenter().post("NotifyGameRuneChnaged", shared_from_this());
    runeDataChanged();
}

// There is no inventory charge, no notification and no runeDataChanged, only the recomputation
// inside fitRune.
void MonsterData::addRuneToMonsterInDungeon(int32_t runeId) { fitRune(runeId); }

void MonsterData::removeMonsterRune(int32_t runeId)
{
    bool removed = false;
    // Every copy of the id is removed, and nothing is posted when none was fitted.
    for (auto index = runes.size(); index-- > 0;)
        if (runes[index] && runes[index]->runeId == runeId) {
            runes.erase(runes.begin() + static_cast<std::ptrdiff_t>(index));
            removed = true;
        }
    if (!removed)
        return;
    platform::NotificationCenter::defaultCenter().post("NotifyGameRuneChnaged", shared_from_this());
    runeDataChanged();
}

float MonsterData::runeSum(float (*rate)(const GameRune&)) const
{
    float sum = 0;
    if (runes.empty())
        return sum;  // nothing to look up; battles read these rates many times a round
    const auto info = GameInfo::shareInstance();
    for (const auto& rune : runes)
        if (const auto definition = rune ? info->getGameRune(rune->runeId) : nullptr)
            sum += rate(*definition);
    return sum;
}

float MonsterData::getAddCrticalAttackRate() const
{
    return runeSum([](const GameRune& rune) { return rune.addCrticalRate; });
}
float MonsterData::getAddAccelRate() const
{
    return runeSum([](const GameRune& rune) { return rune.accelRate; });
}
float MonsterData::getAddRetunHpRate() const
{
    return runeSum([](const GameRune& rune) { return rune.addReturnHpRate; });
}

bool MonsterData::checkCanUpGrade() const
{
    const auto definition = GameInfo::shareInstance()->getGameMonster(monsterId);
    // Only level row 2, a rarity above 3 and a grade still below the configured upgrade cap
    // qualify.
    return monsterLevel == 2 && definition && definition->rarity > 3 &&
           getGrade() < GameInfo::configInstance()->UpMaxMonsterGrade;
}

int32_t MonsterData::getNextGrade() const
{
    const int32_t grade = getGrade();
    // 0 means there is no next grade, which also holds for every monster below level row 2.
    return monsterLevel == 2 && grade < GameInfo::configInstance()->UpMaxMonsterGrade ? grade + 1 : 0;
}
