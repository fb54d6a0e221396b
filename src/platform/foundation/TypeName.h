#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable C++ name of a type ("LabController"), for logs, file names and failure messages.
std::string typeName(const std::type_info& type);

}  // namespace platform
