/*
 * Creates a uniquely named folder with mkdtemp on construction and removes its whole tree on
 * destruction, ignoring any removal error.
 */
#include "TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brinhold-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so pattern then holds the created path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
