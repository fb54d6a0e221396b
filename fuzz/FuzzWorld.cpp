/*
 * Prepares each fuzz process once: a new temporary data folder, the build's bundle root, and a log
 * sink that discards every message.
 */
#include "FuzzWorld.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

void prepareWorld()
{
    std::string folder = (std::filesystem::temp_directory_path() / "brinhold-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; if it fails, the data folder is left unchanged.
    if (::mkdtemp(folder.data())) platform::Paths::setDataDir(folder);
    platform::Bundle::main().setRoot(BRINHOLD_BUNDLE_PATH);
    platform::Log::setSink([](platform::Log::Level, std::string_view) {});
}

}  // namespace fuzz
