#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Window.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class ViewController;
}

// A headless application for UI tests: a window of phone size on the main run loop's (fake) clock,
// driven by taps, drags and typing, and drawn by the real renderer into pictures and PNG files.
class HeadlessApp {
public:
    explicit HeadlessApp(platform::Size screen = {320, 568}, float scale = 2);
    // Closes the window (see close()).
    ~HeadlessApp();

    platform::Window& window() { return *window_; }
    std::shared_ptr<platform::Window> sharedWindow() { return window_; }
    void setRootViewController(std::shared_ptr<platform::ViewController> controller);

    // Steps the clock, firing due timers, delayed calls and animation ends in order.
    void advance(int64_t ms);
    void runUntilIdle();

    // A tap at the centre of the view with the tag (false when there is none or it is hidden).
    bool tapTag(int tag);
    void tap(platform::Point windowPoint);
    void press(platform::Point windowPoint, int64_t id = 0);
    void moveTo(platform::Point windowPoint, int64_t id = 0);
    void release(platform::Point windowPoint, int64_t id = 0);
    // A drag in steps, each step taking msPerStep on the clock.
    void drag(platform::Point from, platform::Point to, int steps = 10, int64_t msPerStep = 16);
    void type(const std::string& text);
    void pressReturn();
    void pressBackspace();

    // The whole window as the screen shows it now.
    platform::ImagePtr render();
    platform::Color pixelAt(const platform::ImagePtr& frame, platform::Point windowPoint) const;
    // Writes <build>/screenshots/<name>.png and answers its path.
    std::filesystem::path screenshot(const std::string& name);
    static std::filesystem::path screenshotFolder();

private:
    // Ends the run cleanly: the window drops its views and the running animations end, with their
    // completions run, so nothing is left holding itself through an animation.
    void close();

    std::shared_ptr<platform::Window> window_;
};
