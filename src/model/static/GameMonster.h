#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "model/static/GameEnergy.h"
#include "model/static/MonsterLevel.h"
#include "platform/foundation/Json.h"

// The static definition of one monster kind. Battle behaviour (the skill lists a battle unit is
// built with) is added by the battle model on top of these rows.
class GameMonster : public GameBase {
    VORLITH_CLASS(GameMonster, GameBase)
    int32_t monsterId = 0;
    std::string monsterStr;
    std::string monsterUrl;  // the downloadable data file; empty when none is needed
    std::string monsterDescStr;
    int32_t rarity = 0;      // 1 to 5
    int32_t speed = 0;
    int32_t size = 0;
    int32_t attackType = 0;  // 1 to 3
    int32_t armorType = 0;
    int32_t towerOffset = 0; // display offset on the tower and versus screens
    float missRate = 0;
    float crticalRate = 0;
    float accelRate = 0;
    float hitRate = 0;
    float groupRate = 0;
    float defendRate = 0;
    int32_t reqLv = 0;
    int32_t reqTower = 0;
    std::vector<std::shared_ptr<MonsterLevel>> levels;  // index 0 to 2
    std::vector<int32_t> abilityEnemys;  // skill numbers as an enemy
    std::vector<int32_t> userAbility;    // skill numbers as the player's monster
    Json lanArray;                       // "<text key>_<language>" -> text

    // The row at `index`, nothing outside the rows.
    std::shared_ptr<MonsterLevel> getLevel(int32_t index) const;
    // Milliseconds to reach `level`, always from row 0's time.
    int64_t getUpdateTime(int32_t level) const;
    // The cost of reaching `level`: row 0's cost for 0, otherwise derived from row 0's time.
    std::shared_ptr<GameEnergy> getUpdateEnergy(int32_t level) const;
    static std::string getUpdateTimeStr(int32_t seconds);

    std::string getLocalNameKey() const;
    std::string getLocalDescKey() const;
    std::string getMonsterName() const;
    std::string getMonsterDesc() const;
    // `text` as looked up for `lanKey`; when the string table had nothing (the text is the key),
    // the monster's own text for the current language.
    std::string getNetLanString(const std::string& text, const std::string& lanKey) const;
    static std::string getLevelName(int32_t level);
    // The downloaded data file of the monster in the data folder; nothing without a download
    // address or when its last component is no plain file name.
    std::optional<std::string> getMonsterFileName() const;

    // The picture index of a monster level: 3 x number + level - 3, five digits at least;
    // nothing below 0 or above 65536.
    static std::optional<std::string> imageIndexText(int32_t monsterId, int32_t level);
    static std::optional<std::string> getMonsterBoxImageName(int32_t monsterId, int32_t level);
};
