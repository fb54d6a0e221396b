/*
 * Walks the review popup through its question sequence and checks when the rating flag is set and
 * when the popup closes. The first answer picks the follow-up sentence, and a yes on that sentence
 * rates and closes. Two nos end on a sentence without buttons, which a tap outside dismisses.
 */
#include "SocialScreenTest.h"

#include "BaseFunction/BHReview.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "screens/social/review/ReviewPopView.h"

namespace {

class ReviewPopViewTest : public SocialScreenTest {
protected:
    std::shared_ptr<ReviewPopView> open() { return showPopup<ReviewPopView>(); }
};

TEST_F(ReviewPopViewTest, YesOrNoThenYesOpensTheRatingPage)
{
    for (bool firstYes : {true, false}) {
        SCOPED_TRACE(firstYes);
        // The flag is cleared on each pass, so the second run also starts unrated.
        BHReview::shareInstance()->setHasRate(false);
        auto popup = open();
        EXPECT_EQ(popup->sentenceLabel()->text(), text("reviewIfLike"));
        tapView(*(firstYes ? popup->yesButton() : popup->noButton()));
        app->advance(400);
        EXPECT_EQ(popup->sentenceLabel()->text(), text(firstYes ? "reviewYes" : "reviewNo"));
        tapView(*popup->yesButton());
        app->advance(1000);
        EXPECT_TRUE(BHReview::shareInstance()->hasRate());
        EXPECT_FALSE(popup->superview());
    }
}

TEST_F(ReviewPopViewTest, TwoNosEndWithoutButtonsAndATapCloses)
{
    auto popup = open();
    // A tap outside while the buttons are shown does not close the popup.
    app->tap({10, 10});
    app->advance(400);
    EXPECT_TRUE(popup->superview());
    tapView(*popup->noButton());
    app->advance(400);
    tapView(*popup->noButton());
    app->advance(400);
    // After two nos the popup is at sentence 3 with no yes button. Only then does a tap close it,
    // without rating.
    EXPECT_EQ(popup->sentenceIndex(), 3);
    EXPECT_FALSE(popup->yesButton());
    EXPECT_GE(popup->container()->bounds().size.height, 80);
    app->tap({10, 10});
    app->advance(1000);
    EXPECT_FALSE(popup->superview());
    EXPECT_FALSE(BHReview::shareInstance()->hasRate());
}

}  // namespace
