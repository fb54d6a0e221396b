/*
 * Drives PopMsgView message boxes through a headless app on top of the lab screen. Each test
 * builds a box with one of its factory functions and shows it through the fixture's shown helper.
 * It then taps or calls into the box and checks the answers the callback recorded. Answer 1 stands
 * for confirming and 2 for every other way of closing; a box must answer once and then leave its
 * superview after its fade. Other tests check button texts and frames on phone and tablet, the
 * panel size around a custom view, tutorial notifications and where the confirm button sits
 * against a tutorial opening.
 */
#include "../image/ImageServiceFixture.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/tutorial/TutorialOption.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"

#include <cmath>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class PopMsgViewTest : public ImageServiceFixture {
protected:
    void SetUp() override
    {
        ImageServiceFixture::SetUp();
        // Each box is shown over the lab screen, so there is a screen under it for touches that
        // miss the panel.
        manager->showView(ViewTypeLab, false);
    }
    // Taps the centre of a view converted into window coordinates, since the app's tap takes a
    // window point.
    void tapOn(const platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }
    std::shared_ptr<PopMsgView> shown(std::shared_ptr<PopMsgView> box)
    {
        // Every answer the box gives is appended to answers, so a test can tell a single answer
        // from a repeated one.
        box->showView([this](int answer) { answers.push_back(answer); });
        // The 250 ms step gives the box its appearing time before any test touches it.
        app->advance(250);
        return box;
    }
    std::string buttonText(const std::shared_ptr<platform::Button>& button)
    {
        // Only a PopButton carries text; any other kind of button, or a null one, reads as empty.
        auto* pop = dynamic_cast<PopButton*>(button.get());
        return pop ? pop->getButtonText().value_or("") : "";
    }
    std::vector<int> answers;
};

