/*
 * GameConfig holds the battle, drop, star, token and floor tuning values. init sets the defaults
 * and resetConfig then overlays the tower-dependent ones, while the property table names every
 * field. Helper methods turn these values into drop chances, star rolls, HP reductions,
 * return-blood amounts, ability scores and endless-floor jumps, clamping float results into int32
 * range. The sound and store-shown flags live in the platform key-value store rather than in
 * fields, and notifications are posted only for the two sound flags.
 */
#include "model/static/GameConfig.h"

#include "Utitily/VorlithPropertyTable.h"

#include <cmath>
#include <limits>

#include "BaseFunction/RandomHelper.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"

// Every key is spelled exactly like the field it binds, including CrticalAttackRate and the
// attackType_x_vs_y names, so renaming a field means changing its key as well.
VORLITH_PROPERTIES(GameConfig)
{
    table.add("battleSpeedRate", &GameConfig::battleSpeedRate);
    table.add("battleAttackRate", &GameConfig::battleAttackRate);
    table.add("attackFloatRate", &GameConfig::attackFloatRate);
    table.add("bloodHpRate", &GameConfig::bloodHpRate);
    table.add("groupHpRate", &GameConfig::groupHpRate);
    table.add("maxTreasureRepeatCount", &GameConfig::maxTreasureRepeatCount);
    table.add("floorMissRate", &GameConfig::floorMissRate);
    table.add("userMissRate", &GameConfig::userMissRate);
    table.add("floorReturnRate", &GameConfig::floorReturnRate);
    table.add("floorMeanRate", &GameConfig::floorMeanRate);
    table.add("floorAccelRate", &GameConfig::floorAccelRate);
    table.add("userAccelRate", &GameConfig::userAccelRate);
    table.add("monsterTauntRate", &GameConfig::monsterTauntRate);
    table.add("monsterSilenceRate", &GameConfig::monsterSilenceRate);
    table.add("monsterLethalRate", &GameConfig::monsterLethalRate);
    table.add("monsterFearRate", &GameConfig::monsterFearRate);
    table.add("monsterMinRageCount", &GameConfig::monsterMinRageCount);
    table.add("monsterMinBigRageCount", &GameConfig::monsterMinBigRageCount);
    table.add("monsterDeathComeRate", &GameConfig::monsterDeathComeRate);
    table.add("monsterDeathComeItemRate", &GameConfig::monsterDeathComeItemRate);
    table.add("monsterDeathComeHpRate", &GameConfig::monsterDeathComeHpRate);
    table.add("monsterVertigoRate", &GameConfig::monsterVertigoRate);
    table.add("monsterMountainGuardianMaxCount", &GameConfig::monsterMountainGuardianMaxCount);
    table.add("monsterVampireBloodRate", &GameConfig::monsterVampireBloodRate);
    table.add("monsterReboundBloodRate", &GameConfig::monsterReboundBloodRate);
    table.add("monsterDeathCoilRate", &GameConfig::monsterDeathCoilRate);
    table.add("monsterDeathCoilHpRate", &GameConfig::monsterDeathCoilHpRate);
    table.add("monsterDeathCoilCount", &GameConfig::monsterDeathCoilCount);
    table.add("monsterPunctureHpRate", &GameConfig::monsterPunctureHpRate);
    table.add("monsterBeheadedHpRate", &GameConfig::monsterBeheadedHpRate);
    table.add("CrticalAttackRate", &GameConfig::CrticalAttackRate);
    table.add("floorCrticalRate", &GameConfig::floorCrticalRate);
    table.add("userCrticalRate", &GameConfig::userCrticalRate);
    table.add("floorSoulRate", &GameConfig::floorSoulRate);
    table.add("floorSoulHpRate", &GameConfig::floorSoulHpRate);
    table.add("floorBigSoulHpRate", &GameConfig::floorBigSoulHpRate);
    table.add("floorLethalHpRate", &GameConfig::floorLethalHpRate);
    table.add("floorVariationRate1", &GameConfig::floorVariationRate1);
    table.add("floorVariationRate2", &GameConfig::floorVariationRate2);
    table.add("userSoulRate", &GameConfig::userSoulRate);
    table.add("maxBattlePercent", &GameConfig::maxBattlePercent);
    table.add("repeatExpRate", &GameConfig::repeatExpRate);
    table.add("perTimeBloodRate", &GameConfig::perTimeBloodRate);
    table.add("perTimeBlood", &GameConfig::perTimeBlood);
    table.add("attackType_1_vs_2", &GameConfig::attackType_1_vs_2);
    table.add("attackType_2_vs_3", &GameConfig::attackType_2_vs_3);
    table.add("attackType_3_vs_1", &GameConfig::attackType_3_vs_1);
    table.add("floor_attackType_1_vs_2", &GameConfig::floor_attackType_1_vs_2);
    table.add("floor_attackType_2_vs_3", &GameConfig::floor_attackType_2_vs_3);
    table.add("floor_attackType_3_vs_1", &GameConfig::floor_attackType_3_vs_1);
    table.add("exitBattleToken", &GameConfig::exitBattleToken);
    table.add("minBattleToken", &GameConfig::minBattleToken);
    table.add("maxBattleToken", &GameConfig::maxBattleToken);
    table.add("updateSecToken", &GameConfig::updateSecToken);
    table.add("updateUseToken", &GameConfig::updateUseToken);
    table.add("userLevelHpReward", &GameConfig::userLevelHpReward);
    table.add("monsterRarity1Drop", &GameConfig::monsterRarity1Drop);
    table.add("monsterRarity2Drop", &GameConfig::monsterRarity2Drop);
    table.add("monsterRarity3Drop", &GameConfig::monsterRarity3Drop);
    table.add("monsterRarity4Drop", &GameConfig::monsterRarity4Drop);
    table.add("monsterRarity5Drop", &GameConfig::monsterRarity5Drop);
    table.add("slotStarAttackRate", &GameConfig::slotStarAttackRate);
    table.add("slotStarHpRate", &GameConfig::slotStarHpRate);
    table.add("slotStarAddRate", &GameConfig::slotStarAddRate);
    table.add("slotMaxStar", &GameConfig::slotMaxStar);
    table.add("roundUsePotion", &GameConfig::roundUsePotion);
    table.add("floorGuardRate", &GameConfig::floorGuardRate);
    table.add("dungeonCDToken", &GameConfig::dungeonCDToken);
    table.add("TMRate", &GameConfig::TMRate);
    table.add("EndlessJumpMaxFloor", &GameConfig::EndlessJumpMaxFloor);
    table.add("MaxMonsterGrade", &GameConfig::MaxMonsterGrade);
    table.add("UpMaxMonsterGrade", &GameConfig::UpMaxMonsterGrade);
}

