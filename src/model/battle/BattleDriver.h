#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/battle/BattleAttack.h"

class BattleData;
class BattleReward;
class BattleRound;
class EffectData;
class GameFloor;
class GameTower;

// Drives one battle headless, in the order the battle screen drives it: set-up, the round-end
// hooks before every round, the round start with a timing score, each side's attacks generated
// just before they are played, the HP changes and landing hooks of every attack, damage over time
// and HP return at the round end, the end check, the team revive and the reward.
class BattleDriver {
public:
    enum class Result { Running, Won, Lost, RanAway };

    BattleDriver(std::shared_ptr<GameTower> tower, std::shared_ptr<GameFloor> floor, MonsterItemArray slots);

    // Plays rounds with the given scores (0 to 20; the last one repeats) until the battle ends or
    // `maxRounds` rounds were begun; then deals the reward of the outcome.
    Result run(const std::vector<int32_t>& scores, int32_t maxRounds);
    // One round with one score; answers the state after it.
    Result playRound(int32_t score);
    // Drinks a potion before the round's timing stop, as the potion panel does: type 1 heals
    // `target`, 2 heals the hurt team, 3 gives every living slot one more invincible charge.
    // At most GameConfig roundUsePotion potions a round; answers whether one was used.
    bool usePotion(int32_t potionType, const std::shared_ptr<MonsterItem>& target = nullptr);
    // Told the type of every potion used (the potion panel redraws the team).
    void setPotionListener(std::function<void(int32_t potionType)> listener) { potionListener_ = std::move(listener); }
    // The reward of an ended battle, dealt as the screen deals it (a raffle pick on towers).
    std::shared_ptr<BattleReward> finish();

    const std::shared_ptr<BattleData>& battleData() const { return data_; }
    Result result() const { return result_; }
    // The main floor (a called sub-floor fights in its place for a while).
    const std::shared_ptr<GameFloor>& mainFloor() const { return mainFloor_; }

private:
    // Starts the round that the next timing stop plays (round-end upkeep first); NO once the
    // battle is over.
    bool beginRound();
    bool isHurt(const MonsterItem& slot) const;
    bool giveInvincibility();
    void playUserSide(const std::shared_ptr<BattleRound>& round);
    void playEnemySide(const std::shared_ptr<BattleRound>& round);
    void landAttack(const std::shared_ptr<BattleRound>& round, BattleAttack& attack);
    void applyPending(const std::shared_ptr<EffectData>& effect);
    // A slot brought to 0 HP falls at once (the screen's card does this after a short delay).
    static void markFallen(MonsterItem& taget);
    void switchEnemy();
    void enterFloor(const std::shared_ptr<GameFloor>& next);
    bool enemyBeaten() const;
    bool teamBeaten() const;
    void checkEnd();

    std::shared_ptr<GameTower> tower_;
    std::shared_ptr<GameFloor> mainFloor_;
    MonsterItemArray slots_;
    std::shared_ptr<BattleData> data_;
    Result result_ = Result::Running;
    std::shared_ptr<BattleReward> reward_;
    std::shared_ptr<BattleRound> currentRound_;
    std::function<void(int32_t)> potionListener_;
};
