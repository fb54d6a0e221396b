/*
 * Tests the helpers CommonBaseController gives its screens: alerts, the submission overlay, the
 * toast, the photo sheet and picker, spinner layers, the load placeholder, the launch picture, the
 * data-load notification and going back. HelperScreen journals the callbacks the helpers route
 * back to the screen, and SetUp pushes one such screen. The fixture finds helper views by their
 * type among subviews and taps alert buttons at their centres in window coordinates.
 */
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/waiting/LoadingView.h"
#include "BaseFunction/BaseView/waiting/TipView.h"
#include "image/ImageServiceFixture.h"
#include "platform/foundation/Json.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"

#include <string>
#include <vector>

using namespace platform;

namespace {
using Journal = std::vector<std::string>;

class HelperScreen : public CommonBaseController {
public:
    void alertView(AlertView& alert, int buttonIndex) override
    {
        journal.push_back("alert " + std::to_string(alert.tag()) + " " + std::to_string(buttonIndex));
    }
    void onPickerImage(const ImagePtr&) override { journal.push_back("picture"); }
    void onReloadClick() override { journal.push_back("reload"); }
    void onDataLoaded(int type, bool isSuccessful) override
    {
        journal.push_back("loaded " + std::to_string(type) + (isSuccessful ? " ok" : " failed"));
    }
    Journal journal;
};

// Looks only at direct subviews of the given type; nested views are not searched.
template <class T> std::vector<std::shared_ptr<T>> subviewsOf(View& host)
{
    std::vector<std::shared_ptr<T>> found;
    for (auto& view : host.subviews())
        if (auto typed = std::dynamic_pointer_cast<T>(view)) found.push_back(typed);
    return found;
}

class ControllerHelpersTest : public ImageServiceFixture {
protected:
    void SetUp() override
    {
        ImageServiceFixture::SetUp();
        screen = ControllerBase::alloc<HelperScreen>();
        manager->pushController(screen, false);
    }
    // Each alert sits inside a veil view on the window, so the search goes one level below the
    // window's subviews; it answers nullptr when no alert is shown.
    std::shared_ptr<AlertView> shownAlert()
    {
        for (auto& veil : app->window().subviews())
            if (auto alerts = subviewsOf<AlertView>(*veil); !alerts.empty()) return alerts.front();
        return nullptr;
    }
    void tapButton(AlertView& alert, int index)
    {
        auto button = alert.buttonAtIndex(index);
        ASSERT_TRUE(button);
        // Taps the button's centre, converted to window coordinates, so the tap goes through
        // normal hit testing.
        app->tap(button->convertPointToView(button->bounds().center(), &app->window()));
    }
    std::shared_ptr<HelperScreen> screen;
};

// The fourth argument is the tag passed to alertView. A zero third argument waits for a tap, while
// 2.0f closes the error alert after 2000 ms and reports button 0. An alert answered before its
// timer runs out is not answered again when the timer fires.
TEST_F(ControllerHelpersTest, AlertsAnswerTheirButtonOnceAndATimedOneClosesItself)
{
    screen->showInfoAlert("Title", "Message", 0, 7);
    auto info = shownAlert();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(info->buttonTitleAtIndex(1), "确定");
    tapButton(*info, 1);
    EXPECT_EQ(screen->journal, Journal{"alert 7 1"});

    screen->journal.clear();
    screen->showErrorAlert("Title", "Failed", 2.0f, 8);
    auto error = shownAlert();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->numberOfButtons(), 1);
    EXPECT_EQ(error->buttonTitleAtIndex(0), "确定");
    app->advance(2000);
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(screen->journal, Journal{"alert 8 0"}) << "closed as if its first button had been tapped";

    screen->journal.clear();
    screen->showInfoAlert("Title", "Message", 1.0f, 9);
    tapButton(*shownAlert(), 0);
    app->advance(1000);
    EXPECT_EQ(screen->journal, Journal{"alert 9 0"}) << "an answered alert is not closed again";
}

