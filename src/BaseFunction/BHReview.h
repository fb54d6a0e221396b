#pragma once

#include <cstdint>
#include <memory>

// The rating prompt: asks the player to rate the game after long use and remembers ("HasRate" in
// the key/value store) that the player went to the rating page.
class BHReview {
public:
    static std::shared_ptr<BHReview> shareInstance();

    void setup();
    bool hasRate() const;
    void setHasRate(bool hasRate);
    void ratePromptUserDidAttemptToRateApp();
    void openRatingsPageInAppStore();

    // The prompt's configuration as set up.
    bool previewMode = false;
    int32_t daysUntilPrompt = 0;
    int32_t remindPeriod = 0;  // days
};
