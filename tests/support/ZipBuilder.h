#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brinhold_test {

// Writes zip archives for tests, including the hostile kinds (links, "..", absolute names)
// that the unpacker must refuse.
class ZipBuilder {
public:
    // `unixMode` 0 writes a plain entry; otherwise the entry claims a Unix host with that mode
    // (for example 0120777 for a symbolic link).
    ZipBuilder& add(std::string name, std::string content, uint32_t unixMode = 0);
    bool write(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string name;
        std::string content;
        uint32_t unixMode;
    };
    std::vector<Entry> entries_;
};

}  // namespace brinhold_test
