#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JsonFwd.h"

class BHMonster;
class BHUser;

// One entry of the endless-tower ranking; also the record the endless tower uploads.
class BHRank {
public:
    static std::shared_ptr<BHRank> parseFrom(const Json& dic);

    int32_t rank = 0;
    int32_t floor = 0;
    int32_t maxCombo = 0;
    int64_t updateDate = 0;  // ms since 1970, whole seconds
    std::shared_ptr<BHUser> user;
    // The ranked player's team, read from inside the "user" record.
    std::shared_ptr<BHMonster> monster1;
    std::shared_ptr<BHMonster> monster2;
    std::shared_ptr<BHMonster> monster3;
    int32_t ver = 0;  // endless-tower data version, filled before an upload
};
