/*
 * Checks what the app does as it goes to the background, becomes active again, throttles the
 * screens' save, quits, and handles raw SDL events. Each test drives the shared
 * platform::Application (or an SdlApplication it builds) directly, then checks the key-value
 * store, the local notification centre, the countdowns and the game timers. Notifications are
 * watched through observe, which appends every posted name to posted, so count can tell how often
 * each one came. Players and time come from the PlayThroughTest helpers such as
 * startReturningPlayer and advance.
 */
#include "PlayThroughTest.h"

#include "BaseFunction/BaseView/ScreenHooks.h"
#include "app/BHApplication.h"
#include "model/GameCountDown.h"
#include "model/GameSaveWriter.h"
#include "model/GameTimer.h"
#include "model/player/GameData.h"
#include "net/ApplicationNotifications.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/services/LocalNotificationCenter.h"
#include "platform/ui/Application.h"

#include <SDL.h>

namespace {

class LifecycleTest : public PlayThroughTest {
protected:
    // The observer is keyed on this test, and each posting appends the notification's name, so two
    // postings of one name count twice.
    void observe(const std::string& name)
    {
        platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), name,
                                                                   [this](const auto& note) { posted.push_back(note.name); });
    }
    int count(const std::string& name) const { return int(std::count(posted.begin(), posted.end(), name)); }
    // Only asks whether a "GameData" entry exists, so tests remove it first and a later true means
    // a fresh write.
    bool saved() { return platform::KeyValueStore::standard().contains("GameData"); }

    std::vector<std::string> posted;
};

TEST_F(LifecycleTest, GoingToTheBackgroundSavesThePlayerAndTheCountdownsAndSchedulesTheirNotifications)
{
    startReturningPlayer();
    // Without this removal the returning player's earlier save would already satisfy saved().
    platform::KeyValueStore::standard().remove("GameData");
    GameCountDown::countDown("Forge", 600, "The forge is ready");
    int ticks = 0;
    // A timer that counts into ticks; ticks still being 0 after advance(1000) in the background
    // shows that registration was dropped.
    GameTimer::shareInstance()->registerTimer("Ticking", 10000, 100, [&](auto&&...) { ++ticks; });
    observe(UIApplicationDidEnterBackgroundNotification);
    observe("NSNotification_EnterBackground");

    platform::Application::shared()->enterBackground();
    // Saving goes through GameSaveWriter; waiting until it is idle keeps the store check from
    // racing the write.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(saved());
    EXPECT_EQ(count(UIApplicationDidEnterBackgroundNotification), 1);  // heard by the server client too
    EXPECT_EQ(count("NSNotification_EnterBackground"), 1);
    EXPECT_TRUE(platform::KeyValueStore::standard().contains("CountDownKeys"));
    bool scheduled = false;
    for (const auto& note : platform::LocalNotificationCenter::shared()->scheduledNotifications())
        scheduled |= note.alertBody == "The forge is ready";
    EXPECT_TRUE(scheduled);
    advance(1000);
    EXPECT_EQ(ticks, 0);  // the game timers were dropped
}

TEST_F(LifecycleTest, BecomingActiveRestartsTheScreensClearsTheBadgeAndKeepsTheCountdowns)
{
    startGame();
    GameCountDown::countDown("Forge", 600, "The forge is ready");
    platform::Application::shared()->enterBackground();
    // The badge is set after going to the background, so only enterForeground can bring it back to
    // 0.
    platform::LocalNotificationCenter::shared()->setBadgeNumber(3);
    observe(UIApplicationDidBecomeActiveNotification);
    observe("NSNotification_RestartApplication");

    platform::Application::shared()->enterForeground();
    EXPECT_EQ(count(UIApplicationDidBecomeActiveNotification), 1);
    EXPECT_EQ(count("NSNotification_RestartApplication"), 1);
    EXPECT_EQ(platform::LocalNotificationCenter::shared()->badgeNumber(), 0);
    EXPECT_NE(GameCountDown::getCountDown("Forge"), nullptr);
}

TEST_F(LifecycleTest, TheScreensSaveStepDefersASaveInsideTheThrottleWindowToItsEnd)
{
    startReturningPlayer();
    auto& save = ScreenHooks::shareInstance()->saveGameData;
    ASSERT_TRUE(save.isPlugged());
    // The first save writes at once. A second one at 700 is held: after 700 + 1299 = 1999 the
    // entry is still gone, and one step more, at 2000, writes it.
    save();
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(saved());
    platform::KeyValueStore::standard().remove("GameData");
    advance(700);
    save();  // inside the window: postponed, not dropped
    advance(1299);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_FALSE(saved());
    advance(1);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(saved());
}

TEST_F(LifecycleTest, ClosingTheWindowKeepsWhatWasPlayedSinceTheLastSave)
{
    // The stored player has 40 crystals; 25 is set without waiting for a save, so 25 after the
    // restart can only come from a save made on quitting.
    startReturningPlayer([](GameData& data) { data.setToken(40); });
    player()->setToken(25);  // spent a moment ago; the throttled save has not run yet
    GameCountDown::countDown("Forge", 600, "The forge is ready");
    quitAndRestart();
    EXPECT_EQ(player()->getToken(), 25);
    EXPECT_NE(GameCountDown::getCountDown("Forge"), nullptr);
}

TEST_F(LifecycleTest, EveryEventIsHandledThenPostedAsAnAppTouch)
{
    // The test builds its own SdlApplication with empty options and installs BHApplication on it
    // before sending it an event.
    platform::SdlApplication application({});
    BHApplication::install(application);
    std::vector<std::shared_ptr<void>> events;
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::keyed(this), BHApplication::kNotifyAppTouch, [&](const auto& note) { events.push_back(note.object); });
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    BHApplication::sendEvent(application, minimised);
    EXPECT_EQ(platform::Application::shared()->state(), platform::Application::State::Background);
    ASSERT_EQ(events.size(), 1u);
    // The note carries the event as a shared_ptr<void>; casting it back shows it is the very event
    // that was sent.
    EXPECT_EQ(static_cast<SDL_Event*>(events[0].get())->window.event, SDL_WINDOWEVENT_MINIMIZED);
}

}  // namespace
