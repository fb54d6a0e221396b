/*
 * Checks ModalAlert's blocking questions. Each call shows an alert in the headless window and does
 * not return until a button is tapped, then answers with what that tap means. Because the call
 * blocks, each test first schedules its answer with answerLater. That callback runs on the main
 * run loop during the nested wait, finds the alert, can inspect it, and taps one button. The cases
 * cover yes/no and confirm titles, indexed choices with an optional cancel, formatted text, the
 * text prompt and its delayed move, and the immediate no-answer when there is no window.
 */
#include "BaseFunction/BaseView/alert/ModalAlert.h"
#include "BaseFunction/BaseView/alert/ModalAlertDelegate.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertView.h"
#include "support/ui/HeadlessAppTest.h"

#include <functional>

using namespace platform;

namespace {

// Adds helpers that find and answer the alert from inside the nested wait.
class ModalAlertTest : public HeadlessAppTest {
protected:

    // Searches one level below each of the window's subviews, since the alert is a child of a view
    // on the window; it returns null once the alert has gone.
    std::shared_ptr<AlertView> shownAlert()
    {
        for (auto& veil : app->window().subviews())
            for (auto& view : veil->subviews())
                if (auto alert = std::dynamic_pointer_cast<AlertView>(view)) return alert;
        return nullptr;
    }

    // While the caller waits in the alert, `ms` later: looks at the alert, then taps a button.
    void answerLater(int64_t ms, int index, std::function<void(AlertView&)> look = {})
    {
        // index and look are captured by value because the callback fires after answerLater has
        // returned.
        RunLoop::main().after(ms, [this, index, look] {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            if (look) look(*alert);
            auto button = alert->buttonAtIndex(index);
            ASSERT_TRUE(button);
            // The tap goes to the button's centre converted into window coordinates, so it is
            // hit-tested like a real touch.
            app->tap(button->convertPointToView(button->bounds().center(), &app->window()));
        });
    }

};

TEST_F(ModalAlertTest, YesNoAndConfirmAnswerTheTappedButton)
{
    struct Case {
        std::function<bool()> show;
        std::vector<std::string> titles;
        int tapped;
        bool answer;
    };
    // Each case pairs a call with the titles it must show and the answer for the tapped index: ask
    // answers true for its first button, confirm for its second, and the one-button alert answers
    // true.
    const std::vector<Case> cases = {
        {[] { return ModalAlert::ask("Leave?"); }, {"是", "否"}, 0, true},
        {[] { return ModalAlert::ask("Leave?"); }, {"是", "否"}, 1, false},
        {[] { return ModalAlert::confirm("Sell?"); }, {"Cancel", "OK"}, 0, false},
        {[] { return ModalAlert::confirm("Sell?"); }, {"Cancel", "OK"}, 1, true},
        {[] { return ModalAlert::alert("Done"); }, {"好"}, 0, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> titles;
        answerLater(100, c.tapped, [&](AlertView& alert) {
            for (int i = 0; i < alert.numberOfButtons(); ++i) titles.push_back(alert.buttonTitleAtIndex(i));
        });
        EXPECT_EQ(c.show(), c.answer) << c.titles[static_cast<size_t>(c.tapped)];
        EXPECT_EQ(titles, c.titles);
        EXPECT_FALSE(shownAlert()) << "the alert goes away with the tap";
    }
}

TEST_F(ModalAlertTest, AskWithCancelAndButtonsAnswersTheIndexWhileTimersGoOn)
{
    int ticks = 0;
    // A repeating 50 ms timer counts ticks while the alerts wait.
    RunLoop::main().addTimer(50, true, [&] { ++ticks; });
    for (int tapped = 0; tapped < 3; ++tapped) {
        answerLater(500, tapped);
        // With a cancel title, the answer equals the tapped button index, 0 through 2.
        EXPECT_EQ(ModalAlert::ask("Pick", std::string("Back"), {"Fire", "Water"}), static_cast<size_t>(tapped));
    }
    // Three waits of 500 ms at one tick per 50 ms give 3 × 10 = 30 ticks.
    EXPECT_EQ(ticks, 30) << "timers keep firing during the nested wait";
    answerLater(100, 1);
    EXPECT_EQ(ModalAlert::ask("Pick", std::nullopt, {"Fire", "Water"}), 1u) << "without cancel the first title is 0";
}

TEST_F(ModalAlertTest, SayFormatsItsTextBeforeShowingIt)
{
    std::string title;
    answerLater(100, 0, [&](AlertView& alert) { title = alert.title() + "|" + alert.buttonTitleAtIndex(0); });
    // %d takes the number and %@ the string, giving "Floor 3 of Ember"; the single button reads
    // Okay.
    ModalAlert::say("Floor %d of %@", {3, "Ember"});
    EXPECT_EQ(title, "Floor 3 of Ember|Okay");
}

TEST_F(ModalAlertTest, TextQueryAnswersTheTypedTextOrNothingForCancel)
{
    struct Case {
        std::string typed;
        int tapped;
        std::optional<std::string> answer;
    };
    // Cancel (index 0) answers nothing even when text was typed. The other button answers the
    // typed text, and an empty field answers an empty string rather than nothing.
    for (const Case& c : {Case{"Rook", 0, std::nullopt}, Case{"Rook", 1, "Rook"}, Case{"", 1, ""}}) {
        Point centre;
        bool focused = false;
        // The field gets the keyboard once the alert has moved up, 0.7 s after it shows.
        RunLoop::main().after(800, [&, typed = c.typed] {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            auto* field = dynamic_cast<TextField*>(alert->viewWithTag(ModalAlertDelegate::kTextFieldTag));
            ASSERT_TRUE(field);
            focused = field->isEditing();
            centre = alert->center();
            app->type(typed);
        });
        // The tap is scheduled 100 ms after the typing, so it lands on the filled field.
        answerLater(900, c.tapped);
        EXPECT_EQ(ModalAlert::askWithTextPrompt("Name?", "your name"), c.answer);
        EXPECT_TRUE(focused);
        // At 800 ms the alert has already moved, and its centre is at 160, 180.
        EXPECT_EQ(centre, (Point{160, 180}));
    }
}

TEST_F(ModalAlertTest, TextQueryAnsweredBeforeTheMoveLeavesNothingBehind)
{
    answerLater(100, 1);
    // Tapping the Yes button at 100 ms, well before the 0.7 s move, answers the empty text.
    EXPECT_EQ(ModalAlert::textQueryWith("Code?", "", "No", "Yes"), std::optional<std::string>(""));
    EXPECT_FALSE(RunLoop::main().hasPendingWork()) << "the delayed move is cancelled with the answer";
}

TEST_F(ModalAlertTest, WithoutAWindowAnAlertAnswersNoAtOnce)
{
    // Dropping the app leaves no window, so each kind of alert returns its no-answer at once
    // (false, nothing or kNoAnswer) and a no-window message is logged.
    app.reset();
    EXPECT_FALSE(ModalAlert::confirm("Sell?"));
    EXPECT_FALSE(ModalAlert::ask("Leave?"));
    EXPECT_EQ(ModalAlert::askWithTextPrompt("Name?", ""), std::nullopt);
    EXPECT_EQ(ModalAlert::ask("Pick", std::string("Back"), {"Fire"}), ModalAlertDelegate::kNoAnswer);
    EXPECT_TRUE(loggedContains("no window"));
}

}  // namespace
