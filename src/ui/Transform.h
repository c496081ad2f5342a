// The map from one coordinate space to another. Drawing and touch go through the same ones.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/Geometry.h"

namespace palace {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform shift(Vec2 distance) { return {.origin = distance}; }

    /// Scales and turns about `pivot`, and puts that point at `position`. Skews are degrees, clockwise.
    static Transform place(Vec2 pivot, Vec2 position, Vec2 scale, Vec2 skew) {
        const Vec2 angle = skew * (std::numbers::pi_v<float> / 180);
        Transform result{Vec2{std::cos(angle.y), -std::sin(angle.y)} * scale.x,
                         Vec2{std::sin(angle.x), std::cos(angle.x)} * scale.y,
                         {}};
        result.origin = position - result(pivot);
        return result;
    }

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The smallest upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const {
        const Vec2 across = xAxis * rect.width;
        const Vec2 up = yAxis * rect.height;
        const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
        return Rect::at((*this)(rect.center()) - size / 2, size);
    }

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        const Transform turn{xAxis, yAxis, {}};
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    /// The point that maps to `mapped`; none if the space is squashed flat.
    std::optional<Vec2> source(Vec2 mapped) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return std::nullopt;
        const Vec2 away = mapped - origin;
        return Vec2{away.x * yAxis.y - away.y * yAxis.x, away.y * xAxis.x - away.x * xAxis.y} / area;
    }
};

}  // namespace palace
