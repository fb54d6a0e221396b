/*
 * Demangles through the C++ ABI into a malloc'd buffer that is freed after copying, falling back
 * to the raw name.
 */
#include "platform/foundation/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace platform {

std::string typeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace platform
