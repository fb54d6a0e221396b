#pragma once

#include <cstdint>
#include <memory>

#include "platform/foundation/JsonFwd.h"

// An avatar head. Identifiers form one number space: below 1 none, 1 to 100000 a monster head
// (monster identifier × 3 + level index), above that a head sold by the server.
class BHHead {
public:
    static constexpr int32_t kLastMonsterHeadId = 100000;

    virtual ~BHHead() = default;

    // The shared head that follows the player's slots.
    static std::shared_ptr<BHHead> defaultHead();
    // A head sold by the server, from its record.
    static std::shared_ptr<BHHead> parse(const Json& dic);
    // The head of one of the player's monsters at a level index.
    static std::shared_ptr<BHHead> parse(int32_t monsterId, int32_t level);

    virtual int32_t headId() const { return headId_; }
    void setHeadId(int32_t headId) { headId_ = headId; }
    virtual bool isDefault() const { return false; }
    virtual bool isCurrentHead() const { return false; }

    bool isHidden = false;
    bool own = true;

protected:
    int32_t headId_ = 0;
};
