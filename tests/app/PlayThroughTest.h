#pragma once

#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/ui/HeadlessApp.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppDelegate;
class BattleBarView;
class BattleController;
class GameData;
struct KnownProblem;

// The game played as a player plays it: started by the program's own start-up (the same launch
// and wiring as `brinhold`), headless in a phone window, on the fake clock, the seeded random source
// and a temporary data folder. Views are found on the screen and tapped through the window at their
// on-screen point, so hit-testing, overlays and disabled controls decide what a tap reaches.
class PlayThroughTest : public BrinholdTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The known problems of the suite's looks must each still be seen (when the whole suite ran).
    static void TearDownTestSuite();
    // Fails for each of the known problems, when every test of the suite ran and passed: one that
    // no look matches any more would let a later fault on its view pass.
    static void expectEachMatched(const std::vector<const KnownProblem*>& unmatched);

    // Starts the game on the data folder as it stands (a fresh install when nothing was saved).
    void startGame();
    // Starts as startGame does, but stops before the window has drawn its first frame.
    void startGameBeforeFirstFrame();
    // Starts as a returning player who has seen the opening story and finished the tutorial;
    // `change` edits the saved player (slots, crystals, progress) before the start.
    void startReturningPlayer(const std::function<void(GameData&)>& change = {});
    // Closes the window as the player does (the game saves on the way out) and starts again on the
    // same data folder and clock.
    void quitAndRestart();
    // Ends the game as a kill does (no orderly quit, so nothing more is saved than was) and starts
    // again on the same data folder and clock.
    void restartAfterKill();
    // Whether the game has asked for the end of the process (its quit event waits to be handled).
    bool asksToEndProcess() const;
    // Taps the start overlay away (the first screen after the start-up).
    void passStartOverlay();
    // Points the game's server settings at a loopback game server (before startGame).
    brinhold_test::LoopbackGameServer& useGameServer();

    // Visible views of a class, front-most first (drawn last = in front). `match` narrows the search.
    template <class V>
    std::vector<std::shared_ptr<V>> findAll(const std::function<bool(const V&)>& match = {}) const
    {
        std::vector<std::shared_ptr<V>> found;
        for (const auto& view : visibleViews())
            if (auto typed = std::dynamic_pointer_cast<V>(view); typed && (!match || match(*typed))) found.push_back(typed);
        return found;
    }
    template <class V>
    std::shared_ptr<V> find(const std::function<bool(const V&)>& match = {}) const
    {
        auto found = findAll<V>(match);
        return found.empty() ? nullptr : found.front();
    }
    std::shared_ptr<platform::View> findTag(int tag) const;
    // A visible button whose current title is `title`, or a visible label that reads `text`.
    std::shared_ptr<platform::Button> findButton(const std::string& title) const;
    std::shared_ptr<platform::Label> findLabel(const std::string& text) const;
    // Whether any visible label or button title contains the text.
    bool showsText(const std::string& text) const;

    // Taps the view at its centre (or at a point of its bounds) through the window. Fails the test
    // when the view is not on screen or something else takes the touch there (covered, disabled).
    void tap(const std::shared_ptr<platform::View>& view, std::optional<platform::Point> local = {});
    void tapTag(int tag);
    void tapButton(const std::string& title);
    void tapAt(platform::Point windowPoint);
    // Whether a tap at the view's centre would reach it (it is shown and nothing covers it there).
    bool isTappable(const std::shared_ptr<platform::View>& view) const;
    // Whether a tap at the view's centre lands on the view itself or inside it (not on a container
    // around it).
    bool reaches(const std::shared_ptr<platform::View>& view) const;
    // Plays on until the view can be tapped, taking away any tip that lies over it, and taps it.
    void tapWhenReady(const std::function<std::shared_ptr<platform::View>()>& view);
    // Taps away the one-shot tips that lie over the screen.
    void dismissTips();
    // Plays a battle with a sure hand: each round waits for the pointer to pass the bar's centre and
    // taps, until `ended` says the battle shows its ending.
    void fight(const std::shared_ptr<BattleController>& battle, const std::function<bool()>& ended);
    // Watches the moving pointer until its centre passes x (in the bar's points); answers whether it
    // did within one sweep's time.
    bool waitForPointerAt(const BattleBarView& bar, float x);

    // Lets game time pass on the fake clock.
    void play(int64_t ms);
    // Plays on in steps until the condition holds; answers whether it did within maxMs.
    bool playUntil(const std::function<bool()>& condition, int64_t maxMs = 10000, int64_t stepMs = 50);
    template <class V>
    std::shared_ptr<V> waitFor(int64_t maxMs = 10000, const std::function<bool(const V&)>& match = {})
    {
        std::shared_ptr<V> found;
        playUntil([&] { return (found = find<V>(match)) != nullptr; }, maxMs);
        return found;
    }

    // The screen on top of the navigation stack.
    std::shared_ptr<platform::ViewController> topScreen() const;
    template <class C>
    std::shared_ptr<C> screen() const
    {
        return std::dynamic_pointer_cast<C>(topScreen());
    }
    std::shared_ptr<GameData> player() const;

    // Runs the look check on the window as it stands, as a player looks at this step, and fails,
    // naming the step and the page, for each problem that is not a known one.
    void expectLooksRight(const std::string& step);

    // What the screen shows, one visible view a line (class, tag, frame in the window, text), for
    // failure messages.
    std::string describeScreen() const;

    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<AppDelegate> delegate;

private:
    std::vector<std::shared_ptr<platform::View>> visibleViews() const;
    // How often a sure hand looks at the moving pointer: about every half point of its way.
    int64_t lookStep(const BattleBarView& bar);
    // Neither the view nor any of its parents is hidden or transparent.
    static bool isShown(const platform::View& view);
    void pointAtGameServer();
    void endGame();

    std::unique_ptr<brinhold_test::LoopbackGameServer> server_;
};
