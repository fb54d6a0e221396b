// The battle and spending reports of the analytics wrapper: levels are named by tower ("T3") and
// by floor ("3_12": the floor's tower and its index in the tower).
#include "net/GameAnalytics.h"

#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "net/BHPlayerLink.h"
#include "platform/foundation/Format.h"
#include "platform/services/AnalyticsService.h"

namespace {

// Tower identifier and floor index of a floor; zeros for a floor the static data does not know.
std::pair<int32_t, int32_t> floorPlace(int32_t floorId)
{
    // The static data may not know the floor; both numbers are then zero, so the names below
    // become "0_0".
    auto floor = GameInfo::shareInstance()->getGameFloor(floorId);
    if (!floor) return {0, 0};
    return {floor->towerId, floor->floorIndex};
}

std::string levelName(int32_t floorId)
{
    auto [towerId, floorIndex] = floorPlace(floorId);
    // Example: a floor at index 12 of tower 3 gives "3_12"; this names levels for level().
    return platform::format("%d_%d", {towerId, floorIndex});
}

std::string floorName(int32_t floorId)
{
    auto [towerId, floorIndex] = floorPlace(floorId);
    // The same two numbers in the game's own words, used as event labels and the "floorName"
    // attribute.
    return platform::format("%d楼%d层", {towerId, floorIndex});
}

}  // namespace

void GameAnalytics::startBattleGameFloor(int32_t floorId) { level("levelStart", levelName(floorId)); }

void GameAnalytics::battleGameFloor(int32_t floorId, bool isWin)
{
    level(isWin ? "levelFinish" : "levelFail", levelName(floorId));
}

void GameAnalytics::battleFloor(int32_t floorId, bool isWin, int32_t usePotion, int32_t deadCount, int32_t round)
{
    // The level is reported as finished or failed first; the detailed event follows.
    battleGameFloor(floorId, isWin);
    Json attributes = {{"floorName", floorName(floorId)},
                       {"result", isWin ? "胜利" : "失败"},
                       {"usePotion", std::to_string(usePotion)},
                       {"deadCount", std::to_string(deadCount)},
                       {"round", std::to_string(round)},
                       {"isLastFloor", floorId == BHPlayerLink::shared().floorId() ? "1" : "0"}};
    // Recorded directly instead of through event(), because several attributes go with it rather
    // than one label.
    platform::AnalyticsService::shared().record(
        {{"kind", "event"}, {"name", "battleFloor"}, {"attributes", std::move(attributes)}});
}

void GameAnalytics::battleLottery(int32_t floorId) { event("battleLottery", floorName(floorId)); }

void GameAnalytics::exitBattle(int32_t floorId, int32_t token)
{
    event("battleExit", floorName(floorId));
    // Leaving a battle also counts as a failed level.
    level("levelFail", levelName(floorId));
    // Spending is recorded only for a positive token, as crystals at unit price 1: a token of 3
    // gives use("crystal", 3, 1).
    if (token >= 1) use("crystal", token, 1);
}

void GameAnalytics::unlockSlot(int32_t token)
{
    // The label is the slot count the player link reports when this runs.
    event("unlockSlot", std::to_string(BHPlayerLink::shared().slotCount()));
    if (token >= 1) use("crystal", token, 1);
}

std::string GameAnalytics::monsterLabel(int32_t monsterId)
{
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    // An unknown monster has an empty name, so monster 12 is labelled "12_".
    std::string name = monster ? monster->getMonsterName() : std::string();
    return platform::format("%d_%@", {monsterId, name});
}

void GameAnalytics::jumpMonsterUpdate(int32_t monsterId, int32_t token)
{
    event("jumpMonsterUpdate", monsterLabel(monsterId));
    if (token >= 1) use("crystal", token, 1);
}
