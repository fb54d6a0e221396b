/*
 * Drives the game headlessly as a player would, inside a gtest fixture. SetUp makes a HeadlessApp,
 * startGame runs the game's own launch on its window, and taps go through the window's hit-testing
 * at on-screen points. The finders walk the view tree front-most first, so find returns what a
 * player sees on top. Game time passes only through play and playUntil. Restarts destroy delegate
 * and app and build a new app on the same data, and a loopback server, once made, outlives them
 * and is pointed at again after each.
 */
#include "PlayThroughTest.h"
#include "ScreenLook.h"
#include "ScreenLookKnownProblems.h"

#include "BaseFunction/BaseView/PopViewBase.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "app/ScreenGallery.h"
#include "model/GameSaveWriter.h"
#include "model/battle/BattleWorld.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/TypeName.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "screens/tower/quests/BattleTutorialView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// typeid on a reference yields the dynamic type, so a subclass's name is given rather than
// platform::View's.
std::string className(const platform::View& view) { return platform::typeName(typeid(view)); }

// Drawn last is in front: children in reverse order come before their parent.
void collectFrontMostFirst(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<platform::View>>& out)
{
    // A hidden or nearly transparent view drops its whole subtree. For a parent P with children A
    // then B (B drawn last), the output is B's subtree, A's subtree, then P.
    if (view->isHidden() || view->alpha() < 0.01f) return;  // as hit-testing sees it
    const auto& children = view->subviews();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collectFrontMostFirst(*child, out);
    out.push_back(view);
}
}  // namespace

void PlayThroughTest::SetUp()
{
    BrinholdTest::SetUp();
    app = std::make_unique<HeadlessApp>();
}

void PlayThroughTest::TearDown()
{
    // The game is ended first, awaiting pending image and save work, while the loopback server
    // still listens.
    endGame();
    if (server_) server_->stop();
    // The battle world outlives the shared instances' resets; the next test's start-up plugs its own.
    BattleWorld::setShared(nullptr);
    BrinholdTest::TearDown();
}

void PlayThroughTest::TearDownTestSuite()
{
    // Outside a running suite there is nothing to check.
    if (const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite())
        expectEachMatched(KnownProblems::unmatchedOfSuite(suite->name()));
}

void PlayThroughTest::expectEachMatched(const std::vector<const KnownProblem*>& unmatched)
{
    // A suite that ran in part, or failed before it reached a look, proves nothing of the looks it missed.
    const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    // Any filter, failure or skip leaves the list unchecked, since unmatched entries may belong to
    // tests that did not run.
    if (!suite || suite->test_to_run_count() != suite->total_test_count() || !suite->Passed() || suite->skipped_test_count() > 0) return;
    for (const auto* known : unmatched)
        ADD_FAILURE() << "no look finds this known problem any more; take it off its list: " << KnownProblems::describe(*known);
}

void PlayThroughTest::expectLooksRight(const std::string& step)
{
    // Assumes it runs inside a test, as current_test_suite is dereferenced unchecked.
    const std::string where = KnownProblems::stepName(::testing::UnitTest::GetInstance()->current_test_suite()->name(), step);
    // The page is what the gallery names it by: the front-most popup's class, else the screen's.
    std::string page;
    // Any visible popup outranks the navigation screen, and find gives the front-most one.
    if (auto popup = find<PopViewBase>()) page = className(*popup);
    else if (const auto* screen = topScreen().get()) page = platform::typeName(typeid(*screen));
    for (const auto& problem : ScreenLook(app->window()).problems())
        if (!KnownProblems::knows(where, page, problem)) ADD_FAILURE() << where << " (" << page << "): " << problem;
}

void PlayThroughTest::endGame()
{
    // Image warm-up and queued save writes are awaited before the delegate and app go, so a
    // restart on the same folder sees every save.
    ImageHelper::waitForWarmUp();
    GameSaveWriter::shareInstance()->waitUntilIdle();
    // The delegate holds the game wired to the app's window, so it goes before the app.
    delegate.reset();
    app.reset();
    platform::SdlAudioPlayer::closeAudio();
}

void PlayThroughTest::startGame()
{
    startGameBeforeFirstFrame();
    // As the game's window does: the first frame, then what waited for it.
    app->render();
    app->runUntilIdle();
}

void PlayThroughTest::startGameBeforeFirstFrame()
{
    delegate = GameLaunch::start(app->sharedWindow());
    // Lets start-up work queued by the launch finish before the test looks at the screen.
    app->runUntilIdle();
}

void PlayThroughTest::startReturningPlayer(const std::function<void(GameData&)>& change)
{
    ScreenGallery::passTutorial();
    auto data = GameData::shareInstance();
    // The edit happens after the tutorial is marked passed, so it can override that progress too.
    if (change) change(*data);
    data->saveObject(false);
    // The write must be on disk before restartKeepingData resets the shared state it came from.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    restartKeepingData();
    pointAtGameServer();
    startGame();
}

