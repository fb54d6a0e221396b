/*
 * Draws triangle lists through an SDL_Renderer, trying cheaper paths first. An upright rectangle
 * of one tint becomes a fill or copy, a turned picture becomes a rotated copy or a direct software
 * blit, and anything else goes to SDL_RenderGeometry. Image pixels are uploaded once into textures
 * keyed by the image's pixel key, and collectTextures frees those whose image is gone or that went
 * undrawn too long. beginFrame defers its clear, and every drawing path calls endFrame first to
 * apply it. beginLayer and endLayer nest offscreen targets and read them back as images.
 */
#include "platform/sdl/SdlPainter.h"

#include "platform/sdl/SoftwareBlit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The two triangles of a rectangle from its four corners (compared without making a list per draw).
bool isQuad(const std::vector<int>& indices)
{
    // The index order of a quad whose corners 0..3 go round: triangles 0-1-2 and 0-2-3.
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    return std::ranges::equal(indices, kQuad);
}
}  // namespace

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
    // From (5, 5) with width 0, the clip becomes a 1×1 rectangle at (-10, -10), outside the
    // target, so nothing draws.
    if (x1 <= x0 || y1 <= y0) rect = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::beginFrame(const Color& clear, std::optional<Rect> area)
{
    // The clip is removed first because fillsWholeTarget answers false while any clip is set; an
    // area covering the whole target then counts as no area.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (area && fillsWholeTarget({area->minX(), area->minY(), area->width(), area->height()})) area.reset();
    setClip(area);
    // With no area the clear is only recorded. The first drawing either applies it or, when that
    // drawing is an opaque rectangle over the whole target, replaces it.
    pendingClear_ = clear;
    // With an area, the clear happens now as a fill, which stays inside the clip just set;
    // clearNow also drops the pending clear.
    if (area) clearNow(clear, false);
}

void SdlPainter::endFrame()
{
    // Each drawing path calls this before drawing, so a pending clear lies beneath what follows.
    if (pendingClear_) clearNow(*pendingClear_);
}

void SdlPainter::clearNow(const Color& color, bool wholeTarget)
{
    pendingClear_.reset();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Color::byte(color.r), Color::byte(color.g), Color::byte(color.b), Color::byte(color.a));
    // A clear ignores the clip; a fill keeps inside it.
    if (wholeTarget) SDL_RenderClear(renderer_);
    else SDL_RenderFillRect(renderer_, nullptr);
}

bool SdlPainter::fillsWholeTarget(const SDL_FRect& rect) const
{
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) return false;
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    // Uses the logical size when one is set, otherwise the output size. With output 640×1136, {0,
    // 0, 640, 1136} covers it and a width of 639 does not.
    if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= static_cast<float>(w) && rect.y + rect.h >= static_cast<float>(h);
}

SDL_Rect SdlPainter::currentClip() const
{
    SDL_Rect clip{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) SDL_RenderGetClipRect(renderer_, &clip);
    else SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    return clip;
}

bool SdlPainter::beginLayer(int pixelWidth, int pixelHeight)
{
    // A pending clear belongs to the current target, so it is applied before switching to the
    // layer.
    endFrame();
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
    // Flushes queued commands and reads the pixels while the layer is still the target. The
    // previous target and clip come back even when the read fails.
    SDL_RenderFlush(renderer_);
    bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, layer.previousTarget);
    SDL_RenderSetClipRect(renderer_, layer.previousClipped ? &layer.previousClip : nullptr);
    SDL_DestroyTexture(layer.texture);
    return read ? Image::fromPixels(w, h, 1, std::move(pixels)) : nullptr;
}

