/*
 * Value types for layout: points, sizes, rectangles and edge insets, plus two transforms. One is a
 * 2-D affine transform that views and drawing compose, the other a 4x4 transform with a
 * perspective term for faces turned about the y axis. Rect finds its edges with min and max, so a
 * negative width or height still gives the right edges, while isEmpty counts such a rect as empty.
 * In both transforms a.concat(b) applies a first, then b.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// Points are the unit of layout; the screen draws them at twice scale.
struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
};

struct Size {
    float width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}
    Rect(Point o, Size s) : origin(o), size(s) {}
    friend bool operator==(const Rect&, const Rect&) = default;

    float x() const { return origin.x; }
    float y() const { return origin.y; }
    float width() const { return size.width; }
    float height() const { return size.height; }
    // At x 50 with width -10, minX is 40 and maxX 50, so the edges stay right for negative sizes.
    float minX() const { return std::min(origin.x, origin.x + size.width); }
    float minY() const { return std::min(origin.y, origin.y + size.height); }
    float maxX() const { return std::max(origin.x, origin.x + size.width); }
    float maxY() const { return std::max(origin.y, origin.y + size.height); }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    Point center() const { return {midX(), midY()}; }
    // A zero or negative width or height counts as empty, even though such a rect's edges are well
    // defined.
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    // Half-open on the far edges, as touches on a shared edge belong to one view only.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool intersects(const Rect& o) const
    {
        // Strict comparisons: rects that only share an edge do not intersect.
        return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
    }
    Rect intersection(const Rect& o) const
    {
        float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
        float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        // No overlap, or only a shared edge, gives the zero rect rather than one of negative size.
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Rect unionWith(const Rect& o) const
    {
        // An empty rect adds nothing, so the union is not pulled toward its origin.
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        return {x0, y0, std::max(maxX(), o.maxX()) - x0, std::max(maxY(), o.maxY()) - y0};
    }
    // Positive insets shrink every side; negative ones grow it: insetBy(-4, -4) turns a 10x10 rect
    // into 18x18 starting 4 up and left.
    Rect insetBy(float dx, float dy) const { return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy}; }
    Rect offsetBy(float dx, float dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
};

struct EdgeInsets {
    float top = 0, left = 0, bottom = 0, right = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
    Rect apply(const Rect& r) const
    {
        // Top and left move the origin; all four insets shrink the size.
        return {r.origin.x + left, r.origin.y + top, r.size.width - left - right, r.size.height - top - bottom};
    }
};

// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform rotation(float radians)
    {
        float cs = std::cos(radians), sn = std::sin(radians);
        // Maps (1, 0) to (cos, sin), so positive angles turn x toward +y.
        return {cs, sn, -sn, cs, 0, 0};
    }
    // An exact float comparison, so a transform with rounding noise is not identity.
    bool isIdentity() const { return *this == AffineTransform{}; }
    bool isAxisAligned() const { return b == 0 && c == 0; }

    // this applied first, then o.
    AffineTransform concat(const AffineTransform& o) const
    {
        // Row-vector product: translation(5, 0).concat(scale(2, 2)) gives tx = 5*2 = 10, sending
        // (1, 0) to (6, 0) and then to (12, 0).
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    // The new step comes first, then this, so translated moves in this transform's own
    // coordinates.
    AffineTransform translated(float x, float y) const { return translation(x, y).concat(*this); }
    AffineTransform scaled(float sx, float sy) const { return scale(sx, sy).concat(*this); }
    AffineTransform rotated(float radians) const { return rotation(radians).concat(*this); }
    AffineTransform inverted() const
    {
        float det = a * d - b * c;
        // A singular transform is returned unchanged instead of dividing by zero.
        if (det == 0) return *this;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The inverse's translation is minus the old one, passed through the inverted 2x2 part.
        return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect applyToRect(const Rect& r) const
    {
        // All four corners are mapped, so under rotation the result is the axis-aligned box around
        // the turned rect and can be larger than it.
        Point p[4] = {apply(r.origin), apply({r.maxX(), r.minY()}), apply({r.maxX(), r.maxY()}), apply({r.minX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The interpolation that animations of a transform use.
    static AffineTransform lerp(const AffineTransform& f, const AffineTransform& t, float k)
    {
        auto m = [k](float x, float y) { return x + (y - x) * k; };
        // Each entry is interpolated on its own: halfway from identity to a 180° rotation, the
        // four linear entries are all 0, not a rotation.
        return {m(f.a, t.a), m(f.b, t.b), m(f.c, t.c), m(f.d, t.d), m(f.tx, t.tx), m(f.ty, t.ty)};
    }
};

// 4x4 transform with a perspective term, enough for a face turned about the y axis.
struct Transform3D {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Transform3D identity() { return {}; }
    static Transform3D translation(float x, float y, float z)
    {
        Transform3D t;
        // Translation sits in the bottom row because points are row vectors multiplied on the
        // left.
        t.m[3][0] = x; t.m[3][1] = y; t.m[3][2] = z;
        return t;
    }
    static Transform3D rotationY(float radians)
    {
        Transform3D t;
        float cs = std::cos(radians), sn = std::sin(radians);
        // Turning about y mixes x and z and leaves y alone.
        t.m[0][0] = cs; t.m[0][2] = -sn; t.m[2][0] = sn; t.m[2][2] = cs;
        return t;
    }
    // Depth seen from a viewer on the z axis: a point's z divides x and y by 1 + z * m34 (a
    // negative m34 makes far points, of negative z, smaller).
    static Transform3D perspective(float m34)
    {
        Transform3D t;
        // m[2][3] carries z into w, so a point with w 1 ends with w = 1 + z*m34.
        t.m[2][3] = m34;
        return t;
    }
    // this applied first, then o (row vectors).
    Transform3D concat(const Transform3D& o) const
    {
        Transform3D r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
                r.m[i][j] = s;
            }
        return r;
    }
    // The depth (z over w) at which a point of the z = 0 plane lands; larger is nearer the viewer.
    float depth(Point p) const
    {
        // The input point has z = 0, so only the x, y and translation rows contribute.
        float z = p.x * m[0][2] + p.y * m[1][2] + m[3][2];
        float w = p.x * m[0][3] + p.y * m[1][3] + m[3][3];
        // A w of exactly 0 becomes a tiny value instead of a division by zero.
        return z / (w == 0 ? 1e-6f : w);
    }
    Point project(Point p) const
    {
        float x = p.x * m[0][0] + p.y * m[1][0] + m[3][0];
        float y = p.x * m[0][1] + p.y * m[1][1] + m[3][1];
        float w = p.x * m[0][3] + p.y * m[1][3] + m[3][3];
        if (w == 0) w = 1e-6f;
        return {x / w, y / w};
    }
};

}  // namespace platform
