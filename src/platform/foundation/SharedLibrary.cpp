/*
 * Opens with RTLD_NOW, so unresolved dependencies fail the open rather than a later call. The
 * handle is closed when the object is destroyed, and names are looked up with dlsym.
 */
#include "platform/foundation/SharedLibrary.h"

#include "platform/foundation/Log.h"

#include <dlfcn.h>

namespace platform {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const char* soname)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    return handle ? std::unique_ptr<SharedLibrary>(new SharedLibrary(handle)) : nullptr;
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void SharedLibrary::warnMissing(const std::string& message) { Log::warn(message); }

void* SharedLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace platform
