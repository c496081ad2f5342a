// A spot on the spouse's figure, "{-1.6,174.6},{17.5,225.5}": where it lies on a woman, then on a man.
#pragma once

#include <cmath>

#include "common/forms/BraceList.h"

namespace palace {

/// An offset in canvas units from the figure's middle.
struct FigureSpot {
    Decimal x;
    Decimal y;

    /// Whether a touch lies within the radius, or exactly on it. Distances count in whole hundredths of a unit, which
    /// floating point holds exactly.
    bool isNear(double touchX, double touchY, int radius) const {
        const auto hundredths = [](double units) { return std::round(units * 100); };
        const double across = hundredths(touchX) - hundredths(x.toDouble());
        const double up = hundredths(touchY) - hundredths(y.toDouble());
        return across * across + up * up <= hundredths(radius) * hundredths(radius);
    }

    bool operator==(const FigureSpot&) const = default;
    PALACE_FIELDS(x, y)
};

struct PointPair : BySex<FigureSpot> {
    static PointPair parse(std::string_view text) {
        const auto spots = parseBraceItems<FigureSpot>(text);
        if (spots.size() != 2) reject("expected two points, found ", spots.size());
        return {{spots[0], spots[1]}};
    }
};

}  // namespace palace
