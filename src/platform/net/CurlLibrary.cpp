#include "platform/net/CurlLibrary.h"

#include "platform/foundation/Log.h"

namespace platform {

const CurlLibrary* CurlLibrary::shared()
{
    // Kept for the life of the process: a transfer may still end while the process exits.
    static const CurlLibrary* library = [] {
        auto opened = open("libcurl.so.4");
        if (!opened) Log::error("libcurl cannot be loaded: no request can be sent");
        else opened->global_init(CURL_GLOBAL_DEFAULT);
        return opened.release();
    }();
    return library;
}

std::unique_ptr<CurlLibrary> CurlLibrary::open(const char* soname)
{
    auto library = SharedLibrary::open(soname);
    if (!library) return nullptr;
    auto curl = std::make_unique<CurlLibrary>();
    const SharedLibrary& l = *library;
    const bool complete = l.find("curl_global_init", curl->global_init) && l.find("curl_easy_init", curl->easy_init) &&
                          l.find("curl_easy_setopt", curl->easy_setopt) && l.find("curl_easy_getinfo", curl->easy_getinfo) &&
                          l.find("curl_easy_strerror", curl->easy_strerror) && l.find("curl_easy_cleanup", curl->easy_cleanup) &&
                          l.find("curl_slist_append", curl->slist_append) && l.find("curl_slist_free_all", curl->slist_free_all) &&
                          l.find("curl_multi_init", curl->multi_init) && l.find("curl_multi_add_handle", curl->multi_add_handle) &&
                          l.find("curl_multi_remove_handle", curl->multi_remove_handle) &&
                          l.find("curl_multi_perform", curl->multi_perform) &&
                          l.find("curl_multi_info_read", curl->multi_info_read) && l.find("curl_multi_poll", curl->multi_poll) &&
                          l.find("curl_multi_wakeup", curl->multi_wakeup) && l.find("curl_multi_cleanup", curl->multi_cleanup);
    if (!complete) return nullptr;
    curl->library_ = std::move(library);
    return curl;
}

}  // namespace platform
