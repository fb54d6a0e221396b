/*
 * Registers each monster field under its data name in the property table and derives a monster's
 * per-level values on request. Upgrade time and upgrade cost for every level come from level row
 * 0's upTime alone, through getLevel and baseUpTime. Display names go from a fixed string key to
 * the string table, then to the monster's own lanArray when the table only echoes the key back.
 * File and picture names are built from monsterUrl and from the monster number and level.
 */
#include "model/static/GameMonster.h"

#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/LocalizedStrings.h"

VORLITH_PROPERTIES(GameMonster)
{
    table.add("monsterId", &GameMonster::monsterId);
    table.add("monsterStr", &GameMonster::monsterStr);
    table.add("monsterUrl", &GameMonster::monsterUrl);
    table.add("monsterDescStr", &GameMonster::monsterDescStr);
    table.add("rarity", &GameMonster::rarity);
    table.add("speed", &GameMonster::speed);
    table.add("size", &GameMonster::size);
    table.add("attackType", &GameMonster::attackType);
    table.add("armorType", &GameMonster::armorType);
    table.add("towerOffset", &GameMonster::towerOffset);
    table.add("missRate", &GameMonster::missRate);
    table.add("crticalRate", &GameMonster::crticalRate);
    table.add("accelRate", &GameMonster::accelRate);
    table.add("hitRate", &GameMonster::hitRate);
    table.add("groupRate", &GameMonster::groupRate);
    table.add("defendRate", &GameMonster::defendRate);
    table.add("reqLv", &GameMonster::reqLv);
    table.add("reqTower", &GameMonster::reqTower);
    table.add("levels", &GameMonster::levels);
    table.add("abilityEnemys", &GameMonster::abilityEnemys);
    table.add("userAbility", &GameMonster::userAbility);
    table.add("lanArray", &GameMonster::lanArray);
}

std::shared_ptr<MonsterLevel> GameMonster::getLevel(int32_t index) const
{
    // Negative indexes and indexes past the end answer null, so callers can ask for any level
    // without checking the row count first.
    if (index < 0 || static_cast<size_t>(index) >= levels.size())
        return nullptr;
    return levels[static_cast<size_t>(index)];
}

static int32_t baseUpTime(const GameMonster& monster)
{
    // A monster with no row 0 counts as 0 seconds, so getUpdateTime answers 0 for level 0 and one
    // minute for any other level.
    const auto row = monster.getLevel(0);
    return row ? row->upTime : 0;
}

int64_t GameMonster::getUpdateTime(int32_t level) const
{
    const int64_t seconds = baseUpTime(*this);
    if (level == 0)
        return seconds * 1000;
    // Any other level takes one minute per full 600 seconds of row 0's time, with at least one
    // minute. For example, 1800 s gives 3 × 60000 = 180000 ms, 1000 s gives 60000 ms, and 300 s
    // also gives 60000 ms.
    if (seconds < 600)
        return 60000;
    return seconds / 600 * 60000;
}

std::shared_ptr<GameEnergy> GameMonster::getUpdateEnergy(int32_t level) const
{
    if (level == 0) {
        const auto row = getLevel(0);
        return row ? row->upEnergy : nullptr;
    }
    const int32_t seconds = baseUpTime(*this);
    int32_t count = 1;
    // Count is 1 up to and including 600 s, 2 from 601 to 7199 s, and seconds / 7200 + 1 from 7200
    // s on. For example, 7200 s gives 2 and 14400 s gives 3.
    if (seconds > 600)
        count = seconds < 7200 ? 2 : seconds / 7200 + 1;
    const auto config = GameInfo::configInstance();
    // With no config, each unit costs one token. Example: 3000 s with updateUseToken 5 gives count
    // 2 and token 10, and level 2 then doubles these to 4 and 20.
    int32_t token = count * (config ? config->updateUseToken : 1);
    if (level == 2) {
        count *= 2;
        token *= 2;
    }
    auto energy = GameEnergy::create();
    // All five energy kinds cost the same amount.
    energy->energy1 = energy->energy2 = energy->energy3 = energy->energy4 = energy->energy5 = count;
    energy->token = token;
    return energy;
}

std::string GameMonster::getUpdateTimeStr(int32_t seconds)
{
    // From one hour up, leftover seconds are dropped: 3725 gives "1h 2m", while 125 gives "2m 5s".
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + "h " + std::to_string(seconds % 3600 / 60) + "m";
    if (seconds >= 60)
        return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
    return std::to_string(seconds) + "s";
}

std::string GameMonster::getLocalNameKey() const
{
    return "GameMonsterName" + std::to_string(monsterId);
}

std::string GameMonster::getLocalDescKey() const
{
    return "GameMonsterDesc" + std::to_string(monsterId);
}

std::string GameMonster::getMonsterName() const
{
    const std::string key = getLocalNameKey();
    return getNetLanString(getLocalString(key), key);
}

std::string GameMonster::getMonsterDesc() const
{
    const std::string key = getLocalDescKey();
    return getNetLanString(getLocalString(key), key);
}

std::string GameMonster::getNetLanString(const std::string& text, const std::string& lanKey) const
{
    // The monster's own text is used only when the string lookup gave back the key itself, which
    // means the table had no entry. Any real translation wins.
    if (text.empty() || !lanArray.is_object() || text != lanKey)
        return text;
    // The entry is looked up under the key, an underscore and the current language, for example
    // "GameMonsterName7_" followed by the language. Missing or non-string entries keep the echoed
    // key.
    const auto entry = lanArray.find(lanKey + "_" + platform::LocalizedStrings::shared().language());
    if (entry == lanArray.end() || !entry->is_string())
        return text;
    return entry->get<std::string>();
}

std::string GameMonster::getLevelName(int32_t level)
{
    return getLocalString("LevelName" + std::to_string(level));
}

std::optional<std::string> GameMonster::getMonsterFileName() const
{
    if (monsterUrl.empty())
        return std::nullopt;
    const size_t slash = monsterUrl.find_last_of('/');
    // Only the last path component of the address is kept, so no folder part of a downloaded
    // address reaches the path.
    const std::string name = slash == std::string::npos ? monsterUrl : monsterUrl.substr(slash + 1);
    // The address comes with downloaded data: it may only name a file inside the data folder.
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    return ServiceManager::getDocumentService()->getDbPath() + "/" + name;
}

std::optional<std::string> GameMonster::imageIndexText(int32_t monsterId, int32_t level)
{
    // The sum is done in 64 bits so that 3 × monsterId cannot overflow. Example: monster 4 at
    // level 1 gives 10, padded to "00010".
    const int64_t index = 3 * static_cast<int64_t>(monsterId) + level - 3;
    if (index < 0 || index > 65536)
        return std::nullopt;
    std::string digits = std::to_string(index);
    if (digits.size() < 5)
        digits.insert(0, 5 - digits.size(), '0');
    return digits;
}

std::optional<std::string> GameMonster::getMonsterBoxImageName(int32_t monsterId, int32_t level)
{
    const auto index = imageIndexText(monsterId, level);
    if (!index)
        return std::nullopt;
    // The same example gives "mb00010".
    return "mb" + *index;
}
