/*
 * Converts the player's state to and from a JSON snapshot for the cloud backup. getStoreDataString
 * copies the counters through a table of member pointers and adds records for rune stacks, slots
 * and met or collected cards. restoreData checks a snapshot text, writes the counters back, then
 * clears runes, slots and card states and rebuilds them from the records. Records of downloadable
 * dungeon monsters are set aside instead of applied, and loadDungeonItems fetches those monsters
 * through a pluggable loader. The loader and the endless-box adder are hooks set from outside.
 */
#include "model/cloud/StoreData.h"

#include "Utitily/VorlithPropertyTable.h"

#include <algorithm>

#include "model/GameSaveWriter.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/RuneItem.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "platform/foundation/Hook.h"
#include "platform/foundation/Log.h"

// Each field is listed under a key of the same name; "items" holds the record list.
VORLITH_PROPERTIES(StoreData)
{
    table.add("token", &StoreData::token);
    table.add("endlessKey", &StoreData::endlessKey);
    table.add("chip", &StoreData::chip);
    table.add("potion", &StoreData::potion);
    table.add("potion1", &StoreData::potion1);
    table.add("potion2", &StoreData::potion2);
    table.add("potion3", &StoreData::potion3);
    table.add("soul", &StoreData::soul);
    table.add("level", &StoreData::level);
    table.add("exp", &StoreData::exp);
    table.add("energyCount", &StoreData::energyCount);
    table.add("energyMax", &StoreData::energyMax);
    table.add("towerId", &StoreData::towerId);
    table.add("floorId", &StoreData::floorId);
    table.add("energy1", &StoreData::energy1);
    table.add("energy2", &StoreData::energy2);
    table.add("energy3", &StoreData::energy3);
    table.add("energy4", &StoreData::energy4);
    table.add("energy5", &StoreData::energy5);
    table.add("dust", &StoreData::dust);
    table.add("items", &StoreData::items);
}

namespace {

// Binds a snapshot field to the GameData getter and setter of the same counter, so saving, range
// checking and restoring walk one table.
struct Counter {
    int32_t StoreData::*field;
    int32_t (GameData::*get)();
    void (GameData::*set)(int32_t);
};

// The counters a snapshot carries, in the order a restore writes them.
const Counter counters[] = {
    {&StoreData::token, &GameData::getToken, &GameData::setToken},
    {&StoreData::chip, &GameData::getChip, &GameData::setChip},
    {&StoreData::potion, &GameData::getPotion, &GameData::setPotion},
    {&StoreData::potion1, &GameData::getPotion1, &GameData::setPotion1},
    {&StoreData::potion2, &GameData::getPotion2, &GameData::setPotion2},
    {&StoreData::potion3, &GameData::getPotion3, &GameData::setPotion3},
    {&StoreData::soul, &GameData::getSoul, &GameData::setSoul},
    {&StoreData::floorId, &GameData::getFloorId, &GameData::setFloorId},
    {&StoreData::towerId, &GameData::getTowerId, &GameData::setTowerId},
    {&StoreData::energy1, &GameData::getEnergy1, &GameData::setEnergy1},
    {&StoreData::energy2, &GameData::getEnergy2, &GameData::setEnergy2},
    {&StoreData::energy3, &GameData::getEnergy3, &GameData::setEnergy3},
    {&StoreData::energy4, &GameData::getEnergy4, &GameData::setEnergy4},
    {&StoreData::energy5, &GameData::getEnergy5, &GameData::setEnergy5},
    {&StoreData::dust, &GameData::getDust, &GameData::setDust},
    {&StoreData::energyCount, &GameData::getEnergyCount, &GameData::setEnergyCount},
    {&StoreData::energyMax, &GameData::getEnergyMax, &GameData::setEnergyMax},
    {&StoreData::level, &GameData::getLevel, &GameData::setLevel},
    {&StoreData::exp, &GameData::getExp, &GameData::setExp},
};

// Without a loader no monster arrives.
platform::Hook<void(const std::vector<int32_t>&, std::function<void(std::vector<int32_t>)>)>& monsterListLoader()
{
    // The default loader reports no monster as loaded, so a dungeon load without a plugged-in
    // loader ends with NO.
    static platform::Hook<void(const std::vector<int32_t>&, std::function<void(std::vector<int32_t>)>)> loader{
        "StoreData.monsterListLoader", [](const std::vector<int32_t>&, auto done) { done({}); }};
    return loader;
}

platform::Hook<void(int32_t)>& storeEndlessBoxAdder()
{
    static platform::Hook<void(int32_t)> adder{"StoreData.endlessBoxAdder"};
    return adder;
}

std::shared_ptr<StoreItem> item(int32_t kind)
{
    // A fresh record of the given kind; the caller fills the fields that kind uses.
    auto record = StoreItem::create();
    record->it = kind;
    return record;
}

// A slot that was busy or reviving is restored idle; a dead one stays dead.
int32_t restoredSlotState(int32_t state)
{
    return state == SlotInfo::stateBusy || state == SlotInfo::stateReviving ? SlotInfo::stateReady : state;
}

// Monster ids from 2000 up to, but not including, 5000 are passed to the endless-box adder on
// restore.
constexpr int32_t endlessMonsterFirst = 2000;
constexpr int32_t endlessMonsterEnd = 5000;

}  // namespace

