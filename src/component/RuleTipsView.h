// The rule-tips panel: the rules of a feature under a title. It has no close button, and closes on a tap outside it.
#pragma once

#include "component/RuleTipsData.h"
#include "component/Window.h"

namespace palace {

class RuleTipsView : public Window {
public:
    RuleTipsView(Screens& screens, const RuleTipsData& tips);

private:
    void onTapBeside() override { close(); }
};

}  // namespace palace