// setHttpInfoState does nothing before an overlay exists. The overlay reports kSubmitting while it
// grows in, until 499 ms, then switches at 500 ms to the requested end state and end point, and
// takes itself off the window 3000 ms later.
TEST_F(ControllerHelpersTest, SubmissionOverlayGrowsInShowsItsEndStateAndGoesAway)
{
    screen->setHttpInfoState(CommonHttpLoadView::kSucceeded);  // nothing to set yet
    screen->showHttpInfoView();
    auto overlays = subviewsOf<CommonHttpLoadView>(app->window());
    ASSERT_EQ(overlays.size(), 1u);
    auto overlay = overlays.front();
    EXPECT_TRUE(overlay->isAnimating());
    screen->setHttpInfoStateWithPoint(CommonHttpLoadView::kFailed, {300, 20});
    app->advance(499);
    EXPECT_EQ(overlay->currentLoadType(), CommonHttpLoadView::kSubmitting);
    app->advance(1);
    EXPECT_EQ(overlay->currentLoadType(), CommonHttpLoadView::kFailed);
    EXPECT_EQ(overlay->EndPoint, (Point{300, 20}));
    app->advance(3000);
    EXPECT_FALSE(overlay->superview()) << "its close callback takes it off the window";
}

// A second showTipInfo reuses the toast on the screen's view and replaces its text. Its bottom
// sits 40 points above the 568-point screen, at maxY 528. Passing true puts the toast on the
// window instead, and by 2000 ms the screen's toast is gone.
TEST_F(ControllerHelpersTest, ToastIsReusedOnItsHostAndSitsFortyPointsAboveTheBottom)
{
    screen->showTipInfo("One");
    screen->showTipInfo("Two");
    auto tips = subviewsOf<TipView>(*screen->view());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.front()->labTitle->text(), "Two");
    EXPECT_EQ(tips.front()->frame().maxY(), 568 - 40);

    screen->showTipInfo("On top", true);
    EXPECT_EQ(subviewsOf<TipView>(app->window()).size(), 1u);
    app->advance(2000);
    EXPECT_TRUE(subviewsOf<TipView>(*screen->view()).empty());
}

// Cancel, at button 0, opens no picker. The album button opens a picker that on the desktop closes
// with no picture, so no callback reaches the screen. showPhotoPicker falls back to the photo
// library because the desktop has no camera.
TEST_F(ControllerHelpersTest, PhotoSheetOffersAlbumAndCameraAndTheDesktopAnswersNoPicture)
{
    screen->showPhotoSheet();
    auto sheet = shownAlert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->buttonTitleAtIndex(1), "从相册上传");
    EXPECT_EQ(sheet->buttonTitleAtIndex(2), "拍照上传");
    tapButton(*sheet, 0);
    EXPECT_FALSE(shownAlert());
    EXPECT_FALSE(screen->imgPicker) << "cancel opens nothing";

    screen->showPhotoSheet();
    tapButton(*shownAlert(), 1);
    app->runUntilIdle();
    EXPECT_FALSE(screen->imgPicker) << "the album answered and its picker closed";
    EXPECT_TRUE(screen->journal.empty()) << "no picture, no alert answer";

    screen->showPhotoPicker(1);
    ASSERT_TRUE(screen->imgPicker);
    EXPECT_EQ(screen->imgPicker->sourceType, ImagePicker::Source::PhotoLibrary) << "the desktop has no camera";
    app->runUntilIdle();
    EXPECT_FALSE(screen->imgPicker);
    EXPECT_TRUE(screen->journal.empty());
}

