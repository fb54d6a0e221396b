#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace platform {

// An RGBA picture (straight alpha, bytes R, G, B, A) with a scale of pixels per point and
// optional stretch caps. Images are immutable once shared; operations make new ones.
class Image {
public:
    Image(int pixelWidth, int pixelHeight, float scale = 1);

    // Bundle image by name with the @2x convention ("pop_btn" finds pop_btn@2x.png, then pop_btn.png,
    // then the .jpg forms). Cached per name (the most recently used, bounded); nullptr when missing.
    static std::shared_ptr<Image> named(const std::string& name);
    static std::shared_ptr<Image> fromFile(const std::filesystem::path& path);
    // A picture from the bytes of an image file (PNG, JPEG, GIF ...), one pixel a point; nullptr when
    // they do not decode.
    static std::shared_ptr<Image> fromEncoded(std::string_view bytes);
    // A copy of an SDL surface's pixels (the surface stays the caller's).
    static std::shared_ptr<Image> fromSurface(SDL_Surface* surface, float scale);
    static std::shared_ptr<Image> fromPixels(int w, int h, float scale, std::vector<uint8_t> rgba);
    static void clearCache();

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    float scale() const { return scale_; }
    Size size() const { return {width_ / scale_, height_ / scale_}; }

    const uint8_t* pixels() const { return pixels_->data(); }
    // Only for an image being built: copies share their pixels.
    uint8_t* mutablePixels() { return pixels_->data(); }
    const uint8_t* pixelAt(int x, int y) const { return pixels_->data() + (static_cast<size_t>(y) * width_ + x) * 4; }
    // Identifies the pixel storage: copies with other caps or scale share it (and a renderer's texture).
    const void* pixelKey() const { return pixels_.get(); }
    std::weak_ptr<const void> pixelOwner() const { return pixels_; }
    Color colorAt(int x, int y) const;

    // Stretch caps in points: the left/top caps stay, the rest stretches.
    const EdgeInsets& capInsets() const { return caps_; }
    bool isStretchable() const { return caps_ != EdgeInsets{}; }
    // A copy sharing the pixels whose middle stretches: right cap = width - left - 1, as the system does.
    std::shared_ptr<Image> stretchable(float leftCapWidth, float topCapHeight) const;
    std::shared_ptr<Image> resizable(EdgeInsets caps) const;
    std::shared_ptr<Image> withScale(float scale) const;

    bool writePng(const std::filesystem::path& path) const;

private:
    int width_, height_;
    float scale_;
    std::shared_ptr<std::vector<uint8_t>> pixels_;
    EdgeInsets caps_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace platform
