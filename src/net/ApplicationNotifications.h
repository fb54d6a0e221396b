#pragma once

// The platform's application-state notifications, posted by the application object on the
// notification centre when the game goes to the background and when it becomes active again.
inline constexpr const char* UIApplicationDidEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