// showCenterLoad puts a layer below the 48-point top bar (0, 48, 320, 520) with a 24-point spinner
// centred on the given point: 160 − 12 = 148 and 100 − 12 = 88. showFullLoad replaces that layer
// with one over the whole screen, and closeFullLoad removes it.
TEST_F(ControllerHelpersTest, SpinnerLayerLiesBelowTheTopBarOrOverTheScreenOneAtATime)
{
    screen->showCenterLoad({160, 100});
    ASSERT_EQ(screen->view()->subviews().size(), 1u);
    auto layer = screen->view()->subviews().back();
    EXPECT_EQ(layer->frame(), (Rect{0, 48, 320, 520}));
    auto spinner = subviewsOf<ActivityIndicator>(*layer);
    ASSERT_EQ(spinner.size(), 1u);
    EXPECT_EQ(spinner.front()->frame(), (Rect{148, 88, 24, 24}));
    EXPECT_TRUE(spinner.front()->isAnimatingSpinner());

    screen->showFullLoad({160, 284});
    ASSERT_EQ(screen->view()->subviews().size(), 1u);
    EXPECT_EQ(screen->view()->subviews().back()->frame(), (Rect{0, 0, 320, 568}));
    screen->closeFullLoad();
    EXPECT_TRUE(screen->view()->subviews().empty());
}

// The placeholder starts in state 1 with the list background and the empty-list picture. In state
// 3 a tap reaches onReloadClick within 200 ms. showLoadView(2) replaces the earlier placeholder,
// and state 0 removes it.
TEST_F(ControllerHelpersTest, LoadPlaceholderFollowsItsStateReloadsThroughTheScreenAndClosesAtZero)
{
    screen->showLoadView();
    auto placeholders = subviewsOf<CommonLoadingView>(*screen->view());
    ASSERT_EQ(placeholders.size(), 1u);
    auto placeholder = placeholders.front();
    EXPECT_EQ(placeholder->loadState(), 1);
    EXPECT_EQ(placeholder->backgroundColor(), Color::rgb(239, 239, 244));
    ASSERT_TRUE(placeholder->_emptyView);
    EXPECT_TRUE(placeholder->_emptyView->image()) << "with the empty-list picture";

    screen->setLoadViewState(3);
    app->tap({160, 300});
    app->advance(200);
    EXPECT_EQ(screen->journal, Journal{"reload"});

    screen->showLoadView(2);
    EXPECT_FALSE(placeholder->superview()) << "a new one replaces the earlier one";
    screen->setLoadViewState(0);
    EXPECT_TRUE(subviewsOf<CommonLoadingView>(*screen->view()).empty());
}

// showLoadAnimal adds a LoadingView to the navigation host with the 320×568 launch picture under
// kImageTag, and closeLoadAnimal removes it.
TEST_F(ControllerHelpersTest, LaunchPictureCoversTheNavigationViewUntilClosed)
{
    screen->showLoadAnimal();
    auto pictures = subviewsOf<LoadingView>(host());
    ASSERT_EQ(pictures.size(), 1u);
    auto* launch = dynamic_cast<ImageView*>(pictures.front()->viewWithTag(LoadingView::kImageTag));
    ASSERT_TRUE(launch && launch->image());
    EXPECT_EQ(launch->image()->size(), (Size{320, 568})) << "the tall phone's launch picture";
    screen->closeLoadAnimal();
    EXPECT_TRUE(subviewsOf<LoadingView>(host()).empty());
}

// onDataLoaded is called only for a two-element array whose first element is a number: 1 reports
// ok and 0 reports failed. A single element, a string type or an object call nothing.
TEST_F(ControllerHelpersTest, DataLoadNotificationAnswersOnlyAWellFormedPair)
{
    const std::vector<std::pair<Json, std::string>> cases = {
        {Json::array({3, 1}), "loaded 3 ok"},
        {Json::array({4, 0}), "loaded 4 failed"},
        {Json::array({4}), ""},
        {Json::array({"3", 1}), ""},
        {Json::object(), ""},
    };
    for (const auto& [pair, expected] : cases) {
        screen->journal.clear();
        screen->onHttpDataLoaded({"DataLoaded", nullptr, pair, {}});
        EXPECT_EQ(screen->journal, expected.empty() ? Journal{} : Journal{expected}) << pair.dump();
    }
}

// backClick from another screen shows the lab.
TEST_F(ControllerHelpersTest, BackGoesToTheLab)
{
    manager->showView(ViewTypeCall, false);
    screen->backClick(nullptr);
    EXPECT_EQ(manager->getLastView(), ViewTypeLab);
}

}  // namespace
