/*
 * Holds the application's state and key window. Moving between foreground and background tells the
 * weakly held delegate and posts notifications in order: the will-step, then the state change,
 * then the did-step. Web addresses are handed to an injected opener. A move into the current state
 * does nothing.
 */
#include "platform/ui/Application.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>

namespace platform {

std::shared_ptr<Application> Application::shared() { return SharedInstance<Application>::get(); }

void Application::enterBackground()
{
    if (state_ == State::Background) return;
    auto d = delegate.lock();
    if (d) d->applicationWillResignActive();
    NotificationCenter::defaultCenter().post(kWillResignActive);
    // The state is set between the two steps, so will-observers still see the old state.
    state_ = State::Background;
    if (d) d->applicationDidEnterBackground();
    NotificationCenter::defaultCenter().post(kDidEnterBackground);
}

void Application::enterForeground()
{
    if (state_ == State::Active) return;
    auto d = delegate.lock();
    if (d) d->applicationWillEnterForeground();
    NotificationCenter::defaultCenter().post(kWillEnterForeground);
    state_ = State::Active;
    if (d) d->applicationDidBecomeActive();
    NotificationCenter::defaultCenter().post(kDidBecomeActive);
}

void Application::terminate()
{
    if (auto d = delegate.lock()) d->applicationWillTerminate();
    NotificationCenter::defaultCenter().post(kWillTerminate);
}

bool Application::openURL(const std::string& url)
{
    std::string lower = url;
    // The address is lowercased only for the scheme test; the opener gets it as given.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
        Log::warn("Refused to open an address that is not a web address");
        return false;
    }
    // Without an opener, nothing opens.
    return opener_ ? opener_(url) : false;
}

}  // namespace platform
