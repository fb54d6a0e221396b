#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What one exchange of the older request layer came to.
struct CommunicationResult {
    static constexpr int32_t success = 0;
    static constexpr int32_t failure = -1;

    int32_t ResultID = 0;
    int32_t HttpReturnID = 0;
    std::string ResultInfo;     // the message for the player
    std::string SysResultInfo;
    std::optional<std::string> RequestObject;  // the request key
    std::optional<std::string> ReturnObject;   // the answer text, unparsed
    bool isNotMore = false;
    bool isUseCache = false;  // the answer came from the cache
};
