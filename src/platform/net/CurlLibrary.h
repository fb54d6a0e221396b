#pragma once

#include "platform/foundation/SharedLibrary.h"

#include <curl/curl.h>

namespace platform {

// libcurl, opened the first time a transfer needs it: a start-up that sends no request never loads
// it, nor the two dozen libraries it brings along (TLS, LDAP, Kerberos, SSH, ...).
class CurlLibrary : public SharedLibrary::Table {
public:
    // The game's libcurl, opened and initialised once and kept for the process; nullptr when it
    // cannot be (every transfer then fails). Safe from any thread.
    static const CurlLibrary* shared();

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

    // Finds every function above in the library; false when one is missing.
    bool findAll(const SharedLibrary& library);
};

}  // namespace platform
