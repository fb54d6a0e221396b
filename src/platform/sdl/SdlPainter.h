#pragma once

#include "platform/ui/Painter.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

// Draws triangles through an SDL renderer (a window's, or a software renderer on a surface),
// keeping one texture per picture's pixels while the picture is drawn.
class SdlPainter : public Painter {
public:
    // A texture not drawn in this many frames is let go (made again when its picture is next drawn):
    // a software texture is a whole copy of the picture's pixels, and pictures kept decoded for later
    // (the named picture cache, screens further down) need none until they are shown again.
    static constexpr uint64_t kFramesKeptUndrawn = 120;

    // With the canvas the renderer draws on, turned pictures are drawn into it directly where its layout allows.
    explicit SdlPainter(SDL_Renderer* renderer, SDL_Surface* canvas = nullptr) : renderer_(renderer), canvas_(canvas) {}
    ~SdlPainter() override;

    void setClip(const std::optional<Rect>& deviceRect) override;
    void drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Image* texture) override;
    bool beginLayer(int pixelWidth, int pixelHeight) override;
    ImagePtr endLayer() override;
    // A frame starts cleared to `clear`. The clear is held back until something is drawn: a first
    // opaque fill over the whole target takes its place, so the background is filled once, not twice.
    // A frame of an area (device pixels) clears and draws only there; the rest keeps what it shows.
    void beginFrame(const Color& clear, std::optional<Rect> area = std::nullopt);
    // Does the held-back clear of a frame that drew nothing; call before presenting or reading pixels.
    void endFrame();
    // Drops textures of pictures that are gone or were not drawn lately; call once a frame.
    void collectTextures();
    // The pixel bytes the textures of pictures hold.
    size_t textureBytes() const;

private:
    SDL_Texture* textureFor(const Image& image);
    bool drawAxisAlignedQuad(const std::vector<Vertex>& v, const std::vector<int>& indices, SDL_Texture* texture, const Image* image);
    bool drawRotatedPicture(const std::vector<Vertex>& v, const std::vector<int>& indices, SDL_Texture* texture, const Image* image);
    bool fillsWholeTarget(const SDL_FRect& rect) const;
    // Clears the whole target, or fills the clip (a frame's area) when not wholeTarget.
    void clearNow(const Color& color, bool wholeTarget = true);
    struct Entry {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture;
        size_t bytes;
        uint64_t drawnInFrame;
    };
    struct Layer {
        SDL_Texture* texture;
        SDL_Texture* previousTarget;
        SDL_Rect previousClip;
        bool previousClipped;
    };
    // The clip in device pixels, or the whole target.
    SDL_Rect currentClip() const;
    SDL_Renderer* renderer_;
    SDL_Surface* canvas_;
    std::optional<Color> pendingClear_;
    std::vector<Layer> layers_;
    std::unordered_map<const void*, Entry> textures_;
    uint64_t frame_ = 0;
};

}  // namespace platform
