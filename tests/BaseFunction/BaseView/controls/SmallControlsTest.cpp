/*
 * Exercises four small controls in a headless app: a link label, a picker-backed text field, a
 * refresh button that becomes a spinner, and a button that swaps its picture for a spinner. Each
 * test attaches the control to the window and feeds it touches, typing or direct calls. It then
 * checks frames, visibility, spinner animation and what the test delegates recorded. The delegates
 * are held by shared pointers that the test can reset, to show that a control copes with its
 * delegate going away.
 */
#include "BaseFunction/BaseView/controls/LinkLabel.h"
#include "BaseFunction/BaseView/controls/LoadButtonView.h"
#include "BaseFunction/BaseView/controls/LoadingButton.h"
#include "BaseFunction/BaseView/controls/UITextViewWithPicker.h"
#include "support/ui/HeadlessAppTest.h"

using namespace platform;

namespace {

class SmallControlsTest : public HeadlessAppTest {
protected:
    // Converts the view's bounds centre into window coordinates, which are the coordinates
    // app->press and app->tap aim at.
    Point centreOf(View& view) { return view.convertPointToView(view.bounds().center(), &app->window()); }
};

// Records each tag the link label reports, in order.
struct LinkTaps : LinkLabelDelegate {
    std::vector<int> tags;
    void myLabel(LinkLabel&, int tag) override { tags.push_back(tag); }
};

TEST_F(SmallControlsTest, LinkLabelReportsATouchThatLiftsOnItAndRestoresItsColour)
{
    auto link = std::make_shared<LinkLabel>(Rect(20, 20, 100, 30));
    link->setTag(42);
    link->setText("more");
    auto taps = std::make_shared<LinkTaps>();
    link->delegate = taps;
    app->window().addSubview(link);
    const Color blue = Color::rgb(0, 0, 255), red = Color::rgb(255, 0, 0);

    // Pressing turns the text red at once. Lifting inside reports the label's tag but keeps the
    // red until 100 ms later, when it returns to blue.
    app->press(centreOf(*link));
    EXPECT_EQ(link->textColor(), red);
    app->release(centreOf(*link));
    EXPECT_EQ(taps->tags, std::vector<int>{42});
    EXPECT_EQ(link->textColor(), red);
    app->advance(100);
    EXPECT_EQ(link->textColor(), blue);

    // Dragging out and lifting outside reports nothing, yet the colour still goes back after the
    // same 100 ms.
    app->press(centreOf(*link));
    app->moveTo({300, 400});
    app->release({300, 400});
    EXPECT_EQ(taps->tags.size(), 1u) << "a touch that ends outside calls nothing";
    app->advance(100);
    EXPECT_EQ(link->textColor(), blue);

    // Resetting the only strong reference shows that the label does not keep its delegate alive;
    // the tap below has to run without calling it.
    taps.reset();  // a delegate that is gone is not called
    app->tap(centreOf(*link));
    app->advance(100);
}

struct Chosen : UITextViewWithPickerDelegate {
    std::vector<std::pair<std::string, std::optional<std::string>>> got;
    void onFinishedWithData(const std::string& data, const std::optional<std::string>& value) override { got.push_back({data, value}); }
};

TEST_F(SmallControlsTest, PickerFieldTakesTheWheelsRowOnDone)
{
    // Three texts but only two values, so row 2 has a text and no value.
    auto field = UITextViewWithPicker::initWithDataArray({"Fire", "Water", "Earth"}, {"1", "2"}, "Element", Rect(10, 10, 200, 30));
    auto chosen = std::make_shared<Chosen>();
    field->pickerDelegate = chosen;
    app->window().addSubview(field);
    EXPECT_EQ(field->text(), "Fire");
    // The wheel takes the keyboard's place at the bottom of a 320 by 480 screen, so its y is 480 -
    // 216 = 264.
    EXPECT_EQ(field->picker->frame(), Rect(0, 480 - 216, 320, 216));

    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->picker->superview()) << "the wheel shows in place of the keyboard";
    // Typed characters are not taken; the field's text changes only through the picker.
    app->type("typed");
    EXPECT_EQ(field->text(), "Fire");

    // setSelectRow only moves the wheel. doneButtonClicked copies the selected row's text into the
    // field, removes the wheel and sends the text and value to the delegate.
    field->setSelectRow(1, false);
    EXPECT_EQ(field->text(), "Fire") << "turning the wheel alone changes nothing";
    field->doneButtonClicked();
    EXPECT_EQ(field->text(), "Water");
    EXPECT_FALSE(field->picker->superview());
    ASSERT_EQ(chosen->got.size(), 1u);
    EXPECT_EQ(chosen->got[0], (std::pair<std::string, std::optional<std::string>>{"Water", "2"}));

    // Row 2 is past the end of the two-item value list, so the value comes back empty while the
    // text is still reported.
    field->setSelectRow(2, false);
    EXPECT_EQ(field->getSelectedData(), "Earth");
    EXPECT_EQ(field->getSelectedValue(), std::nullopt) << "a value list shorter than the texts answers nothing past its end";
    field->doneButtonClicked();
    EXPECT_EQ(chosen->got.back(), (std::pair<std::string, std::optional<std::string>>{"Earth", std::nullopt}));
}

