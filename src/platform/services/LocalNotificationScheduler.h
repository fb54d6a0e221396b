#pragma once

#include "platform/services/LocalNotificationCenter.h"

#include <functional>
#include <mutex>

namespace platform {

// The local stand-in for the platform's notification service: keeps what is scheduled (tests read
// it back) and, once a presenter is installed (a desktop notification while the game is minimised),
// hands each notification to it when it falls due on the main run loop.
class LocalNotificationScheduler : public LocalNotificationCenter {
public:
    using Presenter = std::function<void(const LocalNotification&)>;

    uint64_t schedule(LocalNotification notification) override;
    std::vector<LocalNotification> scheduledNotifications() const override;
    void cancel(uint64_t id) override;
    void setBadgeNumber(int32_t badge) override;
    int32_t badgeNumber() const override;

    void setPresenter(Presenter presenter);
    // Shows and drops every notification due at the given wall time; answers how many were due.
    size_t deliverDue(int64_t nowWallMs);

private:
    void armDelivery(const LocalNotification& notification);

    mutable std::mutex mutex_;
    std::vector<LocalNotification> scheduled_;
    uint64_t lastId_ = 0;
    int32_t badge_ = 0;
    Presenter presenter_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // guards delayed deliveries
};

}  // namespace platform
