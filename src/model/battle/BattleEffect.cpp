/*
 * Builds the effect trees that the battle screen plays and the driver lands. An EffectData holds a
 * list of EffectItem, and an array item groups children whose superItem points back to it.
 * initWithData stores the team slots and their places, and resetFloor swaps the enemy floor and
 * place, so floor and enemyTaget follow the floor fighting now. setAttackEffect turns one attack
 * into start, hit and number items, or takes a skill's own data, while setTMEffect makes one text
 * item. The round-end builders make damage-over-time, HP-return and group-heal data and answer
 * null when nothing would show. Number items carry the unit they change, which is how the driver
 * finds whose HP to land.
 */
#include "model/battle/BattleEffect.h"

#include <cstdlib>

#include "model/battle/BattleDataHelper.h"
#include "model/battle/BattleMath.h"
#include "model/battle/BattleRound.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectTaget.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/MonsterEffect.h"

void BattleEffect::initWithData(std::shared_ptr<GameFloor> newFloor, MonsterItemArray slots,
                                std::shared_ptr<EffectTaget> newEnemyTaget, std::vector<std::shared_ptr<EffectTaget>> userTagets)
{
    // slotArray and userTagetArray are kept parallel by index; getReturnEffect relies on this to
    // pair a slot with its place.
    slotArray = std::move(slots);
    userTagetArray = std::move(userTagets);
    resetFloor(std::move(newFloor), std::move(newEnemyTaget));
}

void BattleEffect::resetFloor(std::shared_ptr<GameFloor> newFloor, std::shared_ptr<EffectTaget> newEnemyTaget)
{
    floor = std::move(newFloor);
    enemyTaget = std::move(newEnemyTaget);
}

// --- item factory ----------------------------------------------------------------------------

std::shared_ptr<EffectItem> BattleEffect::createEffectItem(int32_t effectType, int32_t customEffectId,
                                                           const std::shared_ptr<EffectTaget>& taget,
                                                           const std::shared_ptr<EffectItem>& superItem)
{
    return createEffectItem(effectType, customEffectId, taget, nullptr, superItem);
}

std::shared_ptr<EffectItem> BattleEffect::createEffectItem(int32_t effectType, int32_t customEffectId,
                                                           const std::shared_ptr<EffectTaget>& taget,
                                                           const std::shared_ptr<EffectTaget>& source,
                                                           const std::shared_ptr<EffectItem>& superItem)
{
    auto item = EffectItem::create();
    item->taget = taget;
    item->source = source;
    item->superItem = superItem;
    // A custom effect id of 1 or more overrides the type. For example, (4, 0) gives type 4, while
    // (4, 7) gives type 16 with customEffectId 7.
    if (customEffectId >= 1) {
        item->effectType = 16;
        item->customEffectId = customEffectId;
    } else {
        item->effectType = effectType;
    }
    return item;
}

int32_t BattleEffect::getSoundMusicType(int32_t attackType, int32_t attMode)
{
    // Valid only for attack types 1 to 3 and modes 0 to 2, giving a sound from 23 upward. For
    // example, attackType 2 in mode 1 gives 23 + 3 + 1 = 27; anything outside the range gives -1.
    if (attackType < 1 || attackType > 3 || attMode < 0 || attMode > 2)
        return -1;
    return 23 + (attackType - 1) * 3 + attMode;
}

std::shared_ptr<EffectItem> BattleEffect::createMonsterEffectItem(const std::shared_ptr<MonsterEffect>& row, int32_t mode,
                                                                  int32_t attackType,
                                                                  const std::shared_ptr<EffectTaget>& taget,
                                                                  const std::shared_ptr<EffectItem>& superItem)
{
    if (!row)
        return nullptr;
    int32_t id = 0;
    int32_t sound = -1;
    // The mode picks the row's start, attack or beaten id and sound; any other mode yields
    // nothing.
    switch (mode) {
    case 0: id = row->userStartId; sound = row->startSoundId; break;
    case 1: id = row->userAttackId; sound = row->attackSoundId; break;
    case 2: id = row->userBeatenId; sound = row->beatenSoundId; break;
    default: return nullptr;
    }
    // With row type 0 the id is a custom effect id, and 0 means none, with the computed sound.
    // With row type 1 the id is the effect type itself, using the row's sound unless it is
    // negative. Any other row type yields nothing.
    if (row->effectType == 0) {
        if (id == 0)
            return nullptr;
        auto item = createEffectItem(16, id, taget, superItem);
        item->soundType = getSoundMusicType(attackType, mode);
        return item;
    }
    if (row->effectType == 1) {
        auto item = createEffectItem(id, 0, taget, superItem);
        item->soundType = sound >= 0 ? sound : getSoundMusicType(attackType, mode);
        return item;
    }
    return nullptr;
}

