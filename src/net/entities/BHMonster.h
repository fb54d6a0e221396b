#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JsonFwd.h"

class BHUser;

// Another player's monster (a friend's, to borrow, or one of a ranked player's team).
class BHMonster {
public:
    static std::shared_ptr<BHMonster> parseFrom(const Json& dic);

    std::shared_ptr<BHUser> owner;  // only when the record names one
    int32_t monsterId = 0;
    int32_t monsterLevel = 0;
    int32_t monsterStar = 0;
    int32_t masterLevel = 0;
    int32_t rune1 = 0;
    int32_t rune2 = 0;
};
