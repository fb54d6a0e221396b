/*
 * Runs the energy island's timers and harvests. collectPower spends one energy point through
 * costEnergy and starts the crystal field's rest. The remaining times are read back from
 * GameCountDown entries keyed "RestoreEnergy" and "RestorePower<field>". didCreate must run before
 * change notifications reach the object; onCountDownChanged then rebuilds the stored energy count
 * from the energy countdown's cycles and relays the change to the delegate. The player's energy,
 * tokens and harvests live in the GameData singleton, so this object holds only a weak delegate.
 */
#include "model/world/field/GameField.h"

#include "model/GameBase.h"
#include "model/GameCountDown.h"
#include "model/ServerClock.h"
#include "model/player/GameData.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RandomSource.h"
#include "platform/foundation/SharedInstance.h"

namespace {
const std::string energyKey = "RestoreEnergy";
// Seconds per restored energy point; crystalInterval is the crystal field's single rest cycle in
// seconds, two hours.
constexpr double energyInterval = 180;
constexpr double crystalInterval = 7200;
}  // namespace

std::shared_ptr<GameField> GameField::shareInstance() { return platform::SharedInstance<GameField>::get(); }

void GameField::didCreate()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto owner = platform::Owner::of(weak_from_this());
    center.addObserver(owner, "NotifyCountDownChanged", [this](const auto& n) { onCountDownChanged(n); });
    center.addObserver(owner, "NotifyWebDateRunning", [this](const auto& n) { onWebDateRunning(n); });
}

// Field 6 gives "RestorePower6"; onCountDownChanged matches incoming countdown keys against these
// strings for fields 1 to 6.
std::string GameField::getCountDownKey(int32_t field) { return platform::format("RestorePower%d", {field}); }

int32_t GameField::collectPower(int32_t field)
{
    // Only fields 1 to crystalField exist; anything else, including 0 or negatives, harvests
    // nothing and costs no energy.
    if (field < 1 || field > crystalField)
        return -1;
    // The crystal field pays only when its rest can be started and none is running, so it can
    // never be harvested twice within its two hours.
    if (field == crystalField && crystalRemainTime() != -1)
        return -1;
    auto gameData = GameData::shareInstance();
    if (gameData->getEnergyCount() < 1)
        return -1;
    costEnergy(1);
    // 20 of the 100 possible residues (0 to 19) give a triple harvest; the other 80 give 1.
    const int32_t harvest = platform::RandomSource::shared().next() % 100 < 20 ? 3 : 1;
    gameData->collectPower(field, harvest);
    if (field == crystalField)
        GameCountDown::countDown(getCountDownKey(field), crystalInterval, 1, std::nullopt, true);
    return harvest;
}

void GameField::costEnergy(int32_t points)
{
    auto gameData = GameData::shareInstance();
    gameData->setEnergyCount(gameData->getEnergyCount() - points);
    // A running refill countdown gets more cycles instead of a second countdown being started
    // under the same key.
    if (auto running = GameCountDown::getCountDown(energyKey)) {
        running->increaseCycle(points);
        return;
    }
    // Cycles equal the missing points: with a maximum of 10 and a count that drops from 10 to 9,
    // one cycle of 180 s is started.
    GameCountDown::countDown(energyKey, energyInterval, gameData->getEnergyMax() - gameData->getEnergyCount(),
                             GameBase::getLocalString("energyIsFull"));
}

bool GameField::chargeEnergyFull(int32_t price)
{
    auto gameData = GameData::shareInstance();
    if (gameData->getToken() < price)
        return false;
    gameData->setToken(gameData->getToken() - price);
    // Dropping the countdown first matters: left running, its next change would reset the count to
    // max - cycle + passedCycle below the maximum set on the next line.
    GameCountDown::removeCountDown(energyKey);
    gameData->setEnergyCount(gameData->getEnergyMax());
    if (auto listener = delegate())
        listener->onEnergyRemainTimeChanged();
    // Only a paid refill is reported to analytics; a price of 0 refills silently.
    if (price >= 1)
        GameAnalytics::shareInstance()->speedCollect(price);
    return true;
}

double GameField::leftOf(const std::string& key)
{
    auto countDown = GameCountDown::getCountDown(key);
    // -1 means no countdown exists under the key, which callers read as ready or full.
    return countDown ? countDown->left() : -1;
}

double GameField::getPowerRemainTime(int32_t field) const
{
    return field == crystalField ? crystalRemainTime() : leftOf(getCountDownKey(field));
}

double GameField::crystalRemainTime() const
{
    // -2 takes priority over -1, so collectPower also refuses the crystal field while the server
    // clock is not running.
    if (!ServerClock::isRunning())
        return -2;
    return leftOf(getCountDownKey(crystalField));
}

double GameField::energyRemainTime() const { return leftOf(energyKey); }

void GameField::onCountDownChanged(const platform::Notification& notification)
{
    auto countDown = std::static_pointer_cast<GameCountDown>(notification.object);
    if (!countDown)
        return;
    auto listener = delegate();
    if (countDown->key() == energyKey) {
        auto gameData = GameData::shareInstance();
        const int32_t max = gameData->getEnergyMax();
        // The count is rebuilt from the countdown, not decremented: with max 10, cycle 3 and
        // passedCycle 1 it becomes 8; a completed countdown sets it to max.
        gameData->setEnergyCount(countDown->isCompleted() ? max : max - countDown->cycle() + countDown->passedCycle());
        if (listener)
            listener->onEnergyRemainTimeChanged();
        return;
    }
    if (!listener)
        return;
    // A key matches at most one field, so the listener is told once, and only for field
    // countdowns; other keys fall through silently.
    for (int32_t field = 1; field <= crystalField; ++field)
        if (countDown->key() == getCountDownKey(field))
            listener->onPowerRemainTimeChanged(field);
}

void GameField::onWebDateRunning(const platform::Notification&)
{
    // Once the server clock runs, crystalRemainTime stops returning -2, so the crystal field's
    // display is refreshed.
    if (auto listener = delegate())
        listener->onPowerRemainTimeChanged(crystalField);
}
