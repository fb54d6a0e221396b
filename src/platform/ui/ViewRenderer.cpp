#include "platform/ui/ViewRenderer.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace platform {

namespace {
struct ShadowKey {
    const void* pixels;
    float radius;
    float r, g, b;
    auto tie() const { return std::tie(pixels, radius, r, g, b); }
    bool operator<(const ShadowKey& o) const { return tie() < o.tie(); }
};

// Blurred silhouettes of shadow-casting pictures; few views cast shadows, so a small cache serves.
ImagePtr shadowImage(const ImagePtr& shape, const Shadow& shadow)
{
    static std::map<ShadowKey, std::pair<std::weak_ptr<Image>, ImagePtr>> cache;
    ShadowKey key{shape->pixelKey(), shadow.radius, shadow.color.r, shadow.color.g, shadow.color.b};
    auto it = cache.find(key);
    if (it != cache.end() && !it->second.first.expired()) return it->second.second;
    if (cache.size() > 64) cache.clear();
    auto blurred = ImageOps::gaussianBlur(*ImageOps::silhouette(*shape, shadow.color.withAlpha(1)),
                                          shadow.radius * shape->scale() * 0.5f);
    cache[key] = {shape, blurred};
    return blurred;
}

// Where the shadow-casting picture lies: a label's picture is its drawn text, which covers only
// part of its bounds (centred on the text's rectangle); any other picture fills the bounds.
Rect shapeFrame(const View& view, const Rect& bounds, const Image& shape)
{
    const auto* label = dynamic_cast<const Label*>(&view);
    if (!label) return bounds;
    const Rect text = label->textRectForBounds(bounds, label->numberOfLines());
    const Size size = shape.size();
    return {text.midX() - size.width / 2, text.midY() - size.height / 2, size.width, size.height};
}

void drawShadow(const View& view, const DrawContext& ctx, const Rect& bounds)
{
    const Shadow& shadow = view.shadow();
    if (shadow.opacity <= 0 || shadow.color.isClear()) return;
    Color tint = Color::white(shadow.opacity * shadow.color.a);
    if (auto shape = view.shadowShape()) {
        auto blurred = shadowImage(shape, shadow);
        float margin = static_cast<float>(ImageOps::blurMargin(shadow.radius * shape->scale() * 0.5f)) / shape->scale();
        Rect r = shapeFrame(view, bounds, *shape).insetBy(-margin, -margin).offsetBy(shadow.offset.x, shadow.offset.y);
        ctx.drawImage(*blurred, r, tint);
    } else if (!view.backgroundColor().isClear()) {
        ctx.fillRoundedRect(bounds.offsetBy(shadow.offset.x, shadow.offset.y), view.cornerRadius(),
                            shadow.color.withAlpha(shadow.color.a * shadow.opacity));
    }
}

void renderView(View& view, Painter& painter, const AffineTransform& parent, float parentAlpha, std::optional<Rect> clip);

// Draws the view's background, content, subviews and border; toDevice maps its bounds to pixels.
void renderContent(View& view, Painter& painter, const AffineTransform& toDevice, float alpha, std::optional<Rect> clip)
{
    Rect bounds = view.presentationBounds();
    DrawContext ctx(painter, toDevice, alpha);
    drawShadow(view, ctx, bounds);
    Color background = view.presentationBackgroundColor();
    if (!background.isClear()) ctx.fillRoundedRect(bounds, view.cornerRadius(), background);
    view.drawContent(ctx);
    std::optional<Rect> inner = clip;
    if (view.clipsToBounds()) {
        Rect device = toDevice.applyToRect(bounds);
        inner = clip ? clip->intersection(device) : device;
        if (inner->isEmpty()) inner = Rect(0, 0, 0, 0);
        painter.setClip(inner);
    }
    if (!inner || !inner->isEmpty()) {
        for (auto& sub : std::vector<std::shared_ptr<View>>(view.subviews())) renderView(*sub, painter, toDevice, alpha, inner);
    }
    if (view.clipsToBounds()) painter.setClip(clip);
    if (view.borderWidth() > 0) ctx.strokeRoundedRect(bounds, view.cornerRadius(), view.borderWidth(), view.borderColor());
}

// The layer's pixels (straight colour is restored from the renderer's blend onto transparency)
// with their alpha multiplied by the mask, sampled where each pixel's centre falls in the mask frame.
void applyMask(Image& layer, const Image& mask, const Rect& maskFrame, const AffineTransform& layerToBounds)
{
    uint8_t* p = layer.mutablePixels();
    for (int y = 0; y < layer.pixelHeight(); ++y)
        for (int x = 0; x < layer.pixelWidth(); ++x, p += 4) {
            if (p[3] == 0) continue;
            Point local = layerToBounds.apply(Point{x + 0.5f, y + 0.5f});
            float u = (local.x - maskFrame.minX()) / maskFrame.width(), v = (local.y - maskFrame.minY()) / maskFrame.height();
            int mx = static_cast<int>(std::floor(u * mask.pixelWidth())), my = static_cast<int>(std::floor(v * mask.pixelHeight()));
            float coverage = maskFrame.isEmpty() ? 0.f : mask.colorAt(mx, my).a;
            float a = p[3] / 255.f;
            for (int c = 0; c < 3; ++c) p[c] = Color::byte(std::min(1.f, p[c] / 255.f / a));
            p[3] = Color::byte(a * coverage);
        }
}

// The alpha of the view's mask view as drawn over the layer, pixel for pixel; nullptr when the
// painter has no layers.
ImagePtr renderMaskLayer(View& mask, Painter& painter, const AffineTransform& toLayer, int w, int h)
{
    if (!painter.beginLayer(w, h)) return nullptr;
    renderView(mask, painter, toLayer, 1, std::nullopt);
    return painter.endLayer();
}

// The layer's alpha multiplied by the mask layer's alpha at the same pixel.
void applyMaskLayer(Image& layer, const Image& mask)
{
    uint8_t* p = layer.mutablePixels();
    const uint8_t* m = mask.pixels();
    for (int i = 0; i < layer.pixelWidth() * layer.pixelHeight(); ++i, p += 4, m += 4) {
        if (p[3] == 0) continue;
        float a = p[3] / 255.f;
        for (int c = 0; c < 3; ++c) p[c] = Color::byte(std::min(1.f, p[c] / 255.f / a));
        p[3] = Color::byte(a * m[3] / 255.f);
    }
}

// Draws the view into an offscreen layer covering its device rectangle, masks it, and draws the layer.
void renderMasked(View& view, Painter& painter, const AffineTransform& toDevice, float alpha, std::optional<Rect> clip)
{
    Rect device = toDevice.applyToRect(view.presentationBounds());
    if (clip) device = device.intersection(*clip);
    float x0 = std::floor(device.minX()), y0 = std::floor(device.minY());
    int w = static_cast<int>(std::ceil(device.maxX()) - x0), h = static_cast<int>(std::ceil(device.maxY()) - y0);
    if (w <= 0 || h <= 0) return;
    if (!painter.beginLayer(w, h)) {
        renderContent(view, painter, toDevice, alpha, clip);
        return;
    }
    AffineTransform toLayer = toDevice.concat(AffineTransform::translation(-x0, -y0));
    renderContent(view, painter, toLayer, alpha, std::nullopt);
    ImagePtr layer = painter.endLayer();
    ImagePtr maskLayer = view.maskView() ? renderMaskLayer(*view.maskView(), painter, toLayer, w, h) : nullptr;
    painter.setClip(clip);
    if (!layer || (view.maskView() && !maskLayer)) return;
    if (maskLayer) applyMaskLayer(*layer, *maskLayer);
    else applyMask(*layer, *view.maskImage(), view.maskFrame(), toLayer.inverted());
    DrawContext(painter, AffineTransform::identity(), 1).drawImage(*layer, Rect(x0, y0, static_cast<float>(w), static_cast<float>(h)));
}

// Maps the view's bounds to its superview's bounds, as drawn now.
AffineTransform toSuperview(const View& view)
{
    Rect bounds = view.presentationBounds();
    Point center = view.presentationCenter();
    Point anchor = view.anchorPoint();
    return AffineTransform::translation(-bounds.origin.x - anchor.x * bounds.size.width, -bounds.origin.y - anchor.y * bounds.size.height)
        .concat(view.presentationTransform())
        .concat(AffineTransform::translation(center.x, center.y));
}

// Maps the root view's bounds to device pixels: upright at the origin, whatever its place in a superview.
AffineTransform rootToDevice(const View& root, float scale)
{
    Rect bounds = root.presentationBounds();
    return AffineTransform::translation(-bounds.origin.x, -bounds.origin.y).concat(AffineTransform::scale(scale, scale));
}

void renderView(View& view, Painter& painter, const AffineTransform& parent, float parentAlpha, std::optional<Rect> clip)
{
    if (view.isHidden()) return;
    float alpha = parentAlpha * view.presentationAlpha();
    if (alpha <= 0.002f) return;
    AffineTransform toDevice = toSuperview(view).concat(parent);
    if (view.maskImage() || view.maskView()) renderMasked(view, painter, toDevice, alpha, clip);
    else renderContent(view, painter, toDevice, alpha, clip);
}
}  // namespace

void ViewRenderer::render(View& view, Painter& painter, float scale, std::optional<Rect> area)
{
    view.layoutIfNeeded();
    const AffineTransform toDevice = rootToDevice(view, scale);
    const Rect device = toDevice.applyToRect(view.presentationBounds());
    if (area && area->intersection(device) == device) area.reset();  // all of it: drawn without a clip
    painter.setClip(area);
    if (view.isHidden()) return;
    renderContent(view, painter, toDevice, view.presentationAlpha(), area);
}

void ViewRenderer::renderInWindow(View& view, Painter& painter, float scale)
{
    if (!view.superview()) {
        render(view, painter, scale);
        return;
    }
    AffineTransform parent = AffineTransform::identity();
    for (const View* v = view.superview(); v; v = v->superview())
        parent = parent.concat(v->superview() ? toSuperview(*v) : rootToDevice(*v, scale));
    renderView(view, painter, parent, 1, std::nullopt);
}

void ViewRenderer::renderInSuperview(View& view, Painter& painter, const AffineTransform& toDevice)
{
    view.layoutIfNeeded();
    renderView(view, painter, toDevice, 1, std::nullopt);
}

}  // namespace platform