void StoreData::setMonsterListLoader(MonsterListLoader loader) { monsterListLoader() = std::move(loader); }

void StoreData::setEndlessBoxAdder(EndlessBoxAdder adder) { storeEndlessBoxAdder() = std::move(adder); }

std::string StoreData::getStoreDataString()
{
    auto data = GameData::shareInstance();
    auto snapshot = StoreData::create();
    // Each counter is read through its getter into the snapshot field.
    for (const auto& counter : counters)
        (*snapshot).*counter.field = ((*data).*counter.get)();
    // Rune record: r1 is the rune id, r2 its type, ms its count.
    for (const auto& stack : data->runeArray) {
        auto record = item(StoreItem::kindRune);
        record->r1 = stack->runeId;
        record->r2 = stack->runeType;
        record->ms = stack->runeCount;
        snapshot->items.push_back(record);
    }
    for (const auto& slot : data->slotLists) {
        auto record = item(StoreItem::kindSlot);
        // An empty slot (monsterId -1) is written with its id only, so a restore keeps its
        // position.
        record->mi = slot->monsterId;
        if (slot->monsterId != -1) {
            record->ml = slot->monsterLevel;
            record->ms = slot->star;
            record->mg = slot->getGrade();
            // Busy and reviving slots are saved as ready, so the snapshot never holds those
            // states.
            record->mt = restoredSlotState(slot->monsterState);
            record->r1 = slot->getRuneByType(1);
            record->r2 = slot->getRuneByType(2);
        }
        snapshot->items.push_back(record);
    }
    for (const auto& box : data->boxs)
        for (const auto& card : box->monsters) {
            // Only collected or met cards are written; a restore leaves every other card listed.
            if (card->MonsterCardState != MonsterCard::stateCollected && card->MonsterCardState != MonsterCard::stateMet)
                continue;
            auto record = item(StoreItem::kindCard);
            record->mi = card->monsterId;
            record->ml = card->monsterLevel;
            record->ms = card->star;
            record->mt = card->MonsterCardState;
            snapshot->items.push_back(record);
        }
    Json dictionary = snapshot->toDictionary();
    // A snapshot without records still gets an empty "items" array.
    if (!dictionary.contains("items"))
        dictionary["items"] = Json::array();
    // An empty string when the text cannot be written.
    return GameSaveWriter::jsonText(dictionary).value_or("");
}

bool StoreData::countersInRange() const
{
    // Level must be at least 1 and every counter, level included, 0 or more; a failing snapshot is
    // refused whole.
    if (level < 1)
        return false;
    return std::all_of(std::begin(counters), std::end(counters),
                       [this](const Counter& counter) { return this->*counter.field >= 0; });
}

std::shared_ptr<StoreData> StoreData::snapshotFromText(const std::string& text)
{
    auto snapshot = genLocalObjectFromString<StoreData>(text);
    // Null when the text does not parse or fails the range test.
    if (!snapshot || !snapshot->countersInRange())
        return nullptr;
    return snapshot;
}

std::vector<std::shared_ptr<StoreItem>> StoreData::dungeonItems(const StoreData& snapshot)
{
    std::vector<std::shared_ptr<StoreItem>> pending;
    // Only records naming a known monster that is a dungeon item; these are what loadDungeonItems
    // must fetch first.
    for (const auto& record : snapshot.items)
        if (record->isAcceptable() && record->isDungeonItem())
            pending.push_back(record);
    return pending;
}

