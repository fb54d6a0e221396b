#include "platform/services/LocalNotificationCenter.h"

#include "platform/foundation/SharedInstance.h"
#include "platform/services/LocalNotificationScheduler.h"

namespace platform {

namespace {
// Holds the installed centre as a resettable shared instance, so each test starts with a fresh one.
struct InstalledCenter {
    std::shared_ptr<LocalNotificationCenter> center = std::make_shared<LocalNotificationScheduler>();
};
}  // namespace

std::shared_ptr<LocalNotificationCenter> LocalNotificationCenter::shared()
{
    return SharedInstance<InstalledCenter>::get()->center;
}

void LocalNotificationCenter::setShared(std::shared_ptr<LocalNotificationCenter> center)
{
    SharedInstance<InstalledCenter>::get()->center =
        center ? std::move(center) : std::make_shared<LocalNotificationScheduler>();
}

}  // namespace platform