std::shared_ptr<EffectItem> BattleEffect::newArrayItem()
{
    auto item = EffectItem::create();
    item->isArray = true;
    return item;
}

void BattleEffect::addChild(const std::shared_ptr<EffectItem>& parent, const std::shared_ptr<EffectItem>& child)
{
    if (!parent || !child)
        return;
    // The child is linked back to its parent before being appended; a null on either side does
    // nothing.
    child->superItem = parent;
    parent->itemArray.push_back(child);
}

std::shared_ptr<EffectItem> BattleEffect::numberItem(const std::shared_ptr<EffectTaget>& taget, int32_t value,
                                                     EffectColor color, const std::shared_ptr<MonsterItem>& sourceObject)
{
    // Number items are type 0, the kind the driver's applyPending lands on sourceObject; the value
    // is kept as text.
    auto item = createEffectItem(0, 0, taget, nullptr);
    item->numberString = std::to_string(value);
    item->textColor = color;
    item->sourceObject = sourceObject;
    return item;
}

std::shared_ptr<EffectData> BattleEffect::newEffectData() { return EffectData::create(); }

std::shared_ptr<EffectData> BattleEffect::newSoulLaunchData(const std::shared_ptr<EffectTaget>& attackerTaget)
{
    auto data = newEffectData();
    auto launch = createEffectItem(10, 0, attackerTaget, nullptr);
    launch->soundType = 20;
    data->effectItems.push_back(launch);
    return data;
}

void BattleEffect::addStruckMember(const std::shared_ptr<EffectItem>& hits, const std::shared_ptr<EffectItem>& numbers,
                                   const std::shared_ptr<MonsterItem>& unit, const std::shared_ptr<EffectTaget>& place,
                                   int32_t soundType)
{
    // Into hits go the struck picture and a type-4 item, and into numbers the unit's beaten attack
    // as damage. unit is dereferenced, so it must be present.
    auto hit = createEffectItem(11, 0, place, hits);
    hit->soundType = soundType;
    addChild(hits, hit);
    addChild(hits, createEffectItem(4, 0, place, hits));
    addChild(numbers, numberItem(place, unit->getBeatenAttack(), EffectItem::damageColor, unit));
}

// --- one attack ------------------------------------------------------------------------------

