#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/RedrawRegion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

class HeadlessRenderer;
class Window;

// The desktop front end: a phone-shaped SDL window scaled to fit the screen, mouse and fingers as
// touches, the keyboard for text fields, minimise and restore as background and foreground. It
// draws only when something changed or animates, and otherwise sleeps until an event or the run
// loop's next due call. The frame is kept in a canvas drawn by the software renderer: an animation
// frame draws again, and sends to the window, only the parts where animations move.
class SdlApplication {
public:
    struct Options {
        Size screen{320, 568};
        float scale = 2;
        std::string title = "Brinhold";
        // The bundle image the window shows as its icon; none when empty.
        std::string icon;
    };

    explicit SdlApplication(Options options);
    ~SdlApplication();
    SdlApplication(const SdlApplication&) = delete;
    SdlApplication& operator=(const SdlApplication&) = delete;

    // Opens the window; false (and logged) when the display cannot be used.
    bool start();
    // The window the game builds its screens in (exists before start, for headless use).
    const std::shared_ptr<Window>& window() const { return window_; }
    // The desktop's window once started (the phone screen scaled to fit it).
    SDL_Window* sdlWindow() const { return sdlWindow_; }
    // Gives the open window the bundle image as its icon; false (and logged) when there is no
    // window yet or no such image.
    bool setIcon(const std::string& imageName);
    // Runs until the window is closed; returns the exit status.
    int run();
    void quit() { quit_ = true; }
    void drawFrame();
    // The platform's own handling of one event (touches, keys, background and foreground, quit).
    void handle(const SDL_Event& event);
    // The application object's hook: when set, every event goes to it instead, and it calls
    // handle itself before or after its own work.
    void setEventSender(std::function<void(const SDL_Event&)> sender) { eventSender_ = std::move(sender); }

private:
    void send(const SDL_Event& event);
    // One turn of the event loop: waits for input (at most until wakeAtMs), handles it, runs what is
    // due and draws when something changed.
    void step(std::optional<int64_t> wakeAtMs);
    // Window pixels to screen points, through where the canvas lies in the window.
    Point toPoints(float windowPixelX, float windowPixelY) const;
    Point mouseToPoints(int x, int y) const;
    // Sends the canvas's areas to the window, scaled to fit it (all of it when its size changed).
    void present(std::vector<Rect> areas);
    void place(int windowWidth, int windowHeight);

    // Where the canvas lies in the window: scaled by sixteenths, so that whole blocks of canvas
    // pixels land on whole window pixels, and centred.
    struct Placement {
        int windowWidth = 0, windowHeight = 0;
        int x = 0, y = 0, sixteenths = 16;
    };

    Options options_;
    std::shared_ptr<Window> window_;
    SDL_Window* sdlWindow_ = nullptr;
    std::unique_ptr<HeadlessRenderer> canvas_;
    RedrawRegion redraw_;
    Placement placement_;
    bool sentWhole_ = false;
    uint32_t wakeEvent_ = 0;
    bool quit_ = false;
    bool textInput_ = false;
    int64_t lastFrameMs_ = 0;  // run-loop time of the last drawn frame
    std::function<void(const SDL_Event&)> eventSender_;
};

}  // namespace platform