TEST_F(PopMsgViewTest, EachWayOfClosingAnswersOnce)
{
    struct Case {
        const char* name;
        std::function<void(PopMsgView&)> act;
        int answer;
    };
    // Confirming answers 1; cancel, the close button and a touch at (10, 10), outside the panel,
    // all answer 2.
    std::vector<Case> cases = {
        {"sure", [&](PopMsgView& box) { tapOn(*box.sureButton()); }, 1},
        {"cancel", [&](PopMsgView& box) { tapOn(*box.cancelButton()); }, 2},
        {"close", [&](PopMsgView& box) { tapOn(*box.closeButton()); }, 2},
        {"touch away", [&](PopMsgView&) { app->tap({10, 10}); }, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // answers is shared across cases, so it is cleared before each new box.
        answers.clear();
        auto box = shown(PopMsgView::initPopWithData("Leave the tower?"));
        EXPECT_EQ(box->contentLabel()->text(), "Leave the tower?");
        c.act(*box);
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        // A touch while it fades out does not answer again.
        app->tap({10, 10});
        // After the fade the box is expected out of the view tree, and the stray touch must have
        // left answers unchanged.
        app->advance(250);
        EXPECT_EQ(box->superview(), nullptr);
        EXPECT_EQ(answers, std::vector<int>{c.answer});
    }
}

TEST_F(PopMsgViewTest, CrystalCostShowsTheCostWithTheCrystalIcon)
{
    // The cost 150 becomes the confirm button's text, and a cost box has no cancel button.
    auto box = shown(PopMsgView::initCostCrystalPop("Buy?", 150));
    ASSERT_NE(box->sureButton(), nullptr);
    EXPECT_EQ(buttonText(box->sureButton()), "150");
    EXPECT_EQ(box->cancelButton(), nullptr);
    tapOn(*box->sureButton());
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(PopMsgViewTest, OkOnlyBoxHasOneButtonOnPhoneAndTablet)
{
    for (bool tablet : {false, true}) {
        platform::Device::current().setTablet(tablet);
        auto box = PopMsgView::initWithSure("Saved");
        ASSERT_NE(box->sureButton(), nullptr);
        EXPECT_EQ(box->cancelButton(), nullptr);
        EXPECT_EQ(buttonText(box->sureButton()), GameBase::getLocalString("btnSureText"));
        if (tablet) {
            // Only the tablet layout pins the confirm button to 130 x 48.
            EXPECT_EQ(box->sureButton()->frame().size, (platform::Size{130, 48}));
        }
        auto panel = box->panel()->frame();
        // On both devices the close button sits at the panel's top-right corner, with the same
        // right edge and the same top.
        EXPECT_EQ(box->closeButton()->frame().maxX(), panel.maxX());
        EXPECT_EQ(box->closeButton()->frame().y(), panel.y());
    }
    // The Device flag is global, so it is set back to phone so that later tests do not inherit
    // tablet mode.
    platform::Device::current().setTablet(false);
}

TEST_F(PopMsgViewTest, ConfirmingDuringTheTutorialTellsTheOverlayAroundTheClose)
{
    std::vector<std::string> seen;
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const char* name : {"NotifyHideToturialArrow", "NotifyToturialNext"})
        center.addObserver(platform::Owner::keyed(this), name, [&, name](const platform::Notification&) { seen.push_back(name); });
    for (int newer : {1, 0}) {
        seen.clear();
        answers.clear();
        // isNewer 1 expects the hide-arrow notification and then the next-step one; 0 expects
        // neither, while the box still answers 1.
        GameData::shareInstance()->isNewer = newer;
        auto box = shown(PopMsgView::initWithSure("Well done"));
        // Calls the confirm handler directly instead of tapping, so no touch routing is involved.
        box->SureButtonTouch(nullptr);
        auto expected = newer ? std::vector<std::string>{"NotifyHideToturialArrow", "NotifyToturialNext"} : std::vector<std::string>{};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(answers, std::vector<int>{1});
        // Lets the closing box finish before the next pass shows another one.
        app->advance(300);
    }
    // The lambdas hold seen by reference, so they are removed before it goes out of scope.
    center.removeObserver(this);
}

// The tutorial lets touches through only where its step points; when it points at a box's confirm
// button (unlocking a lab slot), the whole button must lie in that opening.
TEST_F(PopMsgViewTest, TheConfirmButtonLiesInTheTutorialsOpening)
{
    auto screen = platform::Screen::size();
    // The tutorial's rects depend on the screen size, so the size is set before the step is read.
    TutorialOption::setScreenSize(screen.width, screen.height);
    auto opening = TutorialOption::getTutorialGroup("Tutorial7")->at(2)->rect();
    auto box = shown(PopMsgView::initCostCrystalPop("Unlock the slot?", 10));
    auto button = box->sureButton()->frame();
    // The opening is a little smaller than the button with its crystal.
    constexpr float kSlack = 3;
    // Horizontally only the button's centre must fall inside the opening; vertically both edges
    // must, with kSlack points of give at the top and the bottom.
    EXPECT_GE(button.midX(), opening.x);
    EXPECT_LE(button.midX(), opening.x + opening.width);
    EXPECT_GE(button.minY(), opening.y - kSlack);
    EXPECT_LE(button.maxY(), opening.y + opening.height + kSlack);
}

TEST_F(PopMsgViewTest, ACustomViewGetsAPanelAtLeastThePictureSize)
{
    auto picture = ImageService::load("pop_view_bg")->size();
    auto screen = platform::Screen::size();
    struct Case {
        platform::Size content;
        platform::Size panel;
    };
    // The panel keeps the picture's size unless the view and its margins of 24 need more.
    auto panelFor = [&](platform::Size content) {
        // For content of 100 x 100 this gives 148 x 148, unless the picture is larger in either
        // direction.
        return platform::Size{std::max(content.width + 48, picture.width), std::max(content.height + 48, picture.height)};
    };
    // The second case is 100 wider than the picture, so the width becomes picture.width + 148
    // while the height still follows panelFor.
    std::vector<Case> cases = {{{100, 100}, panelFor({100, 100})}, {{picture.width + 100, 100}, {picture.width + 148, panelFor({0, 100}).height}}};
    for (auto& c : cases) {
        auto content = platform::View::make(platform::Rect({0, 0}, c.content));
        auto box = PopMsgView::initWithView(content);
        auto panel = box->panel()->frame();
        EXPECT_EQ(panel.size, c.panel);
        // The panel is centred horizontally and floored to a whole point.
        EXPECT_EQ(panel.x(), std::floor((screen.width - c.panel.width) / 2));
        EXPECT_EQ(content->frame().origin, (platform::Point{panel.x() + 24, panel.y() + 24}));
        // A box around a custom view gets no close button.
        EXPECT_EQ(box->closeButton(), nullptr);
    }
}

TEST_F(PopMsgViewTest, WithoutACallbackTheBoxOnlyCloses)
{
    auto box = PopMsgView::initPopWithData("Hello");
    // An empty Answer function is passed; confirming must still close the box without calling it.
    box->showView(PopMsgView::Answer{});
    app->advance(250);
    tapOn(*box->sureButton());
    app->advance(250);
    EXPECT_EQ(box->superview(), nullptr);
}
