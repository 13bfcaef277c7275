#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Defined for crossed limits too (a level narrower than the view): `low` is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// `t` is kept within 0 to 1, here and in every other `Lerp`.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    /// Turned a quarter counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
    /// Degrees counter-clockwise from the x axis.
    float Angle() const { return Degrees(std::atan2(y, x)); }
    static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
};

inline constexpr Vec2 UP{0, 1};
inline constexpr Vec2 DOWN{0, -1};
inline constexpr Vec2 LEFT{-1, 0};
inline constexpr Vec2 RIGHT{1, 0};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    /// The origin alone when there are no points.
    static constexpr Rect Enclosing(std::span<const Vec2> points) {
        Rect bounds = points.empty() ? Rect{} : Rect{points[0], points[0]};
        for (Vec2 point : points) bounds = bounds.Including(point);
        return bounds;
    }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    /// What it shares with another; without any size if that is nothing.
    constexpr Rect Within(const Rect& other) const {
        const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
    }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) components from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Maps one space into another: where its two axes and its origin end up.
struct Affine {
    Vec2 xAxis = RIGHT;
    Vec2 yAxis = UP;
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 along = degrees == 0 ? RIGHT : Vec2::FromAngle(degrees);
        return {along * scale.x, along.Perpendicular() * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    constexpr Rect Bounds(const Rect& rect) const {
        const Vec2 corner = Point(rect.min);
        return Rect{corner, corner}
            .Including(Point(rect.max))
            .Including(Point({rect.min.x, rect.max.y}))
            .Including(Point({rect.max.x, rect.min.y}));
    }
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// Negative when the space is mirrored, zero when it is collapsed.
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    /// The inverse of a collapsed space maps everything to zero.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};
