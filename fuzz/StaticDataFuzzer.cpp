// Static data files: text under the data-file password, then the JSON that the tables are built
// from (general data, towers, monsters, dungeon towers).

#include "FuzzWorld.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/GameBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
constexpr const char* kTableClasses[] = {"GameInfo", "TowerList", "MonsterList", "DungeonTower", "GameQuestManager",
                                         "BHAchievementManager"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::prepareWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto plain = AppDataHelper::getDecryptString(text);
    for (const char* name : kTableClasses) GameBase::genLocalObjectFromString(name, plain ? *plain : text);
    return 0;
}
