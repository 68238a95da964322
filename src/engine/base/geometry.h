// Points, rectangles, affine transforms and colours. Units are content units, y grows downwards,
// and angles are degrees, clockwise from the x axis.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frostfin {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    double length() const { return std::sqrt(x * x + y * y); }
    /// The same direction at length 1; the zero vector stays zero.
    Point normalized() const { return *this == Point{} ? *this : *this / length(); }
};

struct Size {
    double width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Point centre, Size size) {
        return at({centre.x - size.width / 2, centre.y - size.height / 2}, size);
    }

    bool operator==(const Rect&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool touches(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr Rect inset(double dx, double dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    Rect rounded() const { return {std::round(left), std::round(top), std::round(right), std::round(bottom)}; }
    /// Has a negative width or height when the two do not meet.
    constexpr Rect intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

inline double distance(Point a, Point b) {
    return (b - a).length();
}
inline double angleBetween(Point from, Point to) {
    return toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}
/// The shortest turn that leads from one angle to another, in -180..180.
inline double angleDifference(double from, double to) {
    return std::remainder(to - from, 360);
}
inline Point polar(double length, double degrees) {
    return {length * std::cos(toRadians(degrees)), length * std::sin(toRadians(degrees))};
}
inline Point rotated(Point point, double degrees, Point centre = {}) {
    const Point turn = polar(1, degrees), arm = point - centre;
    return centre + Point{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
}

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then rotates, then moves.
    static Transform of(Point position, double rotation, double xScale, double yScale) {
        const Point turn = rotation == 0 ? Point{1, 0} : polar(1, rotation);
        return {turn.x * xScale, turn.y * xScale, -turn.y * yScale, turn.x * yScale, position.x, position.y};
    }

    bool operator==(const Transform&) const = default;
    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle round the transformed one.
    Rect operator()(const Rect& rect) const {
        const double width = std::abs(a) * rect.width() + std::abs(c) * rect.height();
        const double height = std::abs(b) * rect.width() + std::abs(d) * rect.height();
        return Rect::around((*this)(rect.centre()), {width, height});
    }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = (*this)(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// The factor by which areas grow; negative for a mirror image.
    constexpr double determinant() const { return a * d - b * c; }
    /// A transform that flattens everything has no inverse; every point then leads back to the origin.
    constexpr Transform inverse() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color mixedWith(Color other, double t) const {
        return {std::lerp(r, other.r, t), std::lerp(g, other.g, t), std::lerp(b, other.b, t), std::lerp(a, other.a, t)};
    }
};

inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kTransparent{0, 0, 0, 0};

}  // namespace frostfin
