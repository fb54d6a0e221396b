/*
 * Resolves libnotify's notification functions, with the GLib and GObject helpers, into a table of
 * function pointers that is loaded once on first use.
 */
#include "platform/ui/NotifyLibrary.h"

namespace platform {

const NotifyLibrary* NotifyLibrary::shared()
{
    // A function-local static, so the load runs only on the first call.
    static const NotifyLibrary* library = SharedLibrary::keepTable<NotifyLibrary>(
        "libnotify.so.4", "libnotify cannot be loaded");
    return library;
}

bool NotifyLibrary::findAll(const SharedLibrary& library)
{
    // Stops at the first missing name, so the later pointers stay null.
    return library.find("notify_init", init) &&
           library.find("notify_notification_new", notification_new) &&
           library.find("notify_notification_show", notification_show) &&
           library.find("g_error_free", error_free) &&
           library.find("g_object_unref", object_unref);
}

}  // namespace platform
