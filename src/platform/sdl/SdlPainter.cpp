#include "platform/sdl/SdlPainter.h"

#include <cmath>

namespace platform {

SdlPainter::~SdlPainter()
{
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void SdlPainter::setClip(const std::optional<Rect>& r)
{
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(r->minX())), y0 = static_cast<int>(std::floor(r->minY()));
    int x1 = static_cast<int>(std::ceil(r->maxX())), y1 = static_cast<int>(std::ceil(r->maxY()));
    // An empty clip must still clip everything; SDL treats a zero-sized rectangle as "no clip".
    SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (x1 <= x0 || y1 <= y0) rect = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Texture* SdlPainter::textureFor(const Image& image)
{
    auto it = textures_.find(image.pixelKey());
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.pixelWidth(),
                                             image.pixelHeight());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels(), image.pixelWidth() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[image.pixelKey()] = {image.pixelOwner(), texture};
    return texture;
}

void SdlPainter::collectTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Image* image)
{
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* texture = image ? textureFor(*image) : nullptr;
    if (image && !texture) return;
    std::vector<SDL_Vertex> sv(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sv[i].position = {v.position.x, v.position.y};
        sv[i].tex_coord = {v.uv.x, v.uv.y};
        sv[i].color = {Color::byte(v.color.r), Color::byte(v.color.g), Color::byte(v.color.b), Color::byte(v.color.a)};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, sv.data(), static_cast<int>(sv.size()), indices.data(), static_cast<int>(indices.size()));
}

}  // namespace platform