void BattleEffect::setAttackEffect(BattleAttack& attack)
{
    auto data = newEffectData();
    // shared_from_this needs the attack to be owned by a shared_ptr. effectData is set before any
    // early return, so even an empty result points back to its attack.
    const auto attackRecord = std::static_pointer_cast<BattleAttack>(attack.shared_from_this());
    data->attack = attackRecord;
    attack.effectData = data;
    if (!attack.isAttack) {
        // A non-attack gets a single empty array item, so its data is never empty.
        data->effectItems.push_back(newArrayItem());
        return;
    }
    const auto row = GameInfo::shareInstance()->getMonsterEffect(attack.monsterId);
    const auto& attacker = attack.battleItem;
    // Without an attacker the data keeps its attack record but has no items.
    if (!attacker)
        return;
    const auto attackerTaget = attacker->getEffectTaget();
    const int32_t type = attacker->getAttackType();
    data->source = attackerTaget;
    const auto& skill = attack.attackSkill;
    if (skill) {
        // A skill's own data replaces everything built here and takes the attack record.
        if (auto own = skill->getEffectData(*attacker, attack.attackTagets, row, attack)) {
            own->attack = attackRecord;
            attack.effectData = own;
            return;
        }
    }
    // Default pictures are built only for exactly one target; more or no targets leave the data
    // without items.
    if (attack.attackTagets.size() != 1)
        return;
    const auto& beaten = attack.attackTagets.front();
    const auto hitTaget = beaten ? beaten->getEffectTaget() : nullptr;
    if (row && row->enemyStartId != 0)
        if (auto start = createMonsterEffectItem(row, 0, type, attackerTaget, nullptr))
            data->effectItems.push_back(start);
    // A miss without a skill shows a miss array and then a type-3 item, with no damage number.
    if (!skill && attack.isMiss) {
        auto miss = newArrayItem();
        addChild(miss, createEffectItem(2, 0, hitTaget, nullptr));
        if (auto picture = createMonsterEffectItem(row, 1, type, hitTaget, miss)) {
            picture->source = enemyTaget;
            addChild(miss, picture);
        }
        data->effectItems.push_back(miss);
        data->effectItems.push_back(createEffectItem(3, 0, hitTaget, nullptr));
        return;
    }
    // The skill's attack picture is tried first, then the row's.
    std::shared_ptr<EffectItem> attackItem = skill ? skill->getAttackEffect(row, 1, type, hitTaget, nullptr) : nullptr;
    if (!attackItem)
        attackItem = createMonsterEffectItem(row, 1, type, hitTaget, nullptr);
    // A strong hit counts only when it did not miss; it or a critical plays the picture at full
    // blood.
    const bool strong = attack.isStrong && !attack.isMiss;
    if (attackItem) {
        attackItem->source = enemyTaget;
        attackItem->isPlayFullBlood = attack.isCrtical || strong;
        data->effectItems.push_back(attackItem);
    }
    // A critical against a target that ignores this attacker's criticals shows a type-9 item
    // instead of the hit picture, and its number is not flagged critical. For example, isCrtical
    // true and isStrong false, when shielded, give isCrtical false on the number.
    const bool shielded = attack.isCrtical && beaten && beaten->checkIsIgnoreCrtical(attacker.get());
    auto hit = newArrayItem();
    if (shielded) {
        addChild(hit, createEffectItem(9, 0, hitTaget, hit));
    } else {
        std::shared_ptr<EffectItem> hitItem = skill ? skill->getBeatenEffect(row, 2, type, hitTaget, hit) : nullptr;
        if (!hitItem)
            hitItem = createMonsterEffectItem(row, 2, type, hitTaget, hit);
        addChild(hit, hitItem);
        addChild(hit, createEffectItem(4, 0, hitTaget, hit));
    }
    data->effectItems.push_back(hit);
    auto numbers = newArrayItem();
    data->effectItems.push_back(numbers);
    auto number = numberItem(hitTaget, beaten ? beaten->getBeatenAttack() : 0, EffectItem::damageColor, beaten);
    number->isCrtical = (attack.isCrtical && !shielded) || strong;
    addChild(numbers, number);
    // Chips show as a separate item after the damage number, 0.5 later.
    if (attack.addChips > 0) {
        auto chips = createEffectItem(15, 0, hitTaget, numbers);
        chips->numberString = "+" + std::to_string(attack.addChips);
        chips->textColor = EffectItem::damageColor;
        chips->delay = 0.5f;
        chips->imgName = "top_energy_7";
        chips->isContinue = true;
        addChild(numbers, chips);
    }
}

void BattleEffect::setTMEffect(BattleAttack& attack, const std::string& info)
{
    auto data = newEffectData();
    data->attack = std::static_pointer_cast<BattleAttack>(attack.shared_from_this());
    const auto taget = attack.battleItem ? attack.battleItem->getEffectTaget() : nullptr;
    // Source and target are both the attacker's place; info is shown as the item's text.
    auto item = createEffectItem(17, 0, taget, taget, nullptr);
    item->numberString = info;
    item->delay = 0.1f;
    item->isContinue = false;
    data->effectItems.push_back(item);
    attack.effectData = data;
}

// --- round end -------------------------------------------------------------------------------

void BattleEffect::addDotItem(const std::shared_ptr<MonsterItem>& monster, const std::shared_ptr<EffectItem>& numbers)
{
    // Sums the DoT rate of every buff. For example, a rate of 0.05 on 1000 battle HP gives a
    // change of -50, shown as 50 and stored as a pending change of -50.
    float rate = 0;
    for (const auto& buff : monster->getBuffSkills())
        rate += buff->getDotBloodRate();
    // Written as !(rate > 0) so that a zero, negative or NaN sum adds nothing.
    if (!(rate > 0))
        return;
    const int32_t change = BattleMath::trunc(rate * -static_cast<float>(monster->getBattleHp()));
    addChild(numbers, numberItem(monster->getEffectTaget(), std::abs(change), EffectItem::damageColor, monster));
    monster->setEffectAddHp(change);
}

std::shared_ptr<EffectData> BattleEffect::getDotEffect(const BattleRound& round)
{
    auto numbers = newArrayItem();
    // The enemy attacker is always checked; team attackers only while alive.
    if (round.enemyAttack && round.enemyAttack->battleItem)
        addDotItem(round.enemyAttack->battleItem, numbers);
    for (const auto& attack : round.userAttacks)
        if (attack && attack->battleItem && !attack->battleItem->checkEmptyOrDead())
            addDotItem(attack->battleItem, numbers);
    if (numbers->itemArray.empty())
        return nullptr;
    auto data = newEffectData();
    data->effectItems.push_back(numbers);
    return data;
}

