/*
 * Drives SdlApplication under the dummy video driver by queueing SDL events before run(). A click
 * becomes a touch on a button, and minimize and restore become background and active
 * notifications. The queued quit then ends the run with 0. The other tests check that only web
 * addresses reach the URL opener and that the icon loads only once a window exists.
 */
#include "platform/foundation/NotificationCenter.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "support/BrinholdTest.h"

#include <SDL.h>

using namespace platform;

class SdlApplicationTest : public BrinholdTest {};

TEST_F(SdlApplicationTest, RunsEventsIntoTouchesAndStateUntilQuit)
{
    SdlApplication app({});
    ASSERT_TRUE(app.start());  // the dummy video driver stands in for a display
    auto button = View::make<Button>(Rect(100, 100, 100, 50));
    int taps = 0;
    button->addTarget(ControlEvent::TouchUpInside, [&](Control&) { ++taps; });
    app.window()->addSubview(button);
    std::vector<std::string> states;
    auto observer = std::make_shared<int>();
    for (const char* name : {Application::kDidEnterBackground, Application::kDidBecomeActive})
        NotificationCenter::defaultCenter().addObserver(Owner::of(observer), name, [&](const Notification& n) { states.push_back(n.name); });

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(app.sdlWindow(), &windowWidth, &windowHeight);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Both coordinates scale by width over 320 points; a 640-wide window puts the click at (300,
    // 250).
    e.button.x = 150 * windowWidth / 320;  // (150, 125) points in the screen scaled to fit the window
    e.button.y = 125 * windowWidth / 320;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    // The release comes at the same position as the press, so it counts as TouchUpInside.
    push(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    push(e);
    e = {};
    e.type = SDL_QUIT;
    push(e);
    // Every event queued before run() is handled before the quit ends the loop.
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(states, (std::vector<std::string>{Application::kDidEnterBackground, Application::kDidBecomeActive}));
    EXPECT_FALSE(app.window()->needsDisplay());  // the last change was drawn
}

TEST_F(SdlApplicationTest, OpensOnlyWebAddresses)
{
    std::vector<std::string> opened;
    Application::shared()->setURLOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::shared()->openURL("https://example.org/notice"));
    EXPECT_FALSE(Application::shared()->openURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::shared()->openURL("javascript:alert(1)"));
    // Refused addresses never reach the installed opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/notice"});
}

TEST_F(SdlApplicationTest, TakesItsIconFromTheBundleOnceTheWindowIsOpen)
{
    SdlApplication app({});
    EXPECT_FALSE(app.setIcon("images/Icon.png"));  // no window yet
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(app.setIcon("images/Icon.png"));
    // A file missing from the bundle leaves the call false.
    EXPECT_FALSE(app.setIcon("images/no_such_icon.png"));
}
