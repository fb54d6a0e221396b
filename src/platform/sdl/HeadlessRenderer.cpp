/*
 * Draws a view tree into an SDL surface, through a software renderer and an SdlPainter built on
 * them, so pictures and PNG files can be made without a window. draw runs one painter frame and
 * flushes it; render and writePng then read the surface it leaves. snapshot and writePng first
 * build a renderer sized to the view.
 */
#include "platform/sdl/HeadlessRenderer.h"

#include "platform/sdl/SdlPainter.h"
#include "platform/ui/PngFile.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewRenderer.h"
#include "platform/ui/Window.h"

#include <cmath>

namespace platform {

const uint32_t HeadlessRenderer::kRgba32 = SDL_PIXELFORMAT_RGBA32;

HeadlessRenderer::HeadlessRenderer(int pixelWidth, int pixelHeight, uint32_t pixelFormat)
{
    // Sizes below 1 are raised to 1, so an empty view still gets a surface.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixelWidth), std::max(1, pixelHeight), 32, pixelFormat);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) painter_ = std::make_unique<SdlPainter>(renderer_, surface_);
}

HeadlessRenderer::~HeadlessRenderer()
{
    // The painter goes first, before the renderer and surface it was built on.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

ImagePtr HeadlessRenderer::render(View& view, float scale, Color clear, std::optional<Rect> area)
{
    if (!renderer_) return nullptr;
    draw(view, scale, clear, area);
    return Image::fromSurface(surface_, scale);
}

void HeadlessRenderer::draw(View& view, float scale, Color clear, std::optional<Rect> area)
{
    if (!renderer_) return;
    painter_->beginFrame(clear, area);
    ViewRenderer::render(view, *painter_, scale, area);
    painter_->endFrame();
    SDL_RenderFlush(renderer_);
    painter_->collectTextures();
    // The window is told its frame was drawn only after the pixels are flushed.
    if (auto* window = view.asWindow()) window->didDrawFrame();
}

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::sizedFor(View& view, float scale)
{
    Size size = view.bounds().size;
    // Rounded up: a width of 100.3 at scale 2 gives 200.6, so 201 pixels.
    return std::make_unique<HeadlessRenderer>(static_cast<int>(std::ceil(size.width * scale)),
                                              static_cast<int>(std::ceil(size.height * scale)));
}

size_t HeadlessRenderer::textureBytes() const { return painter_ ? painter_->textureBytes() : 0; }

ImagePtr HeadlessRenderer::snapshot(View& view, float scale)
{
    return sizedFor(view, scale)->render(view, scale);
}

bool HeadlessRenderer::writePng(View& view, const std::filesystem::path& path)
{
    Window* window = view.window();
    float scale = window ? window->scale() : 2.f;
    auto renderer = sizedFor(view, scale);
    // A surface or renderer that could not be made yields false, and no file is written.
    if (!renderer->isValid()) return false;
    renderer->draw(view, scale);
    // Written from the drawn pixels themselves: no picture is copied out first.
    SDL_Surface* drawn = renderer->surface();
    return PngFile::write(path, static_cast<const uint8_t*>(drawn->pixels), drawn->w, drawn->h, drawn->pitch);
}

}  // namespace platform
