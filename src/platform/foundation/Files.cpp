/*
 * Reads whole files and replaces files atomically. The content goes to "<path>.tmp", is flushed
 * with fsync and is then renamed over the target.
 */
#include "platform/foundation/Files.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {

std::optional<std::string> Files::read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return content.str();
}

bool Files::writeAtomically(const std::filesystem::path& path, std::string_view content)
{
    auto temporary = path;
    temporary += ".tmp";
    // The temporary sits beside the target, so the rename stays on one file system; 0600 limits a
    // newly created file to its owner.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::error("cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        // A write interrupted by a signal is retried. Any other error or a zero write stops the
        // loop, and the short count then fails the call.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    bool ok = written == content.size() && ::fsync(fd) == 0;
    // close runs even after a failed write, so the descriptor is always released.
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    // On failure the temporary is removed and the target keeps its old content.
    if (!ok) {
        Log::error("cannot write " + path.string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}

}  // namespace platform
