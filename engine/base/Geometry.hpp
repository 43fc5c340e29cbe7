// Points, sizes and rectangles in design points (origin bottom left).
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// Plain float values for points, sizes and rectangles, the base for layout and hit tests. Vec2
// compares exactly, without a tolerance, and dividing by 0 is not caught. Rect stores its lower
// left corner and its size; the other edges and the middle are worked out from these on each call,
// so they cannot go stale.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

using Point = Vec2;

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    Vec2 center() const { return {midX(), midY()}; }
    // A negative width or height counts as empty too, so maxX() >= minX() holds for rectangles
    // that pass this test.
    bool isEmpty() const { return size.width <= 0.0f || size.height <= 0.0f; }

    // An empty rectangle contains nothing, so a node scaled to 0 is never hit.
    bool containsPoint(Vec2 p) const {
        // All four edges belong to the rectangle: with x 0 and width 10, both 0 and 10 are inside.
        return !isEmpty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // True unless one rectangle lies wholly beside, above or below the other. Touching edges
    // count: x ranges 0 to 10 and 10 to 20 intersect.
    bool intersectsRect(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && !(maxX() < o.minX() || o.maxX() < minX() ||
                                                maxY() < o.minY() || o.maxY() < minY());
    }
};

}  // namespace eng
