// Slot HP regeneration: while the game runs a game timer adds a share of each slot monster's HP
// every interval; time spent in the background becomes HP on return; HP regained during a battle
// is set aside until it ends. Local notifications tell the player when the slots are full and
// when a slot monster's job ends while the game is away.
#include "model/player/GameDataExtend.h"

#include "BaseFunction/LocalNotifications.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/GameTimer.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <climits>

namespace {
// Key of the game timer and of the local notification for full slot HP.
const std::string fullBloodKey = "MonsterFullBloodNotification";
// Prefix of each slot monster's job notification key; the monster id is appended.
const std::string callNotificationKey = "MonsterCallNotification";

bool isLiving(const SlotInfo& slot) { return !slot.checkEmptyOrDead(); }

// Length of one regeneration tick in the game timer's units, taken from the config's perTimeBlood.
int32_t regenerationInterval() { return int32_t(GameInfo::configInstance()->perTimeBlood); }
}  // namespace

// A slot counts as fighting only while a battle runs and the slot is selected with a team position
// of 0 or more.
bool GameDataExtend::inRunningBattle(bool battle, const SlotInfo& slot)
{
    return battle && slot.isSelected && slot.vsIndex >= 0;
}

// Replaces any running timer with a fresh one and stamps monsterBloodTime so that time away is
// counted from now. With full slots and no battle, no timer runs; during a battle it runs
// regardless, so regained HP can be banked.
void GameDataExtend::celMonsterReturnBlood()
{
    auto timer = GameTimer::shareInstance();
    timer->removeTimer(fullBloodKey);
    if (checkFullBlood() && !isInBattle)
        return;
    GameData::shareInstance()->monsterBloodTime = GameTimer::getCurrentTime();
    int64_t ticks = getMonsterMaxReturnTime(true);
    int32_t interval = regenerationInterval();
    // The timer lasts long enough to refill the emptiest slot from zero; for example an interval
    // of 60 over 21 ticks gives 1260, clamped into int32 range.
    int32_t length = int32_t(std::clamp<int64_t>(int64_t(interval) * ticks, 0, INT32_MAX));
    std::weak_ptr<GameDataExtend> weak = std::static_pointer_cast<GameDataExtend>(shared_from_this());
    timer->registerTimer(fullBloodKey, length, interval, [weak](const std::shared_ptr<TimerData>&, int64_t, bool) {
        if (auto extend = weak.lock())
            extend->onReturnBloodTimer();
    });
}

// One tick: fighting slots add the config's share to battleAddHp, saturating at INT32_MAX, for
// later. Other living slots heal only while below maximum HP.
void GameDataExtend::onReturnBloodTimer()
{
    auto config = GameInfo::configInstance();
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        if (!isLiving(*slot))
            continue;
        int32_t add = config->getReturnBloodHp(slot->getHp());
        if (inRunningBattle(isInBattle, *slot))
            slot->battleAddHp = int32_t(std::min<int64_t>(int64_t(slot->battleAddHp) + add, INT32_MAX));
        else if (slot->getBattleCurrentHp() < slot->getHp())
            slot->addHp(add);
    }
}

void GameDataExtend::stopBloodTimer()
{
    // For each slot in a team position, the current HP is kept in battleTempHp, the bank is
    // cleared, and battle attack and HP are reset to the base values before the timer restarts.
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        if (!slot->isSelected || slot->vsIndex < 0)
            continue;
        slot->battleTempHp = slot->getBattleCurrentHp();
        slot->battleAddHp = 0;
        slot->setBattleAttack(slot->getAttack());
        slot->setBattleHp(slot->getHp());
    }
    celMonsterReturnBlood();
}

void GameDataExtend::doBattleEndCelBlood()
{
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        if (!isLiving(*slot) || slot->battleAddHp == 0)
            continue;
        // Pays the banked HP out, capped at maximum; for example current 300 plus bank 250 with
        // maximum 500 gives 500.
        int64_t hp = int64_t(slot->getBattleCurrentHp()) + slot->battleAddHp;
        slot->setCurrentHp(int32_t(std::min<int64_t>(hp, slot->getHp())));
        slot->battleTempHp = 0;
        slot->battleAddHp = 0;
    }
    celMonsterReturnBlood();
}

void GameDataExtend::resetSlotList()
{
    auto gameData = GameData::shareInstance();
    auto config = GameInfo::configInstance();
    int64_t now = GameTimer::getCurrentTime();
    float interval = float(regenerationInterval());
    // Time away counts up to a full refill at most; a clock set back counts nothing.
    int64_t fullMs = int64_t(interval / config->perTimeBloodRate) + 1;
    for (const auto& slot : gameData->slotLists) {
        if (!isLiving(*slot) || inRunningBattle(isInBattle, *slot))
            continue;
        int64_t elapsed = std::clamp<int64_t>(now - gameData->monsterBloodTime, 0, fullMs);
        // A monsterBloodTime of 0 counts nothing. The share is the rate times the elapsed
        // intervals; for example 120000 away at interval 60000 and rate 0.05 heals 0.1 of maximum
        // HP.
        if (slot->getBattleCurrentHp() < slot->getHp() && gameData->monsterBloodTime >= 1 && elapsed >= 1) {
            float share = config->perTimeBloodRate * (float(elapsed) / interval);
            int32_t add = int32_t(std::min(share * float(slot->getHp()), float(INT32_MAX)));
            slot->addHp(add);
            // A slot that was mid-battle when the game left has its saved and banked battle HP
            // dropped once time away has healed it.
            if (slot->battleTempHp >= 1) {
                slot->battleTempHp = 0;
                slot->battleAddHp = 0;
            }
        }
        // Slots on a job have their clock moved to now; a job whose time is up is finished, and
        // the slot change is posted.
        if (slot->monsterState != SlotInfo::stateReady) {
            slot->setCurrentTime(now);
            if (slot->checkUpTime())
                slot->updateMonsterEnd();
            platform::NotificationCenter::defaultCenter().post("NotifySlotInfoChanaged", slot);
        }
    }
    celMonsterReturnBlood();
}

