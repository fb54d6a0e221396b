#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

class BHHead;

// A player on the game server, built from a user record of a server answer; never saved.
class BHUser {
public:
    // A null record gives nothing; a missing one (discarded) a user whose fields are all zero.
    static std::shared_ptr<BHUser> parseFrom(const Json& dic);

    int32_t userId = 0;
    std::string gameCenterId;
    std::string nickName;
    int32_t level = 0;
    int64_t loginDate = 0;  // ms since 1970, whole seconds
    int32_t grant = 0;      // potion gifts the user may still give
    int32_t request = 0;    // potion requests the user may still send

    int32_t headID() const { return headID_; }
    // Drops the cached head only when the identifier changes.
    void setHeadID(int32_t headID);
    // The avatar for headID (cached): none below 1, a monster head up to 100000, a web head above.
    std::shared_ptr<BHHead> head();

private:
    int32_t headID_ = 0;
    std::shared_ptr<BHHead> head_;
};
