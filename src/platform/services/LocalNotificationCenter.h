#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A notification the platform shows at its fire date, also while the game is not in front.
struct LocalNotification {
    uint64_t id = 0;               // given by the centre when scheduled
    int64_t fireDateMs = 0;        // wall-clock milliseconds since 1970
    std::string alertBody;
    bool playsDefaultSound = true;
    int32_t badgeNumber = 0;       // the icon badge it sets when shown
    std::map<std::string, std::string> userInfo;
};

// The platform's local-notification service: what is scheduled, in scheduling order, and the badge.
class LocalNotificationCenter {
public:
    virtual ~LocalNotificationCenter() = default;

    // The service the game uses; a LocalNotificationScheduler until something else is installed.
    static std::shared_ptr<LocalNotificationCenter> shared();
    static void setShared(std::shared_ptr<LocalNotificationCenter> center);

    virtual uint64_t schedule(LocalNotification notification) = 0;
    virtual std::vector<LocalNotification> scheduledNotifications() const = 0;
    virtual void cancel(uint64_t id) = 0;
    virtual void setBadgeNumber(int32_t badge) = 0;
    virtual int32_t badgeNumber() const = 0;
};

}  // namespace platform
