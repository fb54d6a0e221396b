// Dungeon archives: any bytes as a zip file, unpacked under small bounds into a scratch folder
// that is emptied after every input. Unsafe names, links and oversized entries must be refused.

#include "FuzzWorld.h"

#include "platform/foundation/Paths.h"
#include "platform/net/ZipArchive.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::prepareWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto dir = platform::Paths::dataDir();
    const auto archive = dir / "input.zip";
    const auto folder = dir / "unpacked";
    std::ofstream(archive, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::filesystem::create_directories(folder);
    platform::ZipArchive::Limits limits;
    limits.maxTotalBytes = 4 * 1024 * 1024;
    limits.maxEntries = 64;
    platform::ZipArchive::unpack(archive, folder, limits);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
