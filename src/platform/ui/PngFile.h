#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// Writes RGBA pixels (straight alpha, bytes R, G, B, A) as a PNG file. Screenshots are written
// often and read by people, so the file favours speed over size: no row filters and light
// compression (it is still an ordinary PNG).
class PngFile {
public:
    // rowBytes: the distance from one row to the next. Creates the folder; false when it cannot write.
    static bool write(const std::filesystem::path& path, const uint8_t* rgba, int width, int height, int rowBytes);
};

}  // namespace platform
