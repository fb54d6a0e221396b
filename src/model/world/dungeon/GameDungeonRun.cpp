/*
 * Runs the player's side of a dungeon: friends' monsters and the dungeon's own offers become the
 * VsItems to choose from, a run starts once its whole price is covered, and won floors advance
 * floorId until a boss floor finishes the run. Payments go through CrystalPayment and floor
 * lookups through GameInfo. Lenders are told through BHAccountClient when their monsters are
 * borrowed and thanked when the run ends.
 */
#include "model/world/dungeon/GameDungeon.h"

#include "model/monster/SlotInfo.h"
#include "model/player/CrystalPayment.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameFloor.h"
#include "net/BHAccountClient.h"
#include "net/GameAnalytics.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHUser.h"

namespace {
// Passed both to the floors' boss checks and to GameData::towerType.
constexpr int32_t dungeonTowerType = 1;
}  // namespace

void GameDungeon::queryVsMonsters(VsMonstersBlock block)
{
    const auto self = std::static_pointer_cast<GameDungeon>(shared_from_this());
    BHAccountClient::shareInstance()->queryFriendsMonsters(
        [self, block](std::optional<std::vector<std::shared_ptr<BHMonster>>> monsters) {
            // Without the friends' monsters the dungeon's own offers are still there to choose from.
            const auto items = self->combineVsMonster(monsters.value_or(std::vector<std::shared_ptr<BHMonster>>{}));
            if (block)
                block(items, monsters.has_value());
        });
}

std::vector<std::shared_ptr<VsItem>> GameDungeon::combineVsMonster(
    const std::vector<std::shared_ptr<BHMonster>>& monsters) const
{
    std::vector<std::shared_ptr<VsItem>> items;
    const auto info = GameInfo::shareInstance();
    for (const auto& monster : monsters) {
        // Friends' monsters that GameInfo does not know are skipped. Source 1 marks the item as a
        // friend's, and an owner is optional.
        if (!monster || !info->getGameMonster(monster->monsterId))
            continue;
        auto item = VsItem::create();
        item->monsterId = monster->monsterId;
        item->monsterLevel = monster->monsterLevel;
        item->star = monster->monsterStar;
        item->rune1 = monster->rune1;
        item->rune2 = monster->rune2;
        item->grade = monster->masterLevel;
        item->source = 1;
        if (monster->owner) {
            item->userName = monster->owner->nickName;
            item->fromUserId = monster->owner->userId;
        }
        items.push_back(item);
    }
    if (dungeonTower)
        items.insert(items.end(), dungeonTower->vsmonsters.begin(), dungeonTower->vsmonsters.end());
    return items;
}

GameDungeon::EnterResult GameDungeon::startRun(const std::shared_ptr<DungeonItem>& item, int64_t time, int32_t fee,
                                               const std::vector<std::shared_ptr<VsItem>>& items, int32_t borrow)
{
    // The whole price is checked before anything changes, so both payments below go through.
    if (!CrystalPayment::canPay({fee, borrow}))
        return EnterResult::shortOfCrystals;
    // The dungeon is entered before either payment, and the result is entered whatever the two
    // payments return.
    enterDungeon(item, time);
    payEnterDungeon(fee);
    enterBattle(items, borrow);
    return EnterResult::entered;
}

bool GameDungeon::payEnterDungeon(int32_t token) { return CrystalPayment::pay(token); }

bool GameDungeon::isSelBattleMonster() const { return !vsMonster.empty(); }

bool GameDungeon::enterBattle(const std::vector<std::shared_ptr<VsItem>>& items, int32_t reqToken)
{
    // Paid first: a run the player cannot afford records no monsters and tells no lender.
    if (!CrystalPayment::pay(reqToken))
        return false;
    vsMonster = items;
    postDungeonUseFriend(items);
    const auto analytics = GameAnalytics::shareInstance();
    // The purchase is logged only for a positive price; the start of the dungeon is always logged.
    if (reqToken >= 1)
        analytics->buyItem("enterDungeon", 1, reqToken);
    analytics->startDungeon();
    return true;
}

std::vector<std::shared_ptr<SlotInfo>> GameDungeon::getSelectSlot()
{
    std::vector<std::shared_ptr<SlotInfo>> slots;
    // Slots come out ordered by position 0 to 2. Items at other positions are left out, and
    // several items at one position are all added.
    for (int32_t position = 0; position < 3; ++position)
        for (const auto& item : vsMonster)
            if (item && item->isSelected && item->vsIndex == position) {
                auto slot = item->loadSlotInfo();
                slot->vsIndex = position;
                slots.push_back(slot);
            }
    return slots;
}

