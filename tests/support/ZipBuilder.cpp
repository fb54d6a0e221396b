/*
 * Keeps entries in memory until write creates a new archive through minizip, with each entry
 * deflated at default settings; add returns the builder so that calls chain.
 */
#include "ZipBuilder.h"

#include <minizip/zip.h>
#include <zlib.h>

namespace brinhold_test {

namespace {
// The high byte names the host system, 3 being Unix in the zip format; an entry's mode goes in the
// upper 16 bits of its external attributes, and entries without a mode claim no host.
constexpr unsigned long kUnixHostMadeBy = (3u << 8) | 20u;
}

ZipBuilder& ZipBuilder::add(std::string name, std::string content, uint32_t unixMode) {
    entries_.push_back({std::move(name), std::move(content), unixMode});
    return *this;
}

bool ZipBuilder::write(const std::filesystem::path& path) const {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool good = true;
    for (const auto& entry : entries_) {
        zip_fileinfo info{};
        info.external_fa = static_cast<uLong>(entry.unixMode) << 16;
        good = good && zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                               Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                               Z_DEFAULT_STRATEGY, nullptr, 0,
                                               entry.unixMode ? kUnixHostMadeBy : 0, 0, 0) == ZIP_OK;
        good = good && zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) ==
                           ZIP_OK;
        good = good && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // After a failed step the remaining steps are skipped, but the archive is still closed; the
    // result is true only when every step and the close succeeded.
    return zipClose(zip, nullptr) == ZIP_OK && good;
}

}  // namespace brinhold_test