TEST_F(SmallControlsTest, PickerFieldWithoutEntriesStartsEmptyAndDoneOnlyResigns)
{
    // With no rows nothing is selected, so both getters give nullopt and done has nothing to
    // report.
    auto field = UITextViewWithPicker::initWithDataArray({}, {}, "Nothing", Rect(10, 10, 200, 30));
    auto chosen = std::make_shared<Chosen>();
    field->pickerDelegate = chosen;
    app->window().addSubview(field);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->getSelectedData(), std::nullopt);
    EXPECT_EQ(field->getSelectedValue(), std::nullopt);
    field->becomeFirstResponder();
    field->doneButtonClicked();
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(chosen->got.empty());

    // reassignWithDataArray replaces both lists, and the selection then answers row 0's value "5".
    field->reassignWithDataArray({"Wind"}, {"5"});
    EXPECT_EQ(field->getSelectedValue(), "5");
}

// Counts refresh requests from the load button.
struct Refreshes : LoadButtonDelegate {
    int count = 0;
    void onRefresh() override { ++count; }
};

TEST_F(SmallControlsTest, LoadButtonTurnsIntoASpinnerUntilTheRefreshEnds)
{
    // With a title, the button fills the frame and the 22 by 22 spinner is centred with truncated
    // offsets: (101 - 22) / 2 = 39.5 becomes 39, and (45 - 22) / 2 = 11.5 becomes 11.
    auto titled = LoadButtonView::initWithImage(Rect(0, 0, 101, 45), nullptr, nullptr, "Reload");
    EXPECT_EQ(titled->refreshButton->frame(), Rect(0, 0, 101, 45));
    EXPECT_EQ(titled->activityView->frame(), Rect(39, 11, 22, 22));
    EXPECT_EQ(titled->refreshButton->currentTitle(), "Reload");

    auto refreshes = std::make_shared<Refreshes>();
    titled->delegate = refreshes;
    titled->setFrame({20, 100, 101, 45});
    app->window().addSubview(titled);
    // A tap hides the button, starts the spinner and asks the delegate to refresh; endRefresh
    // reverses the swap.
    app->tap(centreOf(*titled->refreshButton));
    EXPECT_EQ(refreshes->count, 1);
    EXPECT_TRUE(titled->refreshButton->isHidden());
    EXPECT_TRUE(titled->activityView->isAnimatingSpinner());
    titled->endRefresh();
    EXPECT_FALSE(titled->refreshButton->isHidden());
    EXPECT_TRUE(titled->activityView->isHidden());

    // With the delegate gone, a tap still swaps the button for the spinner.
    refreshes.reset();
    app->tap(centreOf(*titled->refreshButton));
    EXPECT_TRUE(titled->refreshButton->isHidden()) << "refreshes without a delegate too";

    // A 40 by 30 pixel picture at scale 2 is 20 by 15 points. An untitled button takes the
    // picture's point size rather than the frame, and without a picture that size is zero.
    auto picture = Image::fromPixels(40, 30, 2, std::vector<uint8_t>(40 * 30 * 4, 255));
    auto plain = LoadButtonView::initWithImage(Rect(0, 0, 80, 80), picture, nullptr);
    EXPECT_EQ(plain->refreshButton->frame(), Rect(0, 0, 20, 15));
    EXPECT_EQ(plain->refreshButton->imageForState(ControlState::Normal), picture);
    auto noPicture = LoadButtonView::initWithImage(Rect(0, 0, 80, 80), nullptr, nullptr);
    EXPECT_EQ(noPicture->refreshButton->frame(), Rect(0, 0, 0, 0));
}

TEST_F(SmallControlsTest, LoadingButtonHidesItsPictureAndTakesNoTapsWhileLoading)
{
    // The spinner sits 10 points in from the right edge and is centred vertically: 120 - 22 - 10 =
    // 88 and (40 - 22) / 2 = 9.
    auto button = LoadingButton::initWithFrame(Rect(0, 0, 120, 40));
    EXPECT_EQ(button->activityView->frame(), Rect(88, 9, 22, 22));
    EXPECT_TRUE(button->activityView->isHidden());
    auto icon = Image::fromPixels(4, 4, 2, std::vector<uint8_t>(64, 255));
    button->setImage(icon);

    // Loading disables the button and takes its normal picture away, keeping it aside for
    // endLoading to put back.
    button->startLoading();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->imageForState(ControlState::Normal));
    EXPECT_TRUE(button->activityView->isAnimatingSpinner());
    // The second call must not replace the kept picture with the already empty one, or endLoading
    // would have nothing to restore.
    button->startLoading();  // twice keeps the kept picture
    button->endLoading();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->imageForState(ControlState::Normal), icon);
    EXPECT_TRUE(button->activityView->isHidden());
}

}  // namespace
