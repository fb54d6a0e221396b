#include "app/AppData.h"

#include "app/BaseFunction.h"
#include "platform/foundation/Settings.h"

// The key is a setting (never logged); the game's own key is its default.
void AppData::initAppData()
{
    BaseFunction::shareInstance()->setAnalyticsKey(
        platform::Settings::shared().text("analytics.key", "a1b2c3d4e5f60718293a4b5c"));
}
