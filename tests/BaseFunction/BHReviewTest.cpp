/*
 * Tests the shared BHReview instance: setup fixes its prompt settings, and going to rate, from
 * either the ratings page or the prompt, sets a flag kept under HasRate in the standard store.
 */
#include "BaseFunction/BHReview.h"

#include "platform/foundation/KeyValueStore.h"
#include "support/BrinholdTest.h"

namespace {

class BHReviewTest : public BrinholdTest {};

TEST_F(BHReviewTest, SetupConfiguresThePrompt)
{
    auto review = BHReview::shareInstance();
    review->setup();
    EXPECT_FALSE(review->previewMode);
    EXPECT_EQ(review->daysUntilPrompt, 999);
    EXPECT_EQ(review->remindPeriod, 5);
}

// Opening the ratings page twice still leaves a single true flag, and a later setHasRate(false) is
// ignored, so the flag is never cleared.
TEST_F(BHReviewTest, GoingToRateIsRememberedOnceAndForGood)
{
    auto review = BHReview::shareInstance();
    EXPECT_FALSE(review->hasRate());
    EXPECT_FALSE(platform::KeyValueStore::standard().contains("HasRate"));

    review->openRatingsPageInAppStore();
    review->openRatingsPageInAppStore();
    EXPECT_TRUE(review->hasRate());
    EXPECT_EQ(platform::KeyValueStore::standard().boolForKey("HasRate"), true);

    review->setHasRate(false);  // never cleared once set
    EXPECT_TRUE(review->hasRate());
}

TEST_F(BHReviewTest, ChoosingToRateFromThePromptSetsTheFlag)
{
    auto review = BHReview::shareInstance();
    review->ratePromptUserDidAttemptToRateApp();
    EXPECT_TRUE(review->hasRate());
}

}  // namespace
