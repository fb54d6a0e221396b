#pragma once

#include "platform/ui/Image.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class SdlPainter;
class View;

// Draws view trees without a window: SDL's software renderer on an offscreen surface, with the
// same fonts and pictures as the screen, so what it draws is what the window shows (the window keeps
// its frames in one).
class HeadlessRenderer {
public:
    HeadlessRenderer(int pixelWidth, int pixelHeight, uint32_t pixelFormat = kRgba32);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    static const uint32_t kRgba32;

    bool isValid() const { return renderer_ != nullptr; }
    // The pixels drawn so far.
    SDL_Surface* surface() const { return surface_; }
    // Clears to the colour and draws the view upright at the origin at the scale; with an area
    // (device pixels), only there, over what the last draw left.
    void draw(View& view, float scale, Color clear = Color::clear(), std::optional<Rect> area = std::nullopt);
    // draw, then a copy of the pixels.
    ImagePtr render(View& view, float scale, Color clear = Color::clear(), std::optional<Rect> area = std::nullopt);

    // The pixel bytes held in textures of the pictures drawn lately.
    size_t textureBytes() const;

    // A picture of the view at a scale (the view's size times the scale in pixels).
    static ImagePtr snapshot(View& view, float scale);
    // A PNG of the view at its window's scale (or twice scale).
    static bool writePng(View& view, const std::filesystem::path& path);

private:
    // A renderer the size of the view at the scale.
    static std::unique_ptr<HeadlessRenderer> sizedFor(View& view, float scale);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace platform
