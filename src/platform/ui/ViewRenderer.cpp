#include "platform/ui/ViewRenderer.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/View.h"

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

void drawShadow(const View& view, const DrawContext& ctx, const Rect& bounds)
{
    const Shadow& shadow = view.shadow();
    if (shadow.opacity <= 0 || shadow.color.isClear()) return;
    Color tint = Color::white(shadow.opacity * shadow.color.a);
    if (auto shape = view.shadowShape()) {
        auto blurred = shadowImage(shape, shadow);
        float margin = static_cast<float>(ImageOps::blurMargin(shadow.radius * shape->scale() * 0.5f)) / shape->scale();
        Rect r = bounds.insetBy(-margin, -margin).offsetBy(shadow.offset.x, shadow.offset.y);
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

void renderView(View& view, Painter& painter, const AffineTransform& parent, float parentAlpha, std::optional<Rect> clip)
{
    if (view.isHidden()) return;
    float alpha = parentAlpha * view.presentationAlpha();
    if (alpha <= 0.002f) return;
    Rect bounds = view.presentationBounds();
    Point center = view.presentationCenter();
    Point anchor = view.anchorPoint();
    AffineTransform toDevice = AffineTransform::translation(-bounds.origin.x - anchor.x * bounds.size.width,
                                                            -bounds.origin.y - anchor.y * bounds.size.height)
                                   .concat(view.presentationTransform())
                                   .concat(AffineTransform::translation(center.x, center.y))
                                   .concat(parent);
    renderContent(view, painter, toDevice, alpha, clip);
}
}  // namespace

void ViewRenderer::render(View& view, Painter& painter, float scale)
{
    view.layoutIfNeeded();
    painter.setClip(std::nullopt);
    if (view.isHidden()) return;
    // The view itself is drawn upright at the origin, whatever its place and transform in a superview.
    Rect bounds = view.presentationBounds();
    AffineTransform toDevice = AffineTransform::translation(-bounds.origin.x, -bounds.origin.y).concat(AffineTransform::scale(scale, scale));
    renderContent(view, painter, toDevice, view.presentationAlpha(), std::nullopt);
}

void ViewRenderer::renderInSuperview(View& view, Painter& painter, const AffineTransform& toDevice)
{
    view.layoutIfNeeded();
    renderView(view, painter, toDevice, 1, std::nullopt);
}

}  // namespace platform
