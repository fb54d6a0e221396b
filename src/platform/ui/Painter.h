#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

#include <optional>
#include <vector>

namespace platform {

// A corner of a triangle in device pixels, with its texture coordinate (0..1) and colour.
struct Vertex {
    Point position;
    Point uv;
    Color color = Color::white();
};

// What a drawing backend offers: triangles, plain or textured with one picture, inside a clip.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void setClip(const std::optional<Rect>& deviceRect) = 0;
    virtual void drawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Image* texture) = 0;
    // Offscreen layers (for masks): drawing goes into a transparent picture of a pixel size until
    // endLayer answers it; layers nest. A backend without layers answers false.
    virtual bool beginLayer(int pixelWidth, int pixelHeight) { return false; }
    virtual ImagePtr endLayer() { return nullptr; }
};

}  // namespace platform
