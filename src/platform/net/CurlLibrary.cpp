#include "platform/net/CurlLibrary.h"

#include "platform/foundation/Log.h"

#include <dlfcn.h>


namespace platform {

namespace {
template <class Function>
bool find(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}
}  // namespace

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
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    std::unique_ptr<CurlLibrary> library(new CurlLibrary(handle));
    auto& l = *library;
    const bool complete = find(handle, "curl_global_init", l.global_init) && find(handle, "curl_easy_init", l.easy_init) &&
                          find(handle, "curl_easy_setopt", l.easy_setopt) && find(handle, "curl_easy_getinfo", l.easy_getinfo) &&
                          find(handle, "curl_easy_strerror", l.easy_strerror) &&
                          find(handle, "curl_easy_cleanup", l.easy_cleanup) && find(handle, "curl_slist_append", l.slist_append) &&
                          find(handle, "curl_slist_free_all", l.slist_free_all) && find(handle, "curl_multi_init", l.multi_init) &&
                          find(handle, "curl_multi_add_handle", l.multi_add_handle) &&
                          find(handle, "curl_multi_remove_handle", l.multi_remove_handle) &&
                          find(handle, "curl_multi_perform", l.multi_perform) &&
                          find(handle, "curl_multi_info_read", l.multi_info_read) && find(handle, "curl_multi_poll", l.multi_poll) &&
                          find(handle, "curl_multi_wakeup", l.multi_wakeup) && find(handle, "curl_multi_cleanup", l.multi_cleanup);
    return complete ? std::move(library) : nullptr;
}

CurlLibrary::~CurlLibrary() { dlclose(handle_); }

}  // namespace platform