std::shared_ptr<EffectData> BattleEffect::getReturnEffect(const BattleRound& round)
{
    auto pictures = newArrayItem();
    auto numbers = newArrayItem();
    const auto addPair = [&](const std::shared_ptr<EffectTaget>& taget, const BattleAttack& attack,
                             const std::shared_ptr<MonsterItem>& monster) {
        // bloodReturnType 1 picks picture 5 and any other type picture 6; the number shows
        // returnHp in the heal colour.
        addChild(pictures, createEffectItem(attack.bloodReturnType == 1 ? 5 : 6, 0, taget, pictures));
        addChild(numbers, numberItem(taget, attack.returnHp, EffectItem::healColor, monster));
    };
    // The enemy returns HP only while the current floor still has at least 1 HP.
    if (round.enemyAttack && round.enemyAttack->bloodReturnType >= 1 && floor && floor->getBattleCurrentHp() >= 1)
        addPair(enemyTaget, *round.enemyAttack, floor);
    for (size_t index = 0; index < round.userAttacks.size(); ++index) {
        const auto& attack = round.userAttacks[index];
        // The attack's index picks the slot and its place; an index past the slots is skipped, and
        // one past the places gets a null place.
        if (!attack || attack->bloodReturnType <= 0 || index >= slotArray.size())
            continue;
        const auto& slot = slotArray[index];
        if (!slot || slot->getBattleCurrentHp() == 0 || slot->checkEmptyOrDead())
            continue;
        addPair(index < userTagetArray.size() ? userTagetArray[index] : nullptr, *attack, slot);
    }
    if (pictures->itemArray.empty())
        return nullptr;
    auto data = newEffectData();
    data->effectItems.push_back(pictures);
    data->effectItems.push_back(numbers);
    return data;
}

std::shared_ptr<EffectData> BattleEffect::getAddBloodEffect(const MonsterItemArray& monsters, int32_t bloodType,
                                                            int32_t blood, const std::shared_ptr<MonsterItem>& battleItem,
                                                            int32_t subBlood, float groupSubRate)
{
    auto pictures = newArrayItem();
    auto numbers = newArrayItem();
    // The count includes any unit with HP above 0 or not dead, and answers null when there is
    // none.
    int32_t living = 0;
    for (const auto& monster : monsters)
        if (monster && (monster->getBattleCurrentHp() > 0 || !monster->checkEmptyOrDead()))
            ++living;
    if (living == 0)
        return nullptr;
    // Integer share. For example, 100 blood over 3 living gives 33 each, less subBlood for
    // battleItem only. With groupSubRate above 0 the share is ignored: 800 HP at 0.1 gives -80.
    const int32_t share = blood / living;
    const float groupImmunity = BattleDataHelper::getGroupRmmunityRate(&monsters);
    for (const auto& monster : monsters) {
        if (!monster || monster->getBattleCurrentHp() == 0 || monster->checkEmptyOrDead())
            continue;
        const int32_t sub = monster == battleItem ? subBlood : 0;
        const int32_t change = groupSubRate <= 0
                                   ? BattleMath::add(share, -sub)
                                   : BattleMath::trunc(-static_cast<float>(monster->getBattleHp()) * groupSubRate);
        if (change == 0)
            continue;
        const auto taget = monster->getEffectTaget();
        // A positive change heals with a picture; zero was skipped above.
        if (change >= 1) {
            monster->setEffectAddHp(change);
            addChild(pictures, createEffectItem(bloodType == 1 ? 5 : 6, 0, taget, pictures));
            addChild(numbers, numberItem(taget, change, EffectItem::healColor, monster));
            continue;
        }
        const float itemImmunity = BattleDataHelper::getItemRmmunityRate(monster.get());
        const float defend = monster->getDefendRate();
        int32_t applied = change;
        // Damage is scaled by both immunity rates and the defend rate only when either immunity is
        // below 1. For example, -80 with group 0.5, item 1 and defend 1 lands -40. The number
        // shows 40 in group mode, but the unscaled 80 otherwise.
        if (groupImmunity < 1.0f || itemImmunity < 1.0f)
            applied = BattleMath::trunc(static_cast<float>(change) * (groupImmunity * itemImmunity * defend));
        monster->setEffectAddHp(applied);
        const int32_t shown = groupSubRate > 0 ? std::abs(applied) : -change;
        addChild(numbers, numberItem(taget, shown, EffectItem::damageColor, monster));
    }
    // Null when nothing changed; the picture array is added only when some unit healed.
    if (numbers->itemArray.empty())
        return nullptr;
    auto data = newEffectData();
    if (!pictures->itemArray.empty())
        data->effectItems.push_back(pictures);
    data->effectItems.push_back(numbers);
    return data;
}
