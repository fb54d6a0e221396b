/*
 * Drives a Button in a headless app window through taps, presses, drags and releases, and records
 * what its targets see. SetUp registers three targets before each test. The first logs whether the
 * control is highlighted on touch down and on every ending, and the other two log which way a
 * touch ended. A plain tap inside therefore yields highlighted, plain, up inside. Later tests
 * cover disabling, guarded targets that lapse with their owner, per-state pictures and titles that
 * fall back to the normal state, inset and alignment layout, faded drawing, and the closed state
 * with its why-closed action.
 */
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Button.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <functional>
#include <vector>

using namespace platform;

class ControlTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        app = std::make_unique<HeadlessApp>();
        button = View::make<Button>(Rect(100, 100, 80, 40));
        // Tag 10 is how tapTag finds this button in the window.
        button->setTag(10);
        app->window().addSubview(button);
        // The expected logs show that highlight is already off when the end events fire. They also
        // rely on targets for one event running in the order they were added, so "plain" comes
        // before "up inside".
        button->addTarget(ControlEvent::TouchDown | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside |
                              ControlEvent::TouchCancel,
                          [this](Control& c) { events.push_back(c.isHighlighted() ? "highlighted" : "plain"); });
        button->addTarget(ControlEvent::TouchUpInside, [this](Control&) { events.push_back("up inside"); });
        button->addTarget(ControlEvent::TouchUpOutside, [this](Control&) { events.push_back("up outside"); });
    }
    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<Button> button;
    std::vector<std::string> events;
};

TEST_F(ControlTest, TouchUpInsideAndOutside)
{
    // The assertion stops the test when no view with the tag was tapped, since every later
    // expectation depends on that tap.
    ASSERT_TRUE(app->tapTag(10));
    EXPECT_EQ(events, (std::vector<std::string>{"highlighted", "plain", "up inside"}));

    events.clear();
    // (140, 120) is the centre of the frame (100, 100, 80, 40). y 170 lies 30 below its lower edge
    // at 140.
    app->press({140, 120});
    EXPECT_TRUE(button->isHighlighted());
    app->moveTo({140, 170});  // dragged off: no longer highlighted
    EXPECT_FALSE(button->isHighlighted());
    app->release({140, 170});
    EXPECT_EQ(events, (std::vector<std::string>{"highlighted", "plain", "up outside"}));
}

TEST_F(ControlTest, DisabledButtonSendsNothing)
{
    button->setEnabled(false);
    app->tapTag(10);
    // Even the touch-down target stays silent, so a disabled control sends no event at all.
    EXPECT_TRUE(events.empty());
}

