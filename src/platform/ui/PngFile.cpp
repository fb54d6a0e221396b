/*
 * Writes RGBA pixels to a PNG file through libpng's simplified png_image API.
 */
#include "platform/ui/PngFile.h"

#include <png.h>

#include <cstring>

namespace platform {

bool PngFile::write(const std::filesystem::path& path, const uint8_t* rgba, int width, int height, int rowBytes)
{
    if (!rgba || width <= 0 || height <= 0 || rowBytes < width * 4) return false;
    std::error_code ec;
    // If the folder cannot be made, the error stays in ec; the write then answers false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    png_image image;
    // The simplified API expects a zeroed struct with only the version and the fields below set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    const bool written = png_image_write_to_file(&image, path.string().c_str(), 0, rgba, rowBytes, nullptr) != 0;
    // Releases libpng's state whether or not the write succeeded.
    png_image_free(&image);
    return written;
}

}  // namespace platform