bool GameDungeon::doBattleWin(int32_t playedFloorId)
{
    bool hasNext = false;
    if (const auto tower = getGameTower()) {
        const auto& floors = tower->floors;
        for (size_t i = 0; i < floors.size(); ++i) {
            if (!floors[i] || floors[i]->floorId != playedFloorId)
                continue;
            // Advances only from the current floor to an existing next one. Example: with floors
            // [101,102,103] and floorId 101, winning 101 sets 102 and returns true. Replaying 101
            // while floorId is 102, or winning 103, returns false.
            if (playedFloorId == floorId && i + 1 < floors.size() && floors[i + 1]) {
                floorId = floors[i + 1]->floorId;
                hasNext = true;
            }
            break;
        }
    }
    const auto played = GameInfo::shareInstance()->getGameFloor(playedFloorId);
    // A boss floor finishes the run, counts "DungeonExplorer" and thanks the lenders.
    if (played && played->isBoss(dungeonTowerType)) {
        finishDungeon();
        BHShareData::shareInstance()->increaseInteger("DungeonExplorer");
        postEndDungeonFriend(vsMonster);
    }
    // After each win the chosen monsters' slots are reset and keep their positions.
    for (const auto& item : vsMonster)
        if (item && item->isChosen()) {
            item->resetDungeonSlot();
            if (item->slotInfo)
                item->slotInfo->vsIndex = item->vsIndex;
        }
    return hasNext;
}

bool GameDungeon::battleEndFloor(bool isWin, int32_t playedFloorId)
{
    if (isWin) {
        const auto played = GameInfo::shareInstance()->getGameFloor(playedFloorId);
        // A win ends the run only on a boss floor, while a loss always ends it; the result tells
        // whether it ended.
        if (!played || !played->isBoss(dungeonTowerType))
            return false;
    }
    dungeonState = stateFinished;
    return true;
}

void GameDungeon::battleNextFloor(int32_t playedFloorId)
{
    // The next floor is looked up by id plus one, not by the tower's floor order. If there is no
    // such floor, nothing changes.
    const auto next = GameInfo::shareInstance()->getGameFloor(playedFloorId + 1);
    if (!next)
        return;
    resetAllSelSlots();
    const auto data = GameData::shareInstance();
    data->towerType = dungeonTowerType;
    data->selectFloorId = next->floorId;
    data->selectTowerId = next->towerId;
    next->genHpAndAttack();
    next->initSkillArray(true);
}

bool GameDungeon::doRebootBattle(int32_t cost)
{
    // A run that can no longer be revived has the price -1, which is refused like a price not covered.
    if (!CrystalPayment::pay(cost))
        return false;
    // Each paid revive raises the next price in getRebootToken.
    ++failCount;
    resetAllSelSlots();
    return true;
}

void GameDungeon::resetAllSelSlots()
{
    for (const auto& item : vsMonster) {
        if (!item || !item->isChosen())
            continue;
        // The slot is taken before the reset, then marked selected at the item's position, with
        // its skills rebuilt using its double flag.
        const auto slot = item->loadSlotInfo();
        item->resetDungeonSlot();
        slot->isSelected = true;
        slot->vsIndex = item->vsIndex;
        slot->initSkillArray(false, slot->isCanDungeonDouble);
    }
}

int32_t GameDungeon::getRebootToken() const
{
    // Example: revives cost 5, 10 and 30 crystals, and after three of them the price is -1.
    switch (failCount) {
    case 0:
        return 5;
    case 1:
        return 10;
    case 2:
        return 30;
    default:
        return -1;
    }
}

void GameDungeon::exitDungeon() { dungeonState = stateLeft; }

void GameDungeon::finishDungeon()
{
    // battleCount counts the finished runs.
    dungeonState = stateFinished;
    ++battleCount;
}

std::vector<int32_t> GameDungeon::lenderIds(const std::vector<std::shared_ptr<VsItem>>& items)
{
    std::vector<int32_t> ids;
    for (const auto& item : items)
        if (item && item->isChosen() && item->fromUserId >= 1 && ids.size() < 3)
            ids.push_back(item->fromUserId);
    if (!ids.empty())
        ids.resize(3, 0);
    return ids;
}

void GameDungeon::postDungeonUseFriend(const std::vector<std::shared_ptr<VsItem>>& items)
{
    const auto client = BHAccountClient::shareInstance();
    const auto ids = lenderIds(items);
    // Sent only when the client has a current user.
    if (client->me() && !ids.empty())
        client->borrowMonster(ids[0], ids[1], ids[2]);
}

void GameDungeon::postEndDungeonFriend(const std::vector<std::shared_ptr<VsItem>>& items)
{
    const auto client = BHAccountClient::shareInstance();
    const auto ids = lenderIds(items);
    if (client->me() && !ids.empty())
        client->thanksFriends(ids[0], ids[1], ids[2]);
}
