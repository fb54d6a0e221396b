/*
 * Opens the lab screen and checks the message boxes its controller shows. The style number chooses
 * the PopMsgView kind, the tag passes through to the box, and the sure button reports its answer
 * to the callback. An unknown style shows nothing, and the missing-crystal alert changes screens
 * only when confirmed. Taps go through the application at the centre of a button, converted to
 * window coordinates.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"

#include <memory>
#include <vector>

namespace {

class GameMessageTest : public ImageServiceFixture {
protected:
    void SetUp() override
    {
        ImageServiceFixture::SetUp();
        manager->showView(ViewTypeLab, false);
        screen = std::dynamic_pointer_cast<CommonBaseController>(manager->getLastController());
        ASSERT_NE(screen, nullptr);
    }
    void tapOn(const platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }
    // A box shown without an explicit tag is found through the controller's message tag.
    PopMsgView* shownBox() { return dynamic_cast<PopMsgView*>(app->window().viewWithTag(CommonBaseController::kMessageTag)); }
    int topViewType() const
    {
        auto top = std::dynamic_pointer_cast<ControllerBase>(manager->getLastController());
        // Reports -1 when the top controller is not a ControllerBase.
        return top ? top->CurrentViewType : -1;
    }

    std::shared_ptr<CommonBaseController> screen;
};

TEST_F(GameMessageTest, TheStyleChoosesTheBoxAndTheKeyItsText)
{
    struct Case {
        int style, tag;
        int expectedStyle;
    };
    // Styles 1, 2 and 3 give the sure-and-cancel, sure-only and crystal-cost boxes. The content is
    // the localised text for the key.
    for (const auto& c : std::vector<Case>{{1, 12000, PopMsgView::SureAndCancel},
                                           {2, 7, PopMsgView::SureOnly},
                                           {3, 12000, PopMsgView::CostCrystal}}) {
        SCOPED_TRACE(c.style);
        std::vector<int> answers;
        auto box = screen->showGameMsg("navigateMarket", 150, c.style, c.tag, [&](int answer) { answers.push_back(answer); });
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->popStyle(), c.expectedStyle);
        EXPECT_EQ(box->tag(), c.tag);
        EXPECT_EQ(box->content(), GameBase::getLocalString("navigateMarket"));
        EXPECT_NE(box->superview(), nullptr);
        // Waits 250 ms before tapping and again after, before the next case shows another box.
        app->advance(250);
        tapOn(*box->sureButton());
        EXPECT_EQ(answers, std::vector<int>{PopMsgView::kAnswerSure});
        app->advance(250);
    }
    EXPECT_EQ(screen->showGameMessage("navigateMarket")->popStyle(), PopMsgView::SureOnly);
    // Without a tag argument the box takes the controller's message tag.
    EXPECT_EQ(screen->showGameMsg("navigateMarket", nullptr)->tag(), CommonBaseController::kMessageTag);
}

TEST_F(GameMessageTest, AnUnknownStyleShowsNothing)
{
    const size_t before = app->window().subviews().size();
    for (int style : {0, 4, -1})
        EXPECT_EQ(screen->showGameMsg("navigateMarket", 0, style, nullptr), nullptr);
    EXPECT_EQ(app->window().subviews().size(), before);
}

TEST_F(GameMessageTest, MissingCrystalsOpenTheMallOnlyWhenConfirmed)
{
    const int lab = topViewType();
    screen->alertNeedMoreCrystal();
    auto* box = shownBox();
    ASSERT_NE(box, nullptr);
    app->advance(250);
    // Cancelling leaves the lab on top.
    tapOn(*box->cancelButton());
    app->advance(250);
    EXPECT_EQ(topViewType(), lab);

    screen->alertNeedMoreCrystal();
    box = shownBox();
    ASSERT_NE(box, nullptr);
    app->advance(250);
    tapOn(*box->sureButton());
    app->advance(1000);
    // Confirming changes the top controller to view type 5 within a second.
    EXPECT_EQ(topViewType(), 5);
}

}  // namespace
