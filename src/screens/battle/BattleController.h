#pragma once

#include "screens/battle/BattleBaseController.h"

#include <optional>
#include <vector>

class EffectItem;
class EffectTaget;

// Screen 9: the battle of the selected floor against the chosen slots. Ties the battle screen to
// the engine: builds it, plays each round's steps on the effect player (landing HP when its
// number shows), brings called floors in and out, and starts the endings.
class BattleController : public BattleBaseController {
public:
    static std::shared_ptr<BattleController> initWithSlots(SlotArray slots);

    void restartBattle() override;
    void closeWithResult(int32_t result) override;
    void initMonsterData() override;
    void initBattleData() override;
    void doGameBattle() override;
    bool checkGameEnd() override;
    void regenMonsterBuff(BattleAttack* attack) override;
    void buttonCloseClick() override;

    void doGameWin();
    void doGameLost();
    void playBattleAnimal();
    void playUserAnimal();
    void playEngryAnimal();
    void doCheckEndUserAnimal();
    void doCheckEndEngryAnimal();
    void doPlayAnimalEnd();
    void doPlayReturnAnimal(bool mayPlayDot);
    void endRecelBlood(const std::shared_ptr<EffectData>& data);
    bool endNumberDeal(EffectData* data, EffectItem& item, const std::shared_ptr<Vorlith>& sourceObj);
    void resetFloorMonster(const std::shared_ptr<GameFloor>& newFloor);
    void backToSupperFloor();
    void clearBattleData();

    bool onPlayItemStart(EffectData& data, EffectItem& item) override;
    bool onPlayItemEnd(EffectData& data, EffectItem& item) override;
    void onPlayEffectEnd(EffectData& data) override;

    std::shared_ptr<GameFloor> superFloor;

    explicit BattleController(SlotArray slots) : BattleBaseController(std::move(slots)) {}

private:
    std::shared_ptr<EffectTaget> enemyTaget(const std::shared_ptr<GameFloor>& enemy);
    // Plays the data on the effect player under the tag, with the screen as its delegate.
    void play(const std::shared_ptr<EffectData>& data, int32_t tag);
    MonsterItemArray units() const;
    void showNoTokenToExit(int32_t cost);
    // The hit of the slot attack that a number item lands, or none: a number that names its hit (a
    // barrage's strikes) lands that one, another the first hit on its target not landed yet. A
    // further number of a hit already landed (one strike shown in parts) lands nothing.
    std::optional<size_t> nextHit(const std::shared_ptr<BattleAttack>& attack, const MonsterItem& unit, int32_t itemHit);

    // The slot attack whose hits have landed so far, and which of them.
    std::weak_ptr<BattleAttack> landingAttack_;
    std::vector<bool> landedHits_;
};
