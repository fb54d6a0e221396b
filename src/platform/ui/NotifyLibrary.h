#pragma once

#include "platform/foundation/SharedLibrary.h"

#include <libnotify/notify.h>

namespace platform {

// libnotify, opened with the first desktop notification: the start-up loads neither it nor GLib,
// GIO and the picture loader it brings along.
class NotifyLibrary : public SharedLibrary::Table {
public:
    // The desktop's libnotify, opened once and kept for the process; nullptr when it cannot be (the
    // notifications then show only in the game). Safe from any thread.
    static const NotifyLibrary* shared();

    decltype(&notify_init) init = nullptr;
    decltype(&notify_notification_new) notification_new = nullptr;
    decltype(&notify_notification_show) notification_show = nullptr;
    decltype(&g_error_free) error_free = nullptr;      // from GLib, which it loads
    decltype(&g_object_unref) object_unref = nullptr;  // from GObject, which it loads

    // Finds every function above in the library; false when one is missing.
    bool findAll(const SharedLibrary& library);
};

}  // namespace platform
