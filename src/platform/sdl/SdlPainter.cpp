#include "platform/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

namespace platform {

SdlPainter::~SdlPainter()
{
    while (!layers_.empty()) endLayer();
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

bool SdlPainter::beginLayer(int pixelWidth, int pixelHeight)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, std::max(1, pixelWidth),
                                             std::max(1, pixelHeight));
    if (!texture) return false;
    Layer layer{texture, SDL_GetRenderTarget(renderer_), {}, SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE};
    SDL_RenderGetClipRect(renderer_, &layer.previousClip);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        SDL_DestroyTexture(texture);
        return false;
    }
    layers_.push_back(layer);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return true;
}

ImagePtr SdlPainter::endLayer()
{
    if (layers_.empty()) return nullptr;
    Layer layer = layers_.back();
    layers_.pop_back();
    int w = 0, h = 0;
    SDL_QueryTexture(layer.texture, nullptr, nullptr, &w, &h);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_RenderFlush(renderer_);
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, layer.previousTarget);
    SDL_RenderSetClipRect(renderer_, layer.previousClipped ? &layer.previousClip : nullptr);
    SDL_DestroyTexture(layer.texture);
    return read ? Image::fromPixels(w, h, 1, std::move(pixels)) : nullptr;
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

bool SdlPainter::drawAxisAlignedQuad(const std::vector<Vertex>& v, const std::vector<int>& indices, SDL_Texture* texture,
                                     const Image* image)
{
    // Most of a frame is upright rectangles: the renderer's rectangle and copy paths are much
    // faster than its triangle path, above all in software.
    if (v.size() != 4 || indices != std::vector<int>{0, 1, 2, 0, 2, 3}) return false;
    if (v[0].position.y != v[1].position.y || v[1].position.x != v[2].position.x || v[2].position.y != v[3].position.y ||
        v[3].position.x != v[0].position.x || !(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color))
        return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    if (x1 < x0 || y1 < y0) return false;  // mirrored: leave it to the triangles
    const Color& c = v[0].color;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Color::byte(c.r), Color::byte(c.g), Color::byte(c.b), Color::byte(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    float w = static_cast<float>(image->pixelWidth()), h = static_cast<float>(image->pixelHeight());
    SDL_Rect src{static_cast<int>(std::lround(v[0].uv.x * w)), static_cast<int>(std::lround(v[0].uv.y * h)), 0, 0};
    src.w = static_cast<int>(std::lround(v[2].uv.x * w)) - src.x;
    src.h = static_cast<int>(std::lround(v[2].uv.y * h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_SetTextureColorMod(texture, Color::byte(c.r), Color::byte(c.g), Color::byte(c.b));
    SDL_SetTextureAlphaMod(texture, Color::byte(c.a));
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlPainter::drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Image* image)
{
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* texture = image ? textureFor(*image) : nullptr;
    if (image && !texture) return;
    if (drawAxisAlignedQuad(vertices, indices, texture, image)) return;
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