TEST_F(ControlTest, GuardedTargetIsSkippedOnceGone)
{
    auto owner = std::make_shared<int>(1);
    int calls = 0;
    // The guarded target runs once. After owner.reset() the second tap skips it, so calls stays 1
    // and not 2.
    button->addTarget(ControlEvent::TouchUpInside, [&](Control&) { ++calls; }, Owner::of(owner));
    app->tapTag(10);
    owner.reset();
    app->tapTag(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlTest, StatesFallBackToNormal)
{
    auto normal = std::make_shared<Image>(10, 10, 1), pressed = std::make_shared<Image>(12, 12, 1),
         selected = std::make_shared<Image>(14, 14, 1);
    button->setBackgroundImage(normal);
    button->setBackgroundImage(pressed, ControlState::Highlighted);
    button->setBackgroundImage(selected, ControlState::Selected);
    button->setTitle("Go");
    button->setTitle("Chosen", ControlState::Selected);
    button->setTitleColor(Color::black());

    EXPECT_EQ(button->currentBackgroundImage(), normal);
    EXPECT_EQ(button->currentTitle(), "Go");
    app->press({140, 120});
    EXPECT_EQ(button->currentBackgroundImage(), pressed);
    EXPECT_EQ(button->currentTitle(), "Go");  // no highlighted title: the normal one
    app->release({140, 120});
    button->setSelected(true);
    EXPECT_EQ(button->currentBackgroundImage(), selected);
    EXPECT_EQ(button->currentTitle(), "Chosen");
    // A title colour set only for the normal state is still found for the selected state.
    EXPECT_EQ(button->titleColorForState(button->state()), Color::black());
    button->setEnabled(false);
    // No disabled picture was set, so turning the button off keeps the selected picture.
    EXPECT_EQ(button->currentBackgroundImage(), selected);
}

TEST_F(ControlTest, InsetsPlacePictureAboveTitle)
{
    // A bottom-bar style button: picture shifted up, title shifted down under it.
    auto icon = std::make_shared<Image>(30, 30, 1);
    button->setFrame({0, 0, 64, 49});
    button->setImage(icon);
    button->setTitle("Lab");
    app->window().layoutIfNeeded();
    // The title width is read after a first layout because the title inset below is built from it.
    float titleWidth = button->titleLabel()->frame().width();
    button->setInsets({}, {2, -30, -28, 0}, {-14, 0, 0, -titleWidth});
    app->window().layoutIfNeeded();
    Rect image = button->imageView()->frame(), title = button->titleLabel()->frame();
    // Both centres land on 32, half of the 64-point width.
    EXPECT_NEAR(image.midX(), 32, 0.5);
    EXPECT_NEAR(title.midX(), 32, 0.5);
    EXPECT_LT(image.midY(), title.minY());
}

TEST_F(ControlTest, ATitleSetToAnEdgeLiesAgainstThatEdgeOfItsArea)
{
    button->setFrame({0, 0, 200, 20});
    button->setTitle("Link");
    // With 6 points taken from each side, the title's area runs from x 6 to 194, and its centre is
    // at 100. Each case measures the distance from the edge or centre it should touch.
    button->setInsets({0, 6, 0, 6}, {}, {});
    const std::vector<std::pair<TextAlignment, std::function<float(const Rect&)>>> cases = {
        {TextAlignment::Left, [](const Rect& title) { return title.minX() - 6; }},
        {TextAlignment::Center, [](const Rect& title) { return title.midX() - 100; }},
        {TextAlignment::Right, [](const Rect& title) { return 194 - title.maxX(); }},
    };
    for (const auto& [alignment, offset] : cases) {
        button->titleLabel()->setTextAlignment(alignment);
        button->setNeedsLayout();
        app->window().layoutIfNeeded();
        // On a failure, the alignment is printed as a number.
        EXPECT_NEAR(offset(button->titleLabel()->frame()), 0, 0.5) << int(alignment);
    }
}

TEST_F(ControlTest, ADisabledButtonFadesThePicturesItHasNoDisabledPicturesFor)
{
    // The middle pixel sampled below is (10, 5) of this 20 by 10 frame.
    button->setFrame({0, 0, 20, 10});
    button->setBackgroundImage(Image::fromPixels(1, 1, 1, {200, 60, 40, 255}));
    // The opacity of the middle pixel as drawn.
    auto drawnAlpha = [&] { return int(HeadlessRenderer::snapshot(*button, 1)->pixelAt(10, 5)[3]); };
    // Alpha drawn while the button is enabled, the baseline for both later checks.
    const int answering = drawnAlpha();
    button->setEnabled(false);
    EXPECT_LT(drawnAlpha(), answering);
    // A picture of its own for the disabled state is drawn as it is.
    button->setBackgroundImage(Image::fromPixels(1, 1, 1, {90, 90, 90, 255}), ControlState::Disabled);
    // Both pictures are fully opaque, so drawing the disabled one unfaded gives the same alpha as
    // the enabled state.
    EXPECT_EQ(drawnAlpha(), answering);
}

TEST_F(ControlTest, AClosedButtonIsDrawnFadedAndItsTapOnlySaysWhyUntilItReopens)
{
    button->setFrame({0, 0, 20, 10});
    button->setBackgroundImage(Image::fromPixels(1, 1, 1, {200, 60, 40, 255}));
    auto drawnAlpha = [&] {
        // Layout runs before each snapshot so that pending changes from enabling or closing are
        // drawn.
        app->window().layoutIfNeeded();
        return int(HeadlessRenderer::snapshot(*button, 1)->pixelAt(10, 5)[3]);
    };
    const int open = drawnAlpha();
    button->setEnabled(false);
    const int disabled = drawnAlpha();
    button->setEnabled(true);
    int whyClosed = 0;
    button->setWhyClosedAction([&](Control&) { ++whyClosed; });

    // Closing leaves the button enabled, yet it draws at the disabled alpha, and a tap runs only
    // the why-closed action.
    button->setClosed(true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(drawnAlpha(), disabled) << "drawn as a disabled button is";
    app->tap({10, 5});
    EXPECT_EQ(whyClosed, 1);
    EXPECT_TRUE(events.empty()) << "no action of its own runs";
    // Dragged off before the finger lifts: not a tap, no answer.
    app->press({10, 5});
    app->moveTo({10, 60});
    app->release({10, 60});
    // A press dragged off the button and released outside does not count as a tap.
    EXPECT_EQ(whyClosed, 1);
    EXPECT_TRUE(events.empty());

    button->setClosed(false);
    EXPECT_EQ(drawnAlpha(), open);
    app->tap({10, 5});
    EXPECT_EQ(whyClosed, 1);
    // Once reopened, a tap reaches the ordinary targets again and no longer runs the why-closed
    // action.
    EXPECT_EQ(events, (std::vector<std::string>{"highlighted", "plain", "up inside"}));
}

TEST_F(ControlTest, AClosedButtonThatIsAlsoDisabledTakesNoTap)
{
    int whyClosed = 0;
    button->setWhyClosedAction([&](Control&) { ++whyClosed; });
    button->setClosed(true);
    button->setEnabled(false);
    app->tapTag(10);
    // When the button is both closed and disabled, the disabled state wins and nothing runs.
    EXPECT_EQ(whyClosed, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ControlTest, AWhyClosedActionWithAGuardedTargetIsSkippedOnceTheTargetIsGone)
{
    auto owner = std::make_shared<int>(1);
    int whyClosed = 0;
    button->setWhyClosedAction([&](Control&) { ++whyClosed; }, Owner::of(owner));
    button->setClosed(true);
    app->tapTag(10);
    owner.reset();
    app->tapTag(10);
    // Like ordinary targets, the guarded why-closed action is skipped once its owner is gone.
    EXPECT_EQ(whyClosed, 1);
    EXPECT_TRUE(events.empty());
}