namespace {

// The two sound keys name both the stored flag and the notification posted when it changes. The
// two store keys are only stored and never posted.
const char* const kSoundKey = "NotifySoundChanaged";
const char* const kEffectSoundKey = "NotifyEffectSoundChanaged";
const char* const kStoreShowedKey = "NotifyStoreShowed";
const char* const kEndStoreShowedKey = "NotifyEndStoreShowed";

int32_t clampDoubleToInt32(double value)
{
    if (!(value < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    if (!(value > static_cast<double>(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(value));
}

// A key that was never written yields absent instead of false.
bool storedFlag(const char* key, bool absent)
{
    return platform::KeyValueStore::standard().boolForKey(key).value_or(absent);
}

} // namespace

void GameConfig::init()
{
    GameBase::init();
    battleSpeedRate = 2.5f;
    battleAttackRate = 20;
    attackFloatRate = 10;
    bloodHpRate = 0.4f;
    groupHpRate = 0.6f;
    maxTreasureRepeatCount = 5;
    floorMissRate = 0.05f;
    userMissRate = 0.01f;
    floorReturnRate = 0.03f;
    floorMeanRate = 0.9f;
    floorAccelRate = 0.2f;
    userAccelRate = 0.1f;
    monsterTauntRate = 0.8f;
    monsterSilenceRate = 0.8f;
    monsterLethalRate = 0.8f;
    monsterFearRate = 0.8f;
    monsterMinRageCount = 3;
    monsterMinBigRageCount = 3;
    monsterDeathComeRate = 0.55f;
    monsterDeathComeItemRate = 0.4f;
    monsterDeathComeHpRate = 0.9f;
    monsterVertigoRate = 0.2f;
    monsterMountainGuardianMaxCount = 3.0f;
    monsterVampireBloodRate = 0.25f;
    monsterReboundBloodRate = 0.2f;
    monsterDeathCoilRate = 1.0f;
    monsterDeathCoilHpRate = 0.08f;
    monsterDeathCoilCount = 2.0f;
    monsterPunctureHpRate = 0.2f;
    monsterBeheadedHpRate = 0.65f;
    CrticalAttackRate = 1.5f;
    floorCrticalRate = 0.05f;
    userCrticalRate = 0.012f;
    floorSoulRate = 0.15f;
    floorSoulHpRate = 0.34f;
    floorBigSoulHpRate = 0.5f;
    floorLethalHpRate = 2.0f;
    floorVariationRate1 = 1.5f;
    floorVariationRate2 = 2.0f;
    userSoulRate = 0.06f;
    maxBattlePercent = 50;
    repeatExpRate = 5.0f;
    perTimeBloodRate = 0.06f;
    perTimeBlood = 5000.0f;
    attackType_1_vs_2 = 1.2f;
    attackType_2_vs_3 = 1.2f;
    attackType_3_vs_1 = 1.2f;
    floor_attackType_1_vs_2 = 1.2f;
    floor_attackType_2_vs_3 = 1.2f;
    floor_attackType_3_vs_1 = 1.2f;
    exitBattleToken = 3;
    minBattleToken = 10;
    maxBattleToken = 30;
    updateSecToken = 0.5f;
    updateUseToken = 1;
    userLevelHpReward = 2;
    monsterRarity1Drop = 0.5f;
    monsterRarity2Drop = 0.25f;
    monsterRarity3Drop = 0.1f;
    monsterRarity4Drop = 0.05f;
    monsterRarity5Drop = 0.01f;
    slotStarAttackRate = 0.1f;
    slotStarHpRate = 0.04f;
    slotStarAddRate = 1.0f;
    slotMaxStar = 5;
    roundUsePotion = 1;
    floorGuardRate = 0.6f;
    dungeonCDToken = 10;
    TMRate = 0.025f;
    EndlessJumpMaxFloor = 10;
    MaxMonsterGrade = 10;
    UpMaxMonsterGrade = 20;
    // Runs last so the tower-dependent fields end on their normal-tower values, even if a default
    // above is later changed.
    resetConfig(0);
}

// Only towerType 3 counts as nightmare; every other value, 0 included, restores the normal values.
// Fields outside this list keep their current values. Skills that copy a rate in initSkill, such
// as silence's chance, see the new value only if they are initialised afterwards.
void GameConfig::resetConfig(int32_t towerType)
{
    const bool nightmare = towerType == 3;
    floorReturnRate = nightmare ? 0.04f : 0.03f;
    floorCrticalRate = 0.05f;
    floorMissRate = 0.05f;
    floorSoulRate = 0.15f;
    monsterDeathComeRate = nightmare ? 0.57f : 0.55f;
    monsterBeheadedHpRate = 0.65f;
    monsterDeathComeItemRate = nightmare ? 0.55f : 0.4f;
    monsterDeathComeHpRate = 0.9f;
    monsterPunctureHpRate = nightmare ? 0.25f : 0.2f;
    monsterSilenceRate = nightmare ? 0.9f : 0.8f;
    floorSoulHpRate = nightmare ? 0.44f : 0.34f;
    floorBigSoulHpRate = nightmare ? 0.6f : 0.5f;
    floorLethalHpRate = nightmare ? 2.5f : 2.0f;
    floorVariationRate1 = nightmare ? 1.8f : 1.5f;
    floorVariationRate2 = nightmare ? 2.5f : 2.0f;
    floorGuardRate = nightmare ? 0.65f : 0.6f;
    const float typeFactor = nightmare ? 1.3f : 1.2f;
    floor_attackType_1_vs_2 = typeFactor;
    floor_attackType_2_vs_3 = typeFactor;
    floor_attackType_3_vs_1 = typeFactor;
}

// Rarities 2 to 5 have their own rate. Rarity 1 and any out-of-range value fall back to rarity 1's
// rate of 0.5.
float GameConfig::getRarityDropRate(int32_t rarity) const
{
    switch (rarity) {
    case 2: return monsterRarity2Drop;
    case 3: return monsterRarity3Drop;
    case 4: return monsterRarity4Drop;
    case 5: return monsterRarity5Drop;
    default: return monsterRarity1Drop;
    }
}

// Floors below 4 always drop. Elsewhere the rarity rate grows by 0.05 per level with no cap:
// rarity 3 at level 4 gives 0.1 + 0.2 = 0.3, and rarity 1 at level 12 gives 1.1.
float GameConfig::getMonsterDropRate(int32_t rarity, int32_t level, int32_t floorId) const
{
    if (floorId < 4)
        return 1.0f;
    return static_cast<float>(static_cast<double>(getRarityDropRate(rarity)) + level * 0.05);
}

bool GameConfig::checkAddSlotStar(int32_t star) const
{
    // The chance falls linearly with the current star, and dividing by a double avoids integer
    // division. With the defaults 1.0 and 5, star 0 gives 1.0, star 3 gives 1 − 3/15 = 0.8, and
    // star 5 about 0.67.
    const float chance = slotStarAddRate + static_cast<float>(star / (slotMaxStar * -3.0));
    return RandomHelper::genRateByFloat(chance);
}

int32_t GameConfig::genSlotStar() const
{
    // The roll is split at 250, 500 and 750. Below 250 gives 0, below 500 gives 1, below 750 gives
    // 2, and 750 upward gives 3.
    const int32_t roll = RandomHelper::getRawByRange(0, 1000);
    if (roll < 250)
        return 0;
    if (roll < 500)
        return 1;
    if (roll < 750)
        return 2;
    return 3;
}

int32_t GameConfig::getBloodHp(int32_t hp) const
{
    // HP under 500, or any HP outside battle, passes through unchanged. Up to 1000 HP is halved;
    // above 1000 it is scaled by bloodHpRate. So 800 gives 400 and 1000 gives 500, but 1001 drops
    // to 400 and 2500 gives 1000 at the default 0.4.
    if (hp < 500 || !GameData::extendInstance()->isInBattle)
        return hp;
    const float rate = hp <= 1000 ? 0.5f : bloodHpRate;
    return clampDoubleToInt32(static_cast<double>(static_cast<float>(hp) * rate));
}

int32_t GameConfig::getGroupBloodHp(int32_t hp) const
{
    // Unlike getBloodHp, this ignores the battle flag and has no halving band: 2000 gives 1200 at
    // the default 0.6.
    if (hp < 500)
        return hp;
    return clampDoubleToInt32(static_cast<double>(static_cast<float>(hp) * groupHpRate));
}

float GameConfig::getReturnBloodRate(int32_t maxHp) const
{
    struct Band {
        int32_t below;
        float rate;
    };
    static const Band bands[] = {{600, 1.0f / 12}, {2000, 1.0f / 18},  {4000, 1.0f / 24},
                                 {8000, 1.0f / 36}, {12000, 1.0f / 54}, {18000, 1.0f / 60},
                                 {30000, 1.0f / 72}, {60000, 1.0f / 90}};
    // Bands are checked in ascending order and the first upper bound above maxHp wins, so the
    // table has to stay sorted. 599 gives 1/12, 5000 gives 1/36, and 60000 or more falls through
    // to 1/180.
    for (const Band& band : bands) {
        if (maxHp < band.below)
            return band.rate;
    }
    return 1.0f / 180;
}

int32_t GameConfig::getReturnBloodHp(int32_t maxHp) const
{
    // A maximum HP of 5000 gives 5000 / 36 ≈ 138.9, which truncates to 138.
    return clampDoubleToInt32(static_cast<double>(static_cast<float>(maxHp) * getReturnBloodRate(maxHp)));
}

int32_t GameConfig::getMonsterAblaity(int32_t attackType, int32_t hp, int32_t attack) const
{
    float hpDivisor = 1.0f;
    float attackDivisor = 1.0f;
    // Types 1 to 3 set the HP and attack divisors; any other type keeps both at 1. So HP 1000 and
    // attack 100 score 1000 + 100 × 4.3 = 1430. The attack term is computed in double and the HP
    // term in float.
    switch (attackType) {
    case 1: hpDivisor = 1.35f; attackDivisor = 0.87f; break;
    case 2: hpDivisor = 0.94f; attackDivisor = 1.04f; break;
    case 3: hpDivisor = 0.88f; attackDivisor = 1.15f; break;
    default: break;
    }
    const float hpTerm = static_cast<float>(hp) / hpDivisor;
    const double attackTerm = attack * 4.3 / static_cast<double>(attackDivisor);
    return clampDoubleToInt32(static_cast<double>(hpTerm) + attackTerm);
}

int32_t GameConfig::getUnloadRuneChip(int32_t rarity) const
{
    // Rarities 1 to 5 map to fixed chip counts; anything else yields 1.
    switch (rarity) {
    case 1: return 10;
    case 2: return 50;
    case 3: return 100;
    case 4: return 500;
    case 5: return 1000;
    default: return 1;
    }
}

bool GameConfig::checkNightmareMonster(int32_t monsterId) const
{
    // Matches exactly the seven ids from 96 to 102 inclusive.
    return monsterId >= 96 && monsterId <= 102;
}

GameConfig::EndlessJump GameConfig::endlessJump(int32_t floorIndex, int32_t userBattleCount) const
{
    const int32_t maxFloor = EndlessJumpMaxFloor;
    EndlessJump jump;
    // Without a positive block size there is nothing to jump to; one floor on.
    if (maxFloor < 1)
        return jump;
    // The number of floors left to the end of the current block of maxFloor floors, from 1 to
    // maxFloor for a non-negative floorIndex.
    const int32_t toBlockEnd = maxFloor - floorIndex % maxFloor;
    int32_t limit = 1;
    // A battle count from 1 to maxFloor − 1 lengthens the jump and marks it as a jump. A count of
    // zero, or one reaching maxFloor, keeps the limit at one floor.
    if (userBattleCount >= 1 && userBattleCount < maxFloor) {
        limit = maxFloor - userBattleCount + 1;
        jump.isJumpFloor = true;
    }
    // The jump never passes the block end. With maxFloor 10 and 4 battles the limit is 7, so floor
    // 23 jumps 7 and floor 25 jumps 5.
    jump.floors = (toBlockEnd > 0 && toBlockEnd < limit) ? toBlockEnd : limit;
    return jump;
}

void GameConfig::saveSound(bool on)
{
    // The flag is written before the notification goes out, so an observer reading getSoundSetting
    // on that notification sees the new value.
    platform::KeyValueStore::standard().setBool(kSoundKey, on);
    platform::NotificationCenter::defaultCenter().post(kSoundKey);
}

void GameConfig::saveEffectSound(bool on)
{
    // Same order as saveSound, using the effect-sound key.
    platform::KeyValueStore::standard().setBool(kEffectSoundKey, on);
    platform::NotificationCenter::defaultCenter().post(kEffectSoundKey);
}

void GameConfig::saveStoreShowed(bool showed)
{
    // Only stored; no notification is posted.
    platform::KeyValueStore::standard().setBool(kStoreShowedKey, showed);
}

void GameConfig::saveEndStoreShowed(bool showed)
{
    platform::KeyValueStore::standard().setBool(kEndStoreShowedKey, showed);
}

bool GameConfig::getSoundSetting() const
{
    // Both sound settings default to on when never saved, and the two store flags default to off.
    return storedFlag(kSoundKey, true);
}

bool GameConfig::getEffectSoundSetting() const
{
    return storedFlag(kEffectSoundKey, true);
}

bool GameConfig::getStoreShowed() const
{
    return storedFlag(kStoreShowedKey, false);
}

bool GameConfig::getEndStoreShowed() const
{
    return storedFlag(kEndStoreShowedKey, false);
}
