#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Window;

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationWillResignActive() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillTerminate() {}
};

// The running application: its key window, whether it is active or in the background (told to
// the delegate and posted as notifications under the names the game's services observe), and
// opening web addresses outside the game.
class Application {
public:
    enum class State { Active, Inactive, Background };
    static constexpr const char* kWillResignActive = "UIApplicationWillResignActiveNotification";
    static constexpr const char* kDidEnterBackground = "UIApplicationDidEnterBackgroundNotification";
    static constexpr const char* kWillEnterForeground = "UIApplicationWillEnterForegroundNotification";
    static constexpr const char* kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";
    static constexpr const char* kWillTerminate = "UIApplicationWillTerminateNotification";

    static std::shared_ptr<Application> shared();

    State state() const { return state_; }
    std::weak_ptr<ApplicationDelegate> delegate;
    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
    void setKeyWindow(const std::shared_ptr<Window>& window) { keyWindow_ = window; }

    // The window was minimised or restored (or a test says so).
    void enterBackground();
    void enterForeground();
    void terminate();

    // Only http and https addresses are opened; anything else is refused (answers false).
    bool openURL(const std::string& url);
    void setURLOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

private:
    State state_ = State::Active;
    std::weak_ptr<Window> keyWindow_;
    std::function<bool(const std::string&)> opener_;
};

}  // namespace platform
