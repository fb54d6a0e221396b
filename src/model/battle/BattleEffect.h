#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/battle/BattleAttack.h"
#include "model/battle/EffectItem.h"

class BattleRound;
class EffectData;
class EffectTaget;
class GameFloor;
class MonsterEffect;

// Translates the engine's results into effect sets the battle screen plays: which animation on
// which place, in which order, with which number, colour and sound, and whose pending HP change a
// number stands for. Its class operations are also the item factory of the skills.
class BattleEffect {
public:
    std::shared_ptr<GameFloor> floor;
    MonsterItemArray slotArray;
    std::shared_ptr<EffectTaget> enemyTaget;
    std::vector<std::shared_ptr<EffectTaget>> userTagetArray;

    void initWithData(std::shared_ptr<GameFloor> floor, MonsterItemArray slots, std::shared_ptr<EffectTaget> enemyTaget,
                      std::vector<std::shared_ptr<EffectTaget>> userTagets);
    void resetFloor(std::shared_ptr<GameFloor> floor, std::shared_ptr<EffectTaget> enemyTaget);
    void setAttackEffect(BattleAttack& attack);
    void setTMEffect(BattleAttack& attack, const std::string& info);
    std::shared_ptr<EffectData> getDotEffect(const BattleRound& round);
    std::shared_ptr<EffectData> getReturnEffect(const BattleRound& round);
    std::shared_ptr<EffectData> getAddBloodEffect(const MonsterItemArray& monsters, int32_t bloodType, int32_t blood,
                                                  const std::shared_ptr<MonsterItem>& battleItem, int32_t subBlood,
                                                  float groupSubRate);

    static std::shared_ptr<EffectItem> createEffectItem(int32_t effectType, int32_t customEffectId,
                                                        const std::shared_ptr<EffectTaget>& taget,
                                                        const std::shared_ptr<EffectItem>& superItem);
    static std::shared_ptr<EffectItem> createEffectItem(int32_t effectType, int32_t customEffectId,
                                                        const std::shared_ptr<EffectTaget>& taget,
                                                        const std::shared_ptr<EffectTaget>& source,
                                                        const std::shared_ptr<EffectItem>& superItem);
    static std::shared_ptr<EffectItem> createMonsterEffectItem(const std::shared_ptr<MonsterEffect>& row, int32_t mode,
                                                               int32_t attackType,
                                                               const std::shared_ptr<EffectTaget>& taget,
                                                               const std::shared_ptr<EffectItem>& superItem);
    static int32_t getSoundMusicType(int32_t attackType, int32_t attMode);

    // Small factories shared by the builders.
    static std::shared_ptr<EffectItem> newArrayItem();
    static std::shared_ptr<EffectItem> numberItem(const std::shared_ptr<EffectTaget>& taget, int32_t value,
                                                  EffectColor color, const std::shared_ptr<MonsterItem>& sourceObject);
    static void addChild(const std::shared_ptr<EffectItem>& parent, const std::shared_ptr<EffectItem>& child);
    static std::shared_ptr<EffectData> newEffectData();
    // A new set that starts with the soul launch (kind 10) on the attacker's place.
    static std::shared_ptr<EffectData> newSoulLaunchData(const std::shared_ptr<EffectTaget>& attackerTaget);
    // One struck member of a many-target attack: a hit picture (kind 11) with its sound and a shake
    // into `hits`, its damage number into `numbers`.
    static void addStruckMember(const std::shared_ptr<EffectItem>& hits, const std::shared_ptr<EffectItem>& numbers,
                                const std::shared_ptr<MonsterItem>& unit, const std::shared_ptr<EffectTaget>& place,
                                int32_t soundType);

private:
    void addDotItem(const std::shared_ptr<MonsterItem>& monster, const std::shared_ptr<EffectItem>& numbers);
};
