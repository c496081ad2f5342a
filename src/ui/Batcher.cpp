#include "ui/Batcher.h"

namespace palace {

void Batcher::add(const DrawState& state, const Quad& quad, const Rect& bounds) {
    const auto firstFrom = [&](std::size_t call) {
        while (call < calls_.size() && calls_[call].state != state) ++call;
        return call;
    };
    // What lies in a call up to the chosen one cannot be wrongly covered, so a quad for the last call looks no further.
    std::size_t call = firstFrom(0);
    for (auto below = placed_.rbegin(); below != placed_.rend() && call + 1 < calls_.size(); ++below)
        if (below->call > call && below->bounds.overlaps(bounds)) call = firstFrom(below->call);

    if (call == calls_.size()) calls_.push_back({state, 0});
    ++calls_[call].quadCount;
    quads_.push_back(quad);
    placed_.push_back({bounds, call});
}

void Batcher::moveInto(DrawList& list) {
    nextOfCall_.clear();
    std::size_t start = 0;
    for (const DrawCall& call : calls_) {
        nextOfCall_.push_back(start);
        start += call.quadCount;
    }
    list.calls = calls_;
    list.quads.resize(quads_.size());
    for (std::size_t quad = 0; quad < quads_.size(); ++quad)
        list.quads[nextOfCall_[placed_[quad].call]++] = quads_[quad];

    calls_.clear();
    quads_.clear();
    placed_.clear();
}

}  // namespace palace
