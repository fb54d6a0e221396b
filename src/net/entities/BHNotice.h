#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JsonFwd.h"

// The server's notice; whether the player has read it is kept in the key/value store.
class BHNotice {
public:
    static std::shared_ptr<BHNotice> parse(const Json& dic);  // null gives nothing

    int32_t noticeId = 0;
    std::string content;
    std::string contentEN;
    std::string contentZH;

    // The entry "readNotice<id>"; survives restarts, missing reads as NO.
    bool hasRead() const;
    void setHasRead(bool hasRead);
};
