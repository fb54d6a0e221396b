/*
 * Locates the read-only game resources under a root folder and reads them as text. By default the
 * root is "bundle" next to the executable, found through /proc/self/exe. A mutex guards the root
 * so it can be read and replaced from different threads, and each lookup copies it once.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {
std::filesystem::path executableDir()
{
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current directory is used; if that also fails,
    // current_path returns an empty path.
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

bool staysInside(const std::filesystem::path& name)
{
    // Names with a root are refused before joining, since joining an absolute path would replace
    // the root.
    if (name.empty() || name.is_absolute() || name.has_root_name())
        return false;
    // Any ".." component refuses the name, even one that would stay inside, as in "a/../b".
    for (const auto& part : name)
        if (part == "..")
            return false;
    return true;
}
}  // namespace

Bundle& Bundle::main() { return *SharedInstance<Bundle>::get(); }

Bundle::Bundle() : root_(executableDir() / "bundle") {}

std::filesystem::path Bundle::root() const
{
    std::lock_guard lock(mutex_);
    return root_;
}

void Bundle::setRoot(const std::filesystem::path& root)
{
    std::lock_guard lock(mutex_);
    root_ = root;
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name) const
{
    std::filesystem::path relative(name);
    if (!staysInside(relative))
        return std::nullopt;
    auto path = root() / relative;
    std::error_code error;
    // Folders, missing files and errors while checking the path all give nothing.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    return path;
}

std::optional<std::string> Bundle::readText(std::string_view name) const
{
    auto path = pathForResource(name);
    if (!path)
        return std::nullopt;
    return Files::read(*path);
}

}  // namespace platform
