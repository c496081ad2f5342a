// Sorts the quads of a picture into few draw calls. A quad joins the earliest call of its kind that comes after
// everything the quad covers, so all plates of a screen share one call and all captions on them another.
#pragma once

#include "platform/Renderer.h"

namespace palace {

class Batcher {
public:
    /// Adds a quad over all earlier ones. `bounds` holds all of it.
    void add(const DrawState& state, const Quad& quad, const Rect& bounds);

    /// Replaces the calls and quads of `list` with those added, and starts anew. Keeps its memory for the next picture.
    void moveInto(DrawList& list);

private:
    struct Placed {
        Rect bounds;
        std::size_t call;
    };

    std::vector<DrawCall> calls_;
    std::vector<Quad> quads_;
    std::vector<Placed> placed_;
    std::vector<std::size_t> nextOfCall_;
};

}  // namespace palace
