/*
 * Drives the load-more footer and the submit overlay inside a headless app whose clock moves only
 * when the test advances it. The footer test checks that subview frames depend on the view's
 * width, and that startLoading, stopLoading and refreshStatus switch the label text, the spinner
 * and the enabled state. The overlay test walks the submitting state to success and times the
 * shrink, the hide and the delegate call against advance calls.
 */
#include "BaseFunction/BaseView/controls/CommonHttpLoadView.h"
#include "BaseFunction/BaseView/controls/LoadingMoreView.h"
#include "support/ui/HeadlessAppTest.h"

using namespace platform;

namespace {

class LoadingOverlaysTest : public HeadlessAppTest {};

TEST_F(LoadingOverlaysTest, LoadMoreFooterShiftsWithItsWidthAndFollowsItsStates)
{
    // At width 320 the label sits at x 130, and at 290 it sits at 110, so 30 points less width
    // moves it 20 to the left; the narrow case also pins the spinner and the end picture beside
    // it.
    auto full = LoadingMoreView::initWithFrame({0, 0, 320, 40});
    EXPECT_EQ(full->_loadingLabel->frame().x(), 130);
    auto narrow = LoadingMoreView::initWithFrame({0, 0, 290, 40});
    EXPECT_EQ(narrow->_loadingLabel->frame(), Rect(110, -3, 160, 40));
    EXPECT_EQ(narrow->_loadingIndicator->frame(), Rect(92, 10, 14, 14));
    EXPECT_EQ(narrow->_imgNotMore->frame(), Rect(84, 5, 24, 24));

    full->startLoading();
    EXPECT_TRUE(full->isLoadMore);
    EXPECT_EQ(full->_loadingLabel->text(), LoadingMoreView::kLoadingText);
    EXPECT_TRUE(full->_loadingIndicator->isAnimatingSpinner());
    // stopLoading(false) is the no-more-data end: end text, end picture shown, footer disabled and
    // spinner stopped. stopLoading(true) re-enables the footer with the idle text literal.
    full->stopLoading(false);
    EXPECT_EQ(full->_loadingLabel->text(), LoadingMoreView::kEndText);
    EXPECT_FALSE(full->_imgNotMore->isHidden());
    EXPECT_FALSE(full->isEnabled());
    EXPECT_FALSE(full->_loadingIndicator->isAnimatingSpinner());
    full->stopLoading(true);
    EXPECT_EQ(full->_loadingLabel->text(), "加载更多");
    EXPECT_TRUE(full->isEnabled());

    // refreshStatus reads the label's current text, so putting the loading text there by hand
    // restarts the spinner.
    full->_loadingLabel->setText(LoadingMoreView::kLoadingText);
    full->refreshStatus();
    EXPECT_TRUE(full->_loadingIndicator->isAnimatingSpinner());
}

// Counts close notices so the test can see exactly when, and how often, the overlay calls its
// owner.
struct Closes : HttpLoadViewDelegate {
    int closed = 0;
    void HttpLoadViewWillColse() override { ++closed; }
};

TEST_F(LoadingOverlaysTest, SubmitOverlayShowsItsStateThenShrinksAwayAndTellsItsOwner)
{
    auto closes = std::make_shared<Closes>();
    auto overlay = CommonHttpLoadView::initWithDelegate(closes);
    app->window().addSubview(overlay);
    EXPECT_EQ(overlay->_labInfo->text(), "正在提交...");
    EXPECT_TRUE(overlay->_activityView->isAnimatingSpinner());
    EXPECT_TRUE(overlay->_imgRight->isHidden());

    // EndPoint is set before the success state starts, so the shrinking view heads for it.
    overlay->EndPoint = {300, 20};
    overlay->setCurrentLoadType(CommonHttpLoadView::kSucceeded, true);
    EXPECT_EQ(overlay->_labInfo->text(), "提交成功");
    EXPECT_FALSE(overlay->_imgRight->isHidden());
    EXPECT_TRUE(overlay->_activityView->isHidden());
    // Timeline after success: by 1500 ms the main view is scaled to 0.1 and centred on EndPoint
    // but still shown, by 2000 ms it is hidden, and only by 2500 ms has the delegate been told,
    // once.
    app->advance(1500);
    EXPECT_EQ(overlay->_mainView->transform(), AffineTransform::scale(0.1f, 0.1f));
    EXPECT_EQ(overlay->_mainView->center(), (Point{300, 20}));
    EXPECT_FALSE(overlay->_mainView->isHidden());
    app->advance(500);
    EXPECT_TRUE(overlay->_mainView->isHidden());
    EXPECT_EQ(closes->closed, 0);
    app->advance(500);
    EXPECT_EQ(closes->closed, 1);

    // A state other than the handled ones is stored and read back, and the label keeps its last
    // text.
    overlay->setCurrentLoadType(7, false);
    EXPECT_EQ(overlay->currentLoadType(), 7) << "other states are only stored";
    EXPECT_EQ(overlay->_labInfo->text(), "提交成功");
}

}  // namespace
