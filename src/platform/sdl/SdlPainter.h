#pragma once

#include "platform/ui/Painter.h"

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

// Draws triangles through an SDL renderer (a window's, or a software renderer on a surface),
// keeping one texture per picture's pixels.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlPainter() override;

    void setClip(const std::optional<Rect>& deviceRect) override;
    void drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Image* texture) override;
    bool beginLayer(int pixelWidth, int pixelHeight) override;
    ImagePtr endLayer() override;
    // Drops textures of pictures that are gone; call once a frame.
    void collectTextures();

private:
    SDL_Texture* textureFor(const Image& image);
    bool drawAxisAlignedQuad(const std::vector<Vertex>& v, const std::vector<int>& indices, SDL_Texture* texture, const Image* image);
    struct Entry {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture;
    };
    struct Layer {
        SDL_Texture* texture;
        SDL_Texture* previousTarget;
        SDL_Rect previousClip;
        bool previousClipped;
    };
    SDL_Renderer* renderer_;
    std::vector<Layer> layers_;
    std::unordered_map<const void*, Entry> textures_;
};

}  // namespace platform