void PlayThroughTest::quitAndRestart()
{
    // Terminating runs the game's own quit path, which saves, before the restart below.
    platform::Application::shared()->terminate();
    restartAfterKill();
}

void PlayThroughTest::restartAfterKill()
{
    endGame();
    restartKeepingData();
    pointAtGameServer();
    // endGame reset the old app, so a fresh one is needed for the new launch.
    app = std::make_unique<HeadlessApp>();
    startGame();
}

bool PlayThroughTest::asksToEndProcess() const
{
    SDL_Event event;
    // SDL_PEEKEVENT leaves the quit event queued, so asking twice answers the same.
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

void PlayThroughTest::pointAtGameServer()
{
    // A restart resets the settings; the loopback server stays where it listens.
    if (!server_) return;
    platform::Settings::shared().setOverride("server.host", server_->host());
    // Both host settings name the same loopback host.
    platform::Settings::shared().setOverride("server.hostEn", server_->host());
}

void PlayThroughTest::passStartOverlay()
{
    // The overlay takes a tap anywhere; the middle of the screen is what a player touches.
    const auto size = app->window().bounds().size;
    // A 320 by 480 window is tapped at (160, 240); two seconds then pass for the overlay to go.
    tapAt({size.width / 2, size.height / 2});
    play(2000);
}

brinhold_test::LoopbackGameServer& PlayThroughTest::useGameServer()
{
    if (!server_) {
        // Made once per test; a failed start is recorded but the server is still returned.
        server_ = std::make_unique<brinhold_test::LoopbackGameServer>();
        EXPECT_TRUE(server_->start());
    }
    return *server_;
}

std::vector<std::shared_ptr<platform::View>> PlayThroughTest::visibleViews() const
{
    std::vector<std::shared_ptr<platform::View>> views;
    // Layout first, so the frames hit-tested and printed are current.
    app->window().layoutIfNeeded();
    collectFrontMostFirst(app->sharedWindow(), views);
    return views;
}

std::shared_ptr<platform::View> PlayThroughTest::findTag(int tag) const
{
    return find<platform::View>([tag](const platform::View& view) { return view.tag() == tag; });
}

std::shared_ptr<platform::Button> PlayThroughTest::findButton(const std::string& title) const
{
    return find<platform::Button>([&](const platform::Button& button) { return button.currentTitle() == title; });
}

std::shared_ptr<platform::Label> PlayThroughTest::findLabel(const std::string& text) const
{
    return find<platform::Label>([&](const platform::Label& label) { return label.text() == text; });
}

bool PlayThroughTest::showsText(const std::string& text) const
{
    for (const auto& view : visibleViews())
        if (ScreenLook::textOf(*view).find(text) != std::string::npos) return true;
    return false;
}

bool PlayThroughTest::isShown(const platform::View& view)
{
    // Walks from the view up to the root; any hidden or near-transparent ancestor hides it.
    for (const platform::View* shown = &view; shown; shown = shown->superview())
        if (shown->isHidden() || shown->alpha() < 0.01f) return false;  // as hit-testing sees it
    return true;
}

bool PlayThroughTest::isTappable(const std::shared_ptr<platform::View>& view) const
{
    if (!view || view->window() != &app->window() || !isShown(*view)) return false;
    // The centre is converted into window points, as the window's hit-test expects.
    auto hit = app->window().hitTest(view->convertPointToView(view->bounds().center(), &app->window()));
    // A label or picture inside a control is reached through the control that takes the touch.
    return hit && (hit == view || hit->isDescendantOf(view.get()) || view->isDescendantOf(hit.get()));
}

void PlayThroughTest::tap(const std::shared_ptr<platform::View>& view, std::optional<platform::Point> local)
{
    // Each ASSERT returns from tap on failure, so no tap is sent for a missing, detached or hidden
    // view.
    ASSERT_NE(view, nullptr) << "nothing to tap on:\n" << describeScreen();
    ASSERT_EQ(view->window(), &app->window()) << className(*view) << " is not on the screen";
    ASSERT_TRUE(isShown(*view)) << className(*view) << " is hidden\n" << describeScreen();
    const platform::Point point = view->convertPointToView(local.value_or(view->bounds().center()), &app->window());
    auto hit = app->window().hitTest(point);
    // Same acceptance as isTappable: the hit view, something inside it, or a control containing
    // it.
    ASSERT_TRUE(hit && (hit == view || hit->isDescendantOf(view.get()) || view->isDescendantOf(hit.get())))
        << "a tap on " << className(*view) << " at (" << point.x << ", " << point.y << ") reaches "
        << (hit ? className(*hit) : std::string("nothing")) << "\n"
        << describeScreen();
    tapAt(point);
}

bool PlayThroughTest::reaches(const std::shared_ptr<platform::View>& view) const
{
    if (!view || view->window() != &app->window()) return false;
    auto hit = app->window().hitTest(view->convertPointToView(view->bounds().center(), &app->window()));
    // Stricter than isTappable: a hit on an ancestor, such as a container, does not count.
    return hit && (hit == view || hit->isDescendantOf(view.get()));
}

void PlayThroughTest::tapWhenReady(const std::function<std::shared_ptr<platform::View>()>& view)
{
    // view() is asked again each step, so a view rebuilt while playing is found anew; tips are
    // taken away first.
    ASSERT_TRUE(playUntil([&] {
        dismissTips();
        return reaches(view());
    }, 5000)) << describeScreen();
    tap(view());
}

void PlayThroughTest::dismissTips()
{
    // Each tap gets 300 ms to remove the tip before looking again.
    while (auto tip = find<BattleTutorialView>()) {
        tap(tip);
        play(300);
    }
}

int64_t PlayThroughTest::lookStep(const BattleBarView& bar)
{
    const float from = bar.pointView()->center().x;
    play(10);
    const float moved = std::fabs(bar.pointView()->center().x - from);
    // Measures movement over 10 ms and aims for half a point per look: 1 point moved gives 5 ms,
    // 0.05 points gives 100 clamped to 50, no movement gives 50.
    return moved > 0 ? std::clamp<int64_t>(static_cast<int64_t>(5 / moved), 1, 50) : 50;
}

// Compared after flooring, so x of 100 matches any pointer centre from 100 up to just under 101.
bool PlayThroughTest::waitForPointerAt(const BattleBarView& bar, float x)
{
    // One sweep takes a few seconds: the pointer passes any point of the bar well within twenty.
    return playUntil([&] { return std::floor(bar.pointView()->center().x) == std::floor(x); }, 20000, lookStep(bar));
}

void PlayThroughTest::fight(const std::shared_ptr<BattleController>& battle, const std::function<bool()>& ended)
{
    ASSERT_NE(battle, nullptr) << describeScreen();
    const auto bar = battle->battleBarView;
    // Floored to match the floored pointer test in waitForPointerAt.
    const float middle = std::floor(bar->bounds().width() / 2);
    // At most 60 taps; a battle still running then must end within ten more seconds.
    for (int round = 0; round < 60 && !ended(); ++round) {
        ASSERT_TRUE(playUntil([&] {
            dismissTips();
            // Waits for isPointAnimal on the bar, or the battle's end, before watching the
            // pointer.
            return bar->isPointAnimal() || ended();
        }, 60000)) << describeScreen();
        if (ended()) return;
        ASSERT_TRUE(waitForPointerAt(*bar, middle)) << "the pointer never passed the bar's centre\n" << describeScreen();
        // The point is in the battle view's own bounds, not the window's.
        tap(battle->battleView, platform::Point{160, 200});
    }
    ASSERT_TRUE(playUntil(ended, 10000)) << describeScreen();
}

void PlayThroughTest::tapTag(int tag)
{
    auto view = findTag(tag);
    ASSERT_NE(view, nullptr) << "no visible view with tag " << tag << "\n" << describeScreen();
    tap(view);
}

void PlayThroughTest::tapButton(const std::string& title)
{
    std::shared_ptr<platform::View> view = findButton(title);
    // A title drawn by a label inside a button is still found, and tap accepts a hit on the
    // enclosing control.
    if (!view) view = findLabel(title);
    ASSERT_NE(view, nullptr) << "no visible button or label \"" << title << "\"\n" << describeScreen();
    tap(view);
}

void PlayThroughTest::tapAt(platform::Point windowPoint) { app->tap(windowPoint); }

void PlayThroughTest::play(int64_t ms) { app->advance(ms); }

bool PlayThroughTest::playUntil(const std::function<bool()>& condition, int64_t maxMs, int64_t stepMs)
{
    app->runUntilIdle();
    // The condition is checked before each step: with maxMs 120 and stepMs 50 it is checked at 0,
    // 50, 100 and 150, so up to 150 ms may pass before false.
    for (int64_t waited = 0; !condition(); waited += stepMs) {
        if (waited >= maxMs) return false;
        play(stepMs);
    }
    return true;
}

std::shared_ptr<platform::ViewController> PlayThroughTest::topScreen() const
{
    // The last controller the view manager holds is taken as the top screen.
    return ViewManager::shareInstance()->getLastController();
}

std::shared_ptr<GameData> PlayThroughTest::player() const { return GameData::shareInstance(); }

std::string PlayThroughTest::describeScreen() const
{
    std::ostringstream out;
    out << "on screen, front-most first:\n";
    for (const auto& view : visibleViews()) {
        // The frame is given in window points, matching the points tap uses.
        const auto frame = view->convertRectToView(view->bounds(), &app->window());
        out << "  " << className(*view);
        if (view->tag() != 0) out << " tag " << view->tag();
        out << " (" << frame.origin.x << ", " << frame.origin.y << ", " << frame.size.width << " x " << frame.size.height << ")";
        if (auto text = ScreenLook::textOf(*view); !text.empty()) out << " \"" << text << "\"";
        out << "\n";
    }
    return out.str();
}