std::vector<std::shared_ptr<StoreItem>> StoreData::restoreData(const std::string& text)
{
    std::vector<std::shared_ptr<StoreItem>> dungeonArray;
    auto snapshot = snapshotFromText(text);
    if (!snapshot) {
        platform::Log::warn("StoreData: the snapshot is not one this game can apply; nothing restored");
        return dungeonArray;
    }
    auto data = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    // No level-up reward or popup for the level a restore sets.
    extend->isUpgradeShow = true;
    data->isNewer = 0;
    for (const auto& counter : counters)
        ((*data).*counter.set)((*snapshot).*counter.field);
    // Cleared again right after the counters, so later level-ups behave as usual.
    extend->isUpgradeShow = false;

    // Runes and slots are rebuilt only from the records, and every card is reset to listed with no
    // star, so a card absent from the snapshot loses its progress.
    data->runeArray.clear();
    data->slotLists.clear();
    for (const auto& box : data->boxs)
        for (const auto& card : box->monsters) {
            card->MonsterCardState = MonsterCard::stateListed;
            card->isNew = false;
            card->star = 0;
        }
    for (const auto& record : snapshot->items) {
        // A slot stays a slot; only its unknown monster is left out.
        if (record->it != StoreItem::kindSlot && !record->isAcceptable()) {
            platform::Log::warn("StoreData: a record naming an unknown monster or rune is left out");
            continue;
        }
        resetStoreItem(record, dungeonArray);
    }
    // The list holds the dungeon card and slot records, which this pass leaves unapplied.
    return dungeonArray;
}

void StoreData::resetStoreItem(const std::shared_ptr<StoreItem>& record,
                               std::vector<std::shared_ptr<StoreItem>>& dungeonArray)
{
    auto data = GameData::shareInstance();
    switch (record->it) {
        case StoreItem::kindRune: {
            auto stack = RuneItem::create();
            stack->runeId = record->r1;
            stack->runeType = record->r2;
            stack->runeCount = record->ms;
            data->runeArray.push_back(stack);
            break;
        }
        case StoreItem::kindCard:
            // A dungeon card is set aside in dungeonArray instead of applied.
            if (record->isDungeonItem()) {
                dungeonArray.push_back(record);
                break;
            }
            if (record->mi >= endlessMonsterFirst && record->mi < endlessMonsterEnd)
                storeEndlessBoxAdder()(record->mi);
            // Every card with the record's id, in any box, takes its level, star and state.
            for (const auto& box : data->boxs)
                for (const auto& card : box->monsters)
                    if (card->monsterId == record->mi) {
                        card->monsterLevel = record->ml;
                        card->star = record->ms;
                        card->MonsterCardState = record->mt;
                    }
            break;
        case StoreItem::kindSlot: {
            auto slot = SlotInfo::create();
            // The index is the slot's position in the rebuilt list, so slots keep their snapshot
            // order; the slot is added even when it stays empty.
            slot->slotIndex = int32_t(data->slotLists.size());
            data->slotLists.push_back(slot);
            // An empty or unknown monster leaves the slot empty; a dungeon monster also leaves it
            // empty and goes to dungeonArray.
            if (record->mi == -1 || !record->isAcceptable())
                break;
            if (record->isDungeonItem()) {
                dungeonArray.push_back(record);
                break;
            }
            slot->monsterId = record->mi;
            slot->monsterLevel = record->ml;
            slot->star = record->ms;
            slot->setGrade(record->mg);
            slot->monsterState = restoredSlotState(record->mt);
            // A rune id of 0 means no rune in that position.
            for (int32_t rune : {record->r1, record->r2})
                if (rune != 0)
                    slot->addRuneToMonsterInDungeon(rune);
            // HP is set after the stats are reset from the restored level, star, grade and runes:
            // a dead monster starts at 0 HP, any other at full.
            slot->resetHpAndAttack();
            slot->setCurrentHp(slot->monsterState == SlotInfo::stateDead ? 0 : slot->getHp());
            break;
        }
        // Records of other kinds are ignored.
        default: break;
    }
}

void StoreData::loadDungeonItems(const std::vector<std::shared_ptr<StoreItem>>& items,
                                 const std::function<void(bool)>& hander)
{
    // Ids are de-duplicated so each monster is requested once.
    std::vector<int32_t> monsterIds;
    for (const auto& record : items)
        if (std::find(monsterIds.begin(), monsterIds.end(), record->mi) == monsterIds.end())
            monsterIds.push_back(record->mi);
    // With nothing to load the handler gets YES at once, without the loader.
    if (monsterIds.empty())
        return hander(true);
    monsterListLoader()(monsterIds, [monsterIds, hander](std::vector<int32_t> loaded) {
        // YES only when every requested id is in the loaded list. Example: asked for 7 and 9,
        // loaded [7], gives NO.
        bool all = std::all_of(monsterIds.begin(), monsterIds.end(), [&](int32_t id) {
            return std::find(loaded.begin(), loaded.end(), id) != loaded.end();
        });
        hander(all);
    });
}
