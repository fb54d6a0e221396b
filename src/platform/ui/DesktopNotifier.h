#pragma once

#include <functional>
#include <string>

namespace platform {

// Shows the game's due local notifications on the desktop while the game is minimised. In front the
// game tells the player itself, so nothing is shown then. The desktop's notification service is used
// where one runs (freedesktop notifications over D-Bus); without one the notification is dropped.
class DesktopNotifier {
public:
    // Answers whether the desktop took the notification.
    using Sender = std::function<bool(const std::string& summary, const std::string& body)>;

    // Presents through the local-notification scheduler when that is the service in use; tests pass
    // their own sender.
    static void install(const std::string& appName, Sender sender = sendToDesktop);
    static bool sendToDesktop(const std::string& summary, const std::string& body);
};

}  // namespace platform
