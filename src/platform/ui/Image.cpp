/*
 * Makes Images from bundle resources, files, encoded bytes, SDL surfaces or raw bytes, always as
 * tightly packed RGBA copies. Every SDL path ends in fromSurface, which copies rows and hands them
 * to fromPixels. Lookups by name go through one bounded cache shared by all threads and guarded by
 * a mutex. The derived images made by stretchable, resizable and withScale share the original's
 * pixel storage and change only caps or scale.
 */
#include "platform/ui/Image.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NamedImageCache.h"
#include "platform/ui/PngFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace platform {

namespace {
// The most recently used named pictures stay decoded up to this many bytes, for the screens a
// player goes back to (pictures on screen are held by their views besides); past it the least
// recently used are decoded again when next asked for.
constexpr size_t kKeptPictureBytes = 16u << 20;

// Guards namedCache(). named() holds it only for the lookup and the insert, so a file is decoded
// with the lock released.
std::mutex cacheMutex;
NamedImageCache& namedCache()
{
    static NamedImageCache cache(kKeptPictureBytes);
    return cache;
}

// Takes the surface returned by IMG_Load and frees it once its pixels are copied. A null surface,
// from a failed load, gives nullptr.
ImagePtr fromLoadedSurface(SDL_Surface* loaded, float scale)
{
    if (!loaded) return nullptr;
    auto image = Image::fromSurface(loaded, scale);
    SDL_FreeSurface(loaded);
    return image;
}

float scaleFromName(const std::filesystem::path& path)
{
    auto stem = path.stem().string();
    return stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0 ? 2.f : 1.f;
}
}  // namespace

// Negative sizes become 0 and a scale of zero or less becomes 1. The pixels start as zeros, which
// is fully transparent.
Image::Image(int pixelWidth, int pixelHeight, float scale)
    : width_(std::max(0, pixelWidth)), height_(std::max(0, pixelHeight)), scale_(scale > 0 ? scale : 1),
      pixels_(std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * height_ * 4, 0))
{
}

ImagePtr Image::fromSurface(SDL_Surface* surface, float scale)
{
    if (!surface) return nullptr;
    // Most pictures decode as RGBA already: their rows are copied as they stand, not converted first.
    const bool asItIs = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(surface);
    // A surface with a colour key is converted even when it is already RGBA32.
    SDL_Surface* rgba = asItIs ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    // The rows are copied into storage of the right size, never filled with zeros first: decoding
    // pictures is much of the start-up.
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels;
    pixels.reserve(row * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch can exceed w * 4 bytes, so only `row` bytes of each line are taken and the
        // copy ends up tightly packed.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        pixels.insert(pixels.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    // Only the converted copy is freed; the caller's surface stays its own.
    if (rgba != surface) SDL_FreeSurface(rgba);
    return fromPixels(w, h, scale, std::move(pixels));
}

ImagePtr Image::fromPixels(int w, int h, float scale, std::vector<uint8_t> rgba)
{
    // The byte count must be exactly w * h * 4; any other size gives nullptr.
    if (w < 0 || h < 0 || rgba.size() != static_cast<size_t>(w) * h * 4) return nullptr;
    // The image is built at 0 by 0 so that no zeroed buffer is allocated before the given bytes
    // are moved in.
    auto image = std::make_shared<Image>(0, 0, scale);
    image->width_ = w;
    image->height_ = h;
    image->pixels_ = std::make_shared<std::vector<uint8_t>>(std::move(rgba));
    return image;
}

ImagePtr Image::fromFile(const std::filesystem::path& path)
{
    auto image = fromLoadedSurface(IMG_Load(path.string().c_str()), scaleFromName(path));
    if (!image) Log::warn("Image could not be read: " + path.filename().string());
    return image;
}

ImagePtr Image::fromEncoded(std::string_view bytes)
{
    // SDL_RWFromConstMem takes an int size, so the length is capped at INT32_MAX bytes. Passing 1
    // to IMG_Load_RW makes it close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)));
    return stream ? fromLoadedSurface(IMG_Load_RW(stream, 1), 1) : nullptr;
}

ImagePtr Image::named(const std::string& name)
{
    if (name.empty()) return nullptr;
    {
        std::lock_guard lock(cacheMutex);
        if (auto image = namedCache().find(name)) return image;
    }
    std::filesystem::path given(name);
    std::vector<std::string> candidates;
    if (given.has_extension()) {
        auto stem = (given.parent_path() / given.stem()).string();
        candidates = {stem + "@2x" + given.extension().string(), name};
    } else {
        candidates = {name + "@2x.png", name + ".png", name + "@2x.jpg", name + ".jpg"};
    }
    ImagePtr image;
    // The first candidate that exists in the bundle and decodes wins. A file that fails to decode
    // lets the search move on to the next candidate.
    for (const auto& candidate : candidates) {
        if (auto path = Bundle::main().pathForResource(candidate)) {
            image = fromLoadedSurface(IMG_Load(path->string().c_str()), scaleFromName(*path));
            if (image) break;
        }
    }
    // Only found pictures are cached, so a missing name searches the bundle again on every call.
    if (image) {
        std::lock_guard lock(cacheMutex);
        namedCache().insert(name, image);
    }
    return image;
}

void Image::clearCache()
{
    std::lock_guard lock(cacheMutex);
    namedCache().clear();
}

Color Image::colorAt(int x, int y) const
{
    // Outside the picture the result is a default-constructed Color.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = pixelAt(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

ImagePtr Image::stretchable(float leftCapWidth, float topCapHeight) const
{
    Size s = size();
    // Example: a 20-point-wide image with a left cap of 8 gets a right cap of 20 - 8 - 1 = 11,
    // leaving one point to stretch. A cap of 0 leaves both caps on that axis at 0.
    EdgeInsets caps{topCapHeight, leftCapWidth, topCapHeight > 0 ? s.height - topCapHeight - 1 : 0,
                    leftCapWidth > 0 ? s.width - leftCapWidth - 1 : 0};
    return resizable(caps);
}

ImagePtr Image::resizable(EdgeInsets caps) const
{
    // The copy's pixels_ points at the same storage, so no pixel data is duplicated.
    auto copy = std::make_shared<Image>(*this);
    copy->caps_ = caps;
    return copy;
}

ImagePtr Image::withScale(float scale) const
{
    auto copy = std::make_shared<Image>(*this);
    copy->scale_ = scale > 0 ? scale : 1;
    return copy;
}

bool Image::writePng(const std::filesystem::path& path) const
{
    // Rows are packed, so the stride is four bytes per pixel.
    return PngFile::write(path, pixels(), width_, height_, width_ * 4);
}

}  // namespace platform
