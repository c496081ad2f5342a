// The overlay that celebrates an operation that succeeded: its banner, the subject (an item, a finery piece or a
// hero's figure), a row for each attribute that changed, and a tap to go on. Closing it raises
// "guide_close_OptSucView".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/forms/WindowLink.h"
#include "component/Window.h"

namespace palace {

struct OptSuccess {
    enum class Operation { Craft, Facelift, StepUp, Inherit, LevelUp, Breach };
    enum class Subject { Item, Fashion, Hero };

    /// One attribute: its number names its icon, "res/attr_icon_<n>.png".
    struct Change {
        int attr = 1;
        std::int64_t before = 0;
        std::int64_t after = 0;
    };

    Operation operation = Operation::LevelUp;
    Subject subject = Subject::Item;
    std::string name;                                 // of the item, the piece or the hero, shown as it stands
    std::string iconFrame;                            // of an item or a piece
    int level = 0;                                    // a hero's
    std::function<void(Widget& anchor)> dressFigure;  // stands a hero's figure on the anchor
    std::vector<Change> changes;
};

class OptSucView final : public Window {
public:
    static constexpr ViewName viewName = "OptSucView";
    /// Taps before this are not taken, so that the tap that caused the success does not also close it.
    static constexpr float calmSeconds = 0.4f;

    OptSucView(Screens& screens, OptSuccess success);

    /// The banner group shown, such as "node_levup".
    static std::string_view bannerOf(OptSuccess::Operation operation);

private:
    void onTapBeside() override;
    void showBanner();
    void showSubject();
    void showChanges();

    OptSuccess success_;
    bool calm_ = false;
};

}  // namespace palace
