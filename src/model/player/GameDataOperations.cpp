// The operations other subsystems use to change or query the player: fragments and crystals,
// element energies, experience and level-ups, slots, cards and markers. Crystal payments go through
// CrystalPayment, which refuses a price the player cannot cover.
#include "model/player/GameData.h"

#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameFloor.h"
#include "model/static/GameExp.h"
#include "model/static/GameSlot.h"
#include "model/static/TowerList.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/CrystalPayment.h"
#include "model/world/field/GameField.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <climits>

namespace {
// A hundred fragments make one crystal in addClip.
constexpr int32_t fragmentsPerCrystal = 100;
// Energy indexes past the five elements: crystalIndex reaches the token counter in addPower and
// getEnergy, while dust and soul are only readable through getEnergy.
constexpr int32_t crystalIndex = 6;
constexpr int32_t dustIndex = 8;
constexpr int32_t soulIndex = 9;

// Saturates a 64-bit sum into the int32 range, so adding to a full counter stops at INT32_MAX
// instead of wrapping.
int32_t clamped(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
}  // namespace

// Fragments turn into crystals on the way in, and a fragment debt larger than the fragments held
// breaks a crystal; a count of 0 changes nothing but still posts the property change.
void GameData::addClip(int32_t count)
{
    if (count > 0) {
        int64_t total = int64_t(getChip()) + count;
        if (total < fragmentsPerCrystal) {
            setChip(int32_t(total));
        } else {
            // Every whole hundred becomes a crystal; none is lost.
            int64_t crystals = total / fragmentsPerCrystal;
            setToken(clamped(int64_t(getToken()) + crystals));
            setChip(int32_t(total - crystals * fragmentsPerCrystal));
        }
    } else if (count < 0) {
        // Negated in 64 bits so INT32_MIN does not overflow. Example: 20 held and count -250 owe 2
        // crystals and 50 fragments; 20 < 50 breaks one more crystal, leaving 70 fragments and
        // taking 3 crystals.
        int64_t owed = -int64_t(count);
        int64_t crystals = owed / fragmentsPerCrystal;
        int64_t rest = owed % fragmentsPerCrystal;
        int64_t chip = getChip();
        if (chip < rest) {
            crystals += 1;
            chip += fragmentsPerCrystal;
        }
        setChip(int32_t(chip - rest));
        if (crystals >= 1)
            setToken(clamped(int64_t(getToken()) - crystals));
    }
    onPropertyChanged("clip");
}

// Leaving a battle is a crystal payment; false means CrystalPayment refused it.
bool GameData::exitBattle(int32_t token) { return CrystalPayment::pay(token); }

// Unlike addPower's crystal case, this credit is not reported to analytics.
void GameData::addShareToken(int32_t token) { setToken(clamped(int64_t(getToken()) + token)); }

// Indexes 1–5 are the element energies and crystalIndex the crystals; any other index, dust and
// soul included, is ignored.
void GameData::addPower(int32_t index, int32_t count)
{
    switch (index) {
    case 1: setEnergy1(clamped(int64_t(getEnergy1()) + count)); break;
    case 2: setEnergy2(clamped(int64_t(getEnergy2()) + count)); break;
    case 3: setEnergy3(clamped(int64_t(getEnergy3()) + count)); break;
    case 4: setEnergy4(clamped(int64_t(getEnergy4()) + count)); break;
    case 5: setEnergy5(clamped(int64_t(getEnergy5()) + count)); break;
    case crystalIndex:
        setToken(clamped(int64_t(getToken()) + count));
        // Crystal changes through this index are reported to analytics.
        GameAnalytics::shareInstance()->bonusCrystal(5, count);
        break;
    default: break;
    }
}

// Each collected unit also grants one experience point, so a large collection can level the player
// up.
void GameData::collectPower(int32_t index, int32_t count)
{
    addPower(index, count);
    BHShareData::shareInstance()->increaseInteger("CollectCount", count);
    addExp(count);
}

int32_t GameData::getEnergy(int32_t index)
{
    switch (index) {
    case 1: return getEnergy1();
    case 2: return getEnergy2();
    case 3: return getEnergy3();
    case 4: return getEnergy4();
    case 5: return getEnergy5();
    case crystalIndex: return getToken();
    case dustIndex: return getDust();
    case soulIndex: return getSoul();
    default: return 0;
    }
}

// Only the five element energies are compared; the cost's crystals and soul are left to callers
// such as callMonsterUseEnergy.
bool GameData::checkEnergy(const GameEnergy& energy)
{
    for (int32_t index = 1; index <= 5; ++index)
        if (getEnergy(index) < energy.getEnergy(index))
            return false;
    return true;
}

bool GameData::checkCallEnergy(int32_t monsterId, int32_t levelId)
{
    auto cost = GameInfo::shareInstance()->getMonsterUpEnergy(monsterId, levelId);
    // A monster and level with no cost row can never be called.
    return cost && checkEnergy(*cost);
}

// energyType chooses the currencies: 0 element energies, 1 crystals, 2 crystals and soul, 3
// element energies and soul; anything else is refused.
bool GameData::callMonsterUseEnergy(const GameEnergy& energy, int32_t energyType)
{
    if (energyType < 0 || energyType > 3)
        return false;
    const bool energies = energyType == 0 || energyType == 3;
    const bool crystals = energyType == 1 || energyType == 2;
    const bool soul = energyType == 2 || energyType == 3;
    // Every required currency is checked before anything is taken, so a refused call spends
    // nothing.
    if ((energies && !checkEnergy(energy)) || (crystals && !CrystalPayment::canPay(energy.token)) || (soul && getSoul() < energy.soul))
        return false;
    if (energies)
        for (int32_t index = 1; index <= 5; ++index)
            if (energy.getEnergy(index) >= 1)
                addPower(index, -energy.getEnergy(index));
    if (soul && energy.soul >= 1)
        setSoul(getSoul() - energy.soul);
    // Crystals are paid last, after canPay has accepted the amount.
    if (crystals)
        CrystalPayment::pay(energy.token);
    return true;
}

// Exp is stored as progress inside the current level; levels advance while the gathered amount
// covers each level's reqExp.
void GameData::addExp(int32_t count)
{
    auto info = GameInfo::shareInstance();
    // Without an experience table no level can be finished: the experience only gathers.
    if (info->exps.empty()) {
        setExp(clamped(int64_t(getExp()) + count));
        return;
    }
    // Levels without a row cost nothing; from level 100 on every level has a row whose requirement
    // grows, so the climb always ends.
    int64_t newLevel = getLevel();
    int64_t inLevel = getExp();
    int64_t rest = count;
    int64_t required = 0;
    // Example: level 5 with 30 exp gains 100, reqExp 80 then 200: 30 − 80 + 100 = 50 reaches level
    // 6, then 0 − 200 + 50 = −150 stops, and exp is set to 200 − 150 = 50.
    for (;;) {
        auto row = info->getGameExp(clamped(newLevel));
        required = row ? row->reqExp : 0;
        rest = inLevel - required + rest;
        if (rest < 0 || newLevel >= INT32_MAX)
            break;
        newLevel += 1;
        inLevel = 0;
    }
    setExp(clamped(required + rest));
    // Nothing beyond exp changes unless at least one level was gained.
    if (newLevel != level_) {
        updateLevel(clamped(newLevel));
        // A level-up refills the collect energy for free, ending its refill countdown.
        GameField::shareInstance()->chargeEnergyFull(0);
    }
}

// Slot stats are recomputed after the new level is set, and the notification is posted last so
// listeners see the refreshed slots.
void GameData::updateLevel(int32_t newLevel)
{
    setLevel(newLevel);
    genMaxEnergy();
    for (const auto& slot : slotLists) {
        slot->resetHpAndAttack();
        slot->resetHpLevelUp();
    }
    GameAnalytics::shareInstance()->setUserLevel();
    platform::NotificationCenter::defaultCenter().post("NotifyUserLevelChanged", shared_from_this());
}

int32_t GameData::getExpPercent()
{
    // 0 when the level has no experience row.
    auto row = GameInfo::shareInstance()->getGameExp(getLevel());
    return row ? row->getPercent(getExp()) : 0;
}

// Level times the configured per-level HP reward, saturated to int32.
int32_t GameData::getLvReward() const { return clamped(int64_t(level_) * GameInfo::configInstance()->userLevelHpReward); }

int32_t GameData::getSelectSlotCount() const
{
    return int32_t(std::count_if(slotLists.begin(), slotLists.end(), [](const auto& slot) { return slot->isSelected; }));
}

std::shared_ptr<SlotInfo> GameData::getSlotMonster(int32_t monsterId) const
{
    for (const auto& slot : slotLists)
        if (slot->monsterId == monsterId)
            return slot;
    return nullptr;
}

std::optional<Json> GameData::getMonsterDataDic(int32_t monsterId) const
{
    auto slot = getSlotMonster(monsterId);
    if (!slot)
        return std::nullopt;
    return slot->getMonsterDataDic();
}

// Empty slots (monsterId -1) are skipped and only a positive monster index counts; ties keep the
// earliest slot, and null means no slot qualified.
std::shared_ptr<SlotInfo> GameData::getTopSlot() const
{
    std::shared_ptr<SlotInfo> top;
    int32_t best = 0;
    for (const auto& slot : slotLists) {
        if (slot->monsterId == -1)
            continue;
        int32_t index = slot->getMonsterIndex();
        if (index > best) {
            best = index;
            top = slot;
        }
    }
    return top;
}

// The first slot row, in table order, whose maxSlot exceeds the slots already held; null means no
// row allows another slot.
std::shared_ptr<GameSlot> GameData::getUserGameSlot() const
{
    for (const auto& row : GameInfo::shareInstance()->slots)
        if (row && row->maxSlot > int32_t(slotLists.size()))
            return row;
    return nullptr;
}

// The slot is added only after the payment succeeds; it starts empty (monsterId -1) with the next
// index, so indexes follow insertion order.
bool GameData::unlockGameSlot(int32_t token)
{
    if (!CrystalPayment::pay(token))
        return false;
    auto slot = SlotInfo::create();
    slot->monsterId = -1;
    slot->slotIndex = int32_t(slotLists.size());
    slotLists.push_back(slot);
    GameAnalytics::shareInstance()->unlockSlot(token);
    BHShareData::shareInstance()->increaseInteger("UnlockSlotCount");
    platform::NotificationCenter::defaultCenter().post("NotifyUnlockSlotChanaged", shared_from_this());
    return true;
}

// Both paths return true. A collected monster only gets gotCard on its first box's card; otherwise
// the change is announced, a rarity counter rises and every box's card for it becomes collected
// and new.
bool GameData::addMonsterCard(int32_t monsterId)
{
    if (checkMonsterCard(monsterId)) {
        getMonsterCard(monsterId)->gotCard();
        return true;
    }
    onMonsterChanged(monsterId, 1);
    static const char* rarityCounters[] = {"WhiteCardCount", "GreenCardCount", "BlueCardCount", "PurpleCardCount",
                                           "OrangeCardCount"};
    // Rarity 1 maps to the first counter name and 5 to the last; other rarities raise no counter.
    if (auto monster = GameInfo::shareInstance()->getGameMonster(monsterId); monster && monster->rarity >= 1 &&
                                                                              monster->rarity <= 5)
        BHShareData::shareInstance()->increaseInteger(rarityCounters[monster->rarity - 1]);
    for (const auto& box : boxs) {
        auto card = box->getMonsterCard(monsterId);
        if (!card)
            continue;
        card->MonsterCardState = MonsterCard::stateCollected;
        card->isNew = true;
        // Posted once for each box holding the monster.
        platform::NotificationCenter::defaultCenter().post(
            "NotifyAddMonsterCardChanaged", shared_from_this(),
            Json{{"propertyName", "addMonsterCard"}, {"propertyValue", monsterId}});
    }
    return true;
}

void GameData::onMonsterChanged(int32_t monsterId, int32_t type)
{
    // Types 2, 3 and 4 name call, update and rebirth; every other type, such as 1 from
    // addMonsterCard, is reported as an add.
    const char* name = type == 2 ? "callMonsterId" : type == 3 ? "updateMonsterId" : type == 4 ? "rebornMonsterId"
                                                                                             : "addMonsterId";
    Json userInfo{{"propertyName", name}, {"propertyValue", monsterId}};
    // Monster data is attached only when a slot holds the monster.
    if (auto monsterData = getMonsterDataDic(monsterId))
        userInfo["monsterData"] = *monsterData;
    platform::NotificationCenter::defaultCenter().post("NotifyMonsterDataChanaged", shared_from_this(), userInfo);
}

std::shared_ptr<MonsterCard> GameData::getMonsterCard(int32_t monsterId) const
{
    // Boxes are searched in order and the first match wins, so a monster in several boxes resolves
    // to the first box's card.
    for (const auto& box : boxs)
        if (auto card = box->getMonsterCard(monsterId))
            return card;
    return nullptr;
}

bool GameData::checkMonsterCard(int32_t monsterId) const
{
    auto card = getMonsterCard(monsterId);
    // Only the collected state counts; a card that is merely met is not held.
    return card && card->MonsterCardState == MonsterCard::stateCollected;
}

std::shared_ptr<MonsterBox> GameData::getMonsterBox(int32_t boxTowerId) const
{
    for (const auto& box : boxs)
        if (box->towerId == boxTowerId)
            return box;
    return nullptr;
}

void GameData::addExistString(const std::string& text)
{
    // Empty text is never stored and each text is stored once; both checks are a linear scan.
    if (!text.empty() && !checkExistString(text))
        existArray.push_back(text);
}

bool GameData::checkExistString(const std::string& text) const
{
    return !text.empty() && std::find(existArray.begin(), existArray.end(), text) != existArray.end();
}

std::shared_ptr<GameMonster> GameData::getUserMonster(int32_t monsterId, int32_t) const
{
    // The second argument is ignored; the static monster row is returned.
    return GameInfo::shareInstance()->getGameMonster(monsterId);
}

std::vector<std::shared_ptr<MonsterCard>> GameData::getMonsterCards() const
{
    std::vector<std::shared_ptr<MonsterCard>> cards;
    for (const auto& box : boxs)
        cards.insert(cards.end(), box->monsters.begin(), box->monsters.end());
    return cards;
}

std::shared_ptr<GameFloor> GameData::getAppearFloor(int32_t monsterId) const
{
    auto towers = GameInfo::shareInstance()->getTowerList();
    if (!towers)
        return nullptr;
    // Only towers with towerType 0 or below are searched; the first floor where the monster is new
    // wins.
    for (const auto& tower : towers->towers) {
        if (tower->towerType > 0)
            continue;
        for (const auto& floor : tower->floors)
            if (floor->isNew && floor->monsterId == monsterId)
                return floor;
    }
    return nullptr;
}
