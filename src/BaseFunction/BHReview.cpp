#include "BaseFunction/BHReview.h"

#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"

namespace {
const std::string hasRateKey = "HasRate";
}

std::shared_ptr<BHReview> BHReview::shareInstance() { return platform::SharedInstance<BHReview>::get(); }

void BHReview::setup()
{
    previewMode = false;
    daysUntilPrompt = 999;
    remindPeriod = 5;
}

bool BHReview::hasRate() const { return platform::KeyValueStore::standard().boolForKey(hasRateKey).value_or(false); }

void BHReview::setHasRate(bool hasRate)
{
    // Once the player went to rate, the flag stays: it is never cleared.
    if (hasRate)
        platform::KeyValueStore::standard().setBool(hasRateKey, true);
}

void BHReview::ratePromptUserDidAttemptToRateApp()
{
    if (!hasRate())
        setHasRate(true);
}

void BHReview::openRatingsPageInAppStore()
{
    // The desktop build has no store rating page to open.
    platform::Log::info("Rating page requested; no store on this platform");
    if (!hasRate())
        setHasRate(true);
}
