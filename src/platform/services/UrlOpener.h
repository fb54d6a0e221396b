#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens web addresses in the desktop's browser. Only http and https addresses are opened, and
// never through a shell: the address is handed to xdg-open as one argument.
class UrlOpener {
public:
    using Opener = std::function<bool(const std::string&)>;

    static bool open(const std::string& url);
    // Tests replace the launcher; an empty one restores xdg-open.
    static void setOpener(Opener opener);
};

}  // namespace platform
