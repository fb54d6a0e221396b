/*
 * Sets owner-only permissions on a folder tree or on one file, logging instead of failing where a
 * change cannot be made. tighten looks at entries by symlink_status, so links are neither followed
 * nor changed. createFile opens the file with mode 0600, then restricts it.
 */
#include "platform/foundation/PrivateFolder.h"

#include "platform/foundation/Log.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {
void restrict(const fs::path& path, fs::perms perms)
{
    std::error_code error;
    // replace sets exactly these bits; nofollow acts on a link itself, not on its target.
    fs::permissions(path, perms, fs::perm_options::replace | fs::perm_options::nofollow, error);
    if (error) Log::warn("cannot make " + path.string() + " private: " + error.message());
}
}  // namespace

void PrivateFolder::tighten(const fs::path& dir)
{
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(dir, error))) return;
    restrict(dir, kFolder);
    for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const auto status = it->symlink_status(error);
        if (error) break;
        if (fs::is_directory(status)) restrict(it->path(), kFolder);
        else if (fs::is_regular_file(status)) restrict(it->path(), kFile);
    }
    if (error) Log::warn("cannot go through " + dir.string() + ": " + error.message());
}

void PrivateFolder::createFile(const fs::path& file)
{
    // O_NOFOLLOW refuses a link at the path; 0600 applies only on creation, so restrict below also
    // covers a file that already existed.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;  // whoever opens it next reports why it cannot be used
    ::close(fd);
    restrict(file, kFile);
}

}  // namespace platform
