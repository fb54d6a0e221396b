/*
 * Loads libcurl through SharedLibrary into a table of function pointers and hands the same table
 * to every caller. The first call to shared() opens the library and initialises it. findAll fills
 * each pointer and reports whether all were found.
 */
#include "platform/net/CurlLibrary.h"

namespace platform {

const CurlLibrary* CurlLibrary::shared()
{
    // Kept for the life of the process: a transfer may still end while the process exits.
    static const CurlLibrary* library = [] {
        auto* opened = SharedLibrary::keepTable<CurlLibrary>(
            "libcurl.so.4", "libcurl cannot be loaded: no request can be sent");
        if (opened) opened->global_init(CURL_GLOBAL_DEFAULT);
        return opened;
    }();
    return library;
}

bool CurlLibrary::findAll(const SharedLibrary& library)
{
    // The && chain stops at the first missing name, and a false answer makes openTable drop the
    // table and close the library.
    return library.find("curl_global_init", global_init) &&
           library.find("curl_easy_init", easy_init) &&
           library.find("curl_easy_setopt", easy_setopt) &&
           library.find("curl_easy_getinfo", easy_getinfo) &&
           library.find("curl_easy_strerror", easy_strerror) &&
           library.find("curl_easy_cleanup", easy_cleanup) &&
           library.find("curl_slist_append", slist_append) &&
           library.find("curl_slist_free_all", slist_free_all) &&
           library.find("curl_multi_init", multi_init) &&
           library.find("curl_multi_add_handle", multi_add_handle) &&
           library.find("curl_multi_remove_handle", multi_remove_handle) &&
           library.find("curl_multi_perform", multi_perform) &&
           library.find("curl_multi_info_read", multi_info_read) &&
           library.find("curl_multi_poll", multi_poll) &&
           library.find("curl_multi_wakeup", multi_wakeup) &&
           library.find("curl_multi_cleanup", multi_cleanup);
}

}  // namespace platform
