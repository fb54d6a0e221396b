#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the screens ask of the social-share provider: its start, a share to one platform, and the
// time of the last rewarded share there.
class IShareProvider {
public:
    virtual ~IShareProvider() = default;
    virtual void lunachShareService() = 0;
    virtual void shareSnsInfo(int32_t type) = 0;
    virtual std::optional<std::string> getShareValue(int32_t type) const = 0;
};
