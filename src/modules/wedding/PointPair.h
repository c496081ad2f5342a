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

    /// "{x,y}", each with at most two places after the point.
    static FigureSpot read(BraceReader& reader) {
        const char mark = reader.open();
        FigureSpot spot;
        spot.x = coordinate(reader.number());
        if (!reader.continues(mark)) reject("expected x and y, found x alone");
        spot.y = coordinate(reader.number());
        reader.close(mark);
        return spot;
    }

    bool operator==(const FigureSpot&) const = default;
    PALACE_FIELDS(x, y)

private:
    static Decimal coordinate(std::string_view number) {
        constexpr std::size_t mostPlaces = 2;
        const std::size_t point = number.find('.');
        if (point != number.npos && number.size() - point - 1 > mostPlaces)
            reject("expected at most ", mostPlaces, " decimals, found ", number);
        return Decimal::parse(number);
    }
};

struct PointPair : BySex<FigureSpot> {
    static PointPair parse(std::string_view text) {
        const auto spots = parseBraceItems<FigureSpot>(text);
        if (spots.size() != 2) reject("expected two points, found ", spots.size());
        return {{spots[0], spots[1]}};
    }
};

}  // namespace palace