SDL_Texture* SdlPainter::textureFor(const Image& image)
{
    // A cache hit marks the texture as drawn in this frame, which keeps it from collection.
    auto it = textures_.find(image.pixelKey());
    if (it != textures_.end()) {
        it->second.drawnInFrame = frame_;
        return it->second.texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.pixelWidth(),
                                             image.pixelHeight());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels(), image.pixelWidth() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The entry keeps the image's pixel owner, so an expired owner is noticed, and its byte size
    // w×h×4 for textureBytes.
    textures_[image.pixelKey()] = {image.pixelOwner(), texture, static_cast<size_t>(image.pixelWidth()) * image.pixelHeight() * 4, frame_};
    return texture;
}

void SdlPainter::collectTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Example: a texture last drawn in frame 10 goes once frame_ reaches 10 +
        // kFramesKeptUndrawn. The frame count then moves on.
        if (it->second.owner.expired() || frame_ - it->second.drawnInFrame >= kFramesKeptUndrawn) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

size_t SdlPainter::textureBytes() const
{
    size_t bytes = 0;
    for (const auto& [key, entry] : textures_) bytes += entry.bytes;
    return bytes;
}

bool SdlPainter::drawAxisAlignedQuad(const std::vector<Vertex>& v, const std::vector<int>& indices, SDL_Texture* texture,
                                     const Image* image)
{
    // Most of a frame is upright rectangles: the renderer's rectangle and copy paths are much
    // faster than its triangle path, above all in software.
    if (v.size() != 4 || !isQuad(indices)) return false;
    // The corners must run top-left, top-right, bottom-right, bottom-left and share one color:
    // (10, 20), (50, 20), (50, 60), (10, 60) gives dst {10, 20, 40, 40}.
    if (v[0].position.y != v[1].position.y || v[1].position.x != v[2].position.x || v[2].position.y != v[3].position.y ||
        v[3].position.x != v[0].position.x || !(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color))
        return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    if (x1 < x0 || y1 < y0) return false;  // mirrored: leave it to the triangles
    const Color& c = v[0].color;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (!texture) {
        const bool opaque = Color::byte(c.a) == 255;
        if (opaque && pendingClear_ && fillsWholeTarget(dst)) {
            clearNow(c);  // the background: one pass instead of a clear and a fill
            return true;
        }
        endFrame();
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Color::byte(c.r), Color::byte(c.g), Color::byte(c.b), Color::byte(c.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    endFrame();
    float w = static_cast<float>(image->pixelWidth()), h = static_cast<float>(image->pixelHeight());
    // Converts texture coordinates to source pixels: uv 0.25..0.75 across an image 64 pixels wide
    // gives x 16, width 32.
    SDL_Rect src{static_cast<int>(std::lround(v[0].uv.x * w)), static_cast<int>(std::lround(v[0].uv.y * h)), 0, 0};
    src.w = static_cast<int>(std::lround(v[2].uv.x * w)) - src.x;
    src.h = static_cast<int>(std::lround(v[2].uv.y * h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    // The tint becomes color and alpha modulation. It is reset after the copy because the cached
    // texture is drawn again with other tints.
    SDL_SetTextureColorMod(texture, Color::byte(c.r), Color::byte(c.g), Color::byte(c.b));
    SDL_SetTextureAlphaMod(texture, Color::byte(c.a));
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool SdlPainter::drawRotatedPicture(const std::vector<Vertex>& v, const std::vector<int>& indices, SDL_Texture* texture,
                                    const Image* image)
{
    // A turned picture is still a rectangle: the renderer's rotated copy is far cheaper than its
    // triangle path. Only unmirrored, upright-sampled pictures of one tint qualify.
    if (!texture || v.size() != 4 || !isQuad(indices)) return false;
    if (!(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color)) return false;
    // The texture coordinates must form an upright rectangle that grows from corner 0 to corner 2,
    // so the sampled picture is neither turned nor flipped.
    if (v[0].uv.y != v[1].uv.y || v[1].uv.x != v[2].uv.x || v[2].uv.y != v[3].uv.y || v[3].uv.x != v[0].uv.x) return false;
    if (v[2].uv.x <= v[0].uv.x || v[2].uv.y <= v[0].uv.y) return false;
    const float ax = v[1].position.x - v[0].position.x, ay = v[1].position.y - v[0].position.y;  // along the top edge
    const float bx = v[3].position.x - v[0].position.x, by = v[3].position.y - v[0].position.y;  // down the left edge
    const float width = std::hypot(ax, ay), height = std::hypot(bx, by);
    if (width <= 0 || height <= 0) return false;
    constexpr float tolerance = 0.01f;
    // The diagonals must share a midpoint: v0 + v2 equals v1 + v3 within 0.01.
    const bool parallelogram = std::fabs(v[0].position.x + v[2].position.x - v[1].position.x - v[3].position.x) < tolerance &&
                               std::fabs(v[0].position.y + v[2].position.y - v[1].position.y - v[3].position.y) < tolerance;
    // The edges must meet at a right angle: the dot product divided by both lengths is a cosine
    // below 0.01, which is within about 0.57° of 90°.
    const bool square = std::fabs(ax * bx + ay * by) < tolerance * width * height;
    // The cross product is positive for the upright order (top edge rightward, left edge downward)
    // and negative when the corners are mirrored.
    const bool unmirrored = ax * by - ay * bx > 0;
    if (!parallelogram || !square || !unmirrored) return false;
    float w = static_cast<float>(image->pixelWidth()), h = static_cast<float>(image->pixelHeight());
    SDL_Rect src{static_cast<int>(std::lround(v[0].uv.x * w)), static_cast<int>(std::lround(v[0].uv.y * h)), 0, 0};
    src.w = static_cast<int>(std::lround(v[2].uv.x * w)) - src.x;
    src.h = static_cast<int>(std::lround(v[2].uv.y * h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    // Drawing straight into the canvas bypasses the renderer, so it is used only with no layer
    // open and when SoftwareBlit can draw into this canvas.
    if (canvas_ && layers_.empty() && SoftwareBlit::drawsInto(*canvas_)) {
        SDL_RenderFlush(renderer_);  // what was queued lies below
        SoftwareBlit::drawParallelogram(*canvas_, currentClip(), *image, v);
        return true;
    }
    // SDL turns dst about its own centre, so the unturned rectangle is centred on the quad's
    // centre, the midpoint of a diagonal. A top edge from (0, 0) to (0, 10) gives 90 degrees and
    // width 10.
    const float centerX = (v[0].position.x + v[2].position.x) * 0.5f, centerY = (v[0].position.y + v[2].position.y) * 0.5f;
    SDL_FRect dst{centerX - width * 0.5f, centerY - height * 0.5f, width, height};
    const double degrees = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
    const Color& c = v[0].color;
    SDL_SetTextureColorMod(texture, Color::byte(c.r), Color::byte(c.g), Color::byte(c.b));
    SDL_SetTextureAlphaMod(texture, Color::byte(c.a));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlPainter::drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Image* image)
{
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* texture = image ? textureFor(*image) : nullptr;
    if (image && !texture) return;
    // The axis-aligned path applies any pending clear itself, because it may use an opaque
    // full-target fill as that clear.
    if (drawAxisAlignedQuad(vertices, indices, texture, image)) return;
    endFrame();
    if (drawRotatedPicture(vertices, indices, texture, image)) return;
    std::vector<SDL_Vertex> sv(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sv[i].position = {v.position.x, v.position.y};
        sv[i].tex_coord = {v.uv.x, v.uv.y};
        sv[i].color = {Color::byte(v.color.r), Color::byte(v.color.g), Color::byte(v.color.b), Color::byte(v.color.a)};
    }
    // Blending is skipped only for untextured triangles whose every vertex is fully opaque;
    // textured triangles always blend.
    const bool opaque = !texture && std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return Color::byte(v.color.a) == 255; });
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, sv.data(), static_cast<int>(sv.size()), indices.data(), static_cast<int>(indices.size()));
}

}  // namespace platform
