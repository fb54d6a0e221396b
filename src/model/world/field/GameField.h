#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
struct Notification;
}

// The energy island screen, told when the times it shows change.
class GameFieldDelegate {
public:
    virtual ~GameFieldDelegate() = default;
    virtual void onEnergyRemainTimeChanged() {}
    virtual void onPowerRemainTimeChanged(int32_t /*field*/) {}
};

// The energy island: six fields harvested with collect energy (1 to 5 give the element energies,
// 6 crystals). The energy refills one point per 180 s on the persistent countdown "RestoreEnergy";
// the crystal field rests for two hours of server time after each harvest ("RestorePower6").
class GameField : public std::enable_shared_from_this<GameField> {
public:
    static constexpr int32_t chargeEnergyPrice = 5;
    static constexpr int32_t crystalField = 6;

    static std::shared_ptr<GameField> shareInstance();
    void didCreate();

    std::shared_ptr<GameFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GameFieldDelegate>& delegate) { delegate_ = delegate; }

    // The harvest of the field, or -1 when nothing was harvested.
    int32_t collectPower(int32_t field);
    void costEnergy(int32_t points);
    bool chargeEnergyFull(int32_t price);
    double getPowerRemainTime(int32_t field) const;
    // -2 while the server clock is not running, -1 when the crystal field can be harvested.
    double crystalRemainTime() const;
    // Seconds until the next energy point, -1 when the energy is full.
    double energyRemainTime() const;
    static std::string getCountDownKey(int32_t field);

    void onCountDownChanged(const platform::Notification& notification);
    void onWebDateRunning(const platform::Notification& notification);

private:
    static double leftOf(const std::string& key);

    std::weak_ptr<GameFieldDelegate> delegate_;
};