bool GameDataExtend::checkFullBlood() const
{
    // Empty and dead slots are ignored, so a team with no living monster counts as full.
    for (const auto& slot : GameData::shareInstance()->slotLists)
        if (isLiving(*slot) && slot->getBattleCurrentHp() < slot->getHp())
            return false;
    return true;
}

void GameDataExtend::setMonsterFullBlood()
{
    for (const auto& slot : GameData::shareInstance()->slotLists)
        if (isLiving(*slot))
            slot->setCurrentHp(slot->getHp());
}

// Ticks to refill the slowest living slot below maximum: missing / (maximum × rate) + 1,
// truncated. For example maximum 1000 at rate 0.05 with 300 missing gives 300 / 50 + 1 = 7;
// counting from zero gives 21. Full or dead slots add nothing.
int32_t GameDataExtend::getMonsterMaxReturnTime(bool fromZero) const
{
    auto config = GameInfo::configInstance();
    int32_t most = 0;
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        int32_t maximum = slot->getHp();
        if (!isLiving(*slot) || slot->getBattleCurrentHp() >= maximum)
            continue;
        float missing = float(fromZero ? maximum : maximum - slot->getBattleCurrentHp());
        float perInterval = float(maximum) * config->getReturnBloodRate(maximum);
        most = std::max(most, int32_t(missing / perInterval + 1.0f));
    }
    return most;
}

void GameDataExtend::scheduleNotification()
{
    scheduleBloodNotification();
    scheduleMonsterNotification();
}

void GameDataExtend::scheduleBloodNotification()
{
    // Cancels the previous full-HP notice and stamps monsterBloodTime, so resetSlotList counts
    // time away from here. Nothing is scheduled when the slots are full or a battle runs.
    LocalNotifications::cancelNotification(fullBloodKey);
    GameData::shareInstance()->monsterBloodTime = GameTimer::getCurrentTime();
    if (checkFullBlood() || isInBattle)
        return;
    // The delay is the ticks needed from the current HP, not from zero.
    int64_t delay = int64_t(regenerationInterval()) * getMonsterMaxReturnTime(false);
    LocalNotifications::scheduleLocalNotification(fullBloodKey, GameBase::getLocalString("bloodIsFull"), delay);
}

void GameDataExtend::scheduleMonsterNotification()
{
    auto info = GameInfo::shareInstance();
    int64_t now = GameTimer::getCurrentTime();
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        if (!isLiving(*slot) || slot->monsterState == SlotInfo::stateReady)
            continue;
        slot->setCurrentTime(now);
        // Slots with no time left get no notice. A monster without a definition gets key id 0 and
        // an empty name.
        int32_t left = slot->getUpLastTime();
        auto monster = info->getGameMonster(slot->monsterId);
        std::string key = platform::format("%@%d", {callNotificationKey, monster ? monster->monsterId : 0});
        if (left < 1)
            continue;
        std::string name = monster ? monster->getMonsterName() : std::string();
        std::string text = platform::format(GameBase::getLocalString("MonsteCallNotifyMsg"), {name});
        // The job text is the call message by default, or the level-up message at level 1 or more,
        // or the upgrade message at grade 1 or more; a dead slot's revive message overrides all of
        // these.
        if (slot->monsterLevel >= 1) {
            text = platform::format(GameBase::getLocalString("MonsteUpdateNotifyMsg"),
                                    {name, GameMonster::getLevelName(slot->monsterLevel)});
            if (slot->getGrade() >= 1)
                text = platform::format(GameBase::getLocalString("MonsteUpgardeNotifyMsg"), {name, slot->getGrade()});
        }
        if (slot->checkDeadState())
            text = platform::format(GameBase::getLocalString("MonsteReviveNotifyMsg"), {name});
        LocalNotifications::scheduleLocalNotification(key, text, left);
    }
}

void GameDataExtend::removeAllMonsterCallNotify()
{
    for (const auto& slot : GameData::shareInstance()->slotLists)
        if (isLiving(*slot))
            LocalNotifications::cancelNotification(platform::format("%@%d", {callNotificationKey, slot->monsterId}));
}

bool GameDataExtend::checkAndSetMonsterUpdate(const std::shared_ptr<SlotInfo>& slot)
{
    // Moves the slot's clock to now and finishes the job only if its time is up, answering whether
    // it did.
    slot->setCurrentTime(GameTimer::getCurrentTime());
    if (!slot->checkUpTime())
        return false;
    slot->updateMonsterEnd();
    return true;
}

void GameDataExtend::dealPopView(bool show)
{
    // The popups over the navigation view (ViewManager) are told to show or pause here once the
    // UI framework exists.
}

void GameDataExtend::applicationDidEnterBackground()
{
    scheduleNotification();
    dealPopView(false);
}

void GameDataExtend::applicationDidBecomeActive()
{
    // Job notices are cancelled before resetSlotList finishes ended jobs, counts the time away and
    // restarts the timer.
    removeAllMonsterCallNotify();
    resetSlotList();
    dealPopView(true);
}
