/*
 * Draws pictures placed in 3-D as grids of perspective-projected triangles. Each face's frame,
 * anchor and own transform are combined with the shared transform, including its animated rotation
 * and translations, into one mapping to the bounds. drawContent sorts the faces by depth and draws
 * them from far to near. Changing the faces or the set transform asks for a redraw.
 */
#include "platform/ui/PerspectiveView.h"

#include "platform/ui/DrawContext.h"

#include <algorithm>
#include <variant>

namespace platform {

namespace {
// Each face is drawn as a grid of triangles so the picture follows the perspective closely.
constexpr int kGridSteps = 8;

// Reads an animated custom value, or 0 when the value held is not a float.
float animatedFloat(const View& view, const char* key)
{
    auto value = view.presentationValue(AnimatedProperty::Custom, key);
    auto* number = std::get_if<float>(&value);
    return number ? *number : 0.f;
}
}  // namespace

// The view takes no touches.
PerspectiveView::PerspectiveView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void PerspectiveView::addFace(Face face)
{
    faces_.push_back(std::move(face));
    setNeedsDisplay();
}

void PerspectiveView::removeAllFaces()
{
    faces_.clear();
    setNeedsDisplay();
}

void PerspectiveView::setSublayerTransform(const Transform3D& transform)
{
    sublayerTransform_ = transform;
    setNeedsDisplay();
}

Transform3D PerspectiveView::presentationSublayerTransform() const
{
    return Transform3D::rotationY(animatedFloat(*this, kRotationYKey))
        .concat(Transform3D::translation(animatedFloat(*this, kTranslationXKey), 0, animatedFloat(*this, kTranslationZKey)))
        .concat(sublayerTransform_);
}

Transform3D PerspectiveView::faceToBounds(const Face& face) const
{
    // Moves the anchor to the origin, turns the face about it, places it relative to the bounds
    // centre, applies the shared transform there, then moves back. For a frame (10, 20, 100, 50)
    // with the default anchor, the anchor is (50, 25) and the position is (60, 45); with the
    // centre at (100, 100), the face sits at (-40, -55) from it.
    Point anchor{face.frame.width() * face.anchorPoint.x, face.frame.height() * face.anchorPoint.y};
    Point position = face.frame.origin + anchor;
    Point centre = bounds().center();
    return Transform3D::translation(-anchor.x, -anchor.y, 0)
        .concat(face.transform)
        .concat(Transform3D::translation(position.x - centre.x, position.y - centre.y, 0))
        .concat(presentationSublayerTransform())
        .concat(Transform3D::translation(centre.x, centre.y, 0));
}

Point PerspectiveView::projectFacePoint(const Face& face, Point local) const
{
    return faceToBounds(face).project(local);
}

void PerspectiveView::drawContent(DrawContext& context) const
{
    struct Placed {
        const Face* face;
        Transform3D toBounds;
        float depth;
    };
    std::vector<Placed> placed;
    for (const auto& face : faces_) {
        if (!face.picture || face.frame.isEmpty()) continue;
        auto toBounds = faceToBounds(face);
        // Depth is sampled only at the face's centre.
        placed.push_back({&face, toBounds, toBounds.depth({face.frame.width() / 2, face.frame.height() / 2})});
    }
    // Far faces first, so the nearer ones cover them.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
    // White tint, so pictures keep their colours and only take the context's alpha.
    Color tint = Color::white().withAlpha(context.alpha());
    for (const auto& p : placed) {
        Size size = p.face->frame.size;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (int row = 0; row <= kGridSteps; ++row)
            for (int col = 0; col <= kGridSteps; ++col) {
                // A 9 by 9 lattice (kGridSteps + 1 points each way); each point goes through the
                // face mapping, then the context transform, into device pixels.
                Point uv{static_cast<float>(col) / kGridSteps, static_cast<float>(row) / kGridSteps};
                Point local{uv.x * size.width, uv.y * size.height};
                vertices.push_back({context.transform().apply(p.toBounds.project(local)), uv, tint});
            }
        for (int row = 0; row < kGridSteps; ++row)
            for (int col = 0; col < kGridSteps; ++col) {
                // The four corners of a cell in the row-major lattice, split into two triangles:
                // at row 0, col 0 they are 0, 1, 9 and 10, which give (0, 1, 10) and (0, 10, 9).
                int a = row * (kGridSteps + 1) + col, b = a + 1, c = a + kGridSteps + 1, d = c + 1;
                indices.insert(indices.end(), {a, b, d, a, d, c});
            }
        context.painter().drawTriangles(vertices, indices, p.face->picture.get());
    }
}

}  // namespace platform
