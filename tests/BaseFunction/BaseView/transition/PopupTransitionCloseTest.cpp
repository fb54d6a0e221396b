/*
 * Checks that closing a popup with the curtain transition disables it at once and removes it after
 * 500 ms. At that moment the next scheduled popup is put on the host. The completion runs only
 * when the curtain has opened, 500 ms later.
 */
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "../UiFrameworkTest.h"

class PopupTransitionCloseTest : public UiFrameworkTest {};

TEST_F(PopupTransitionCloseTest, ThePopupLeavesUnderTheCurtainAndTheNextOneFollows)
{
    manager->showView(ViewTypeLab, false);
    auto first = PopViewBase::create<PopViewBase>();
    auto second = PopViewBase::create<PopViewBase>();
    first->showView();
    // The second popup is queued rather than shown, so it waits for the first one to go.
    second->shedule();
    app->advance(300);
    bool opened = false;
    first->closeWithTransition([&] { opened = true; });
    EXPECT_FALSE(first->isUserInteractionEnabled());

    app->advance(499);
    EXPECT_EQ(first->superview(), &host());
    app->advance(1);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(second->superview(), &host());
    EXPECT_FALSE(opened);
    app->advance(500);
    EXPECT_TRUE(opened);
    // The scheduler still counts one popup after the first has left.
    EXPECT_EQ(PopViewSheduler::shareInstance()->count(), 1);
}
