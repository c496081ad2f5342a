// The plot review: the chapters and sections that the player has finished, as a plain list. A section replays on the
// story scene, from where the next sections that the player has read follow on.
#pragma once

#include <functional>

#include "component/WindowFrame.h"
#include "modules/story/view/StoryContext.h"

namespace palace {

class TaskPlotReviewView final : public WindowFrame {
public:
    static constexpr ViewName viewName = "TaskPlotReviewView";

    TaskPlotReviewView(Screens& screens, StoryContext context, std::function<bool(StorySectionId)> hasRead);

    /// The sections listed, in the order of the chain.
    const std::vector<const StorySection*>& sections() const { return listed_; }

private:
    StoryContext context_;
    std::function<bool(StorySectionId)> hasRead_;
    std::vector<const StorySection*> listed_;
};

}  // namespace palace
