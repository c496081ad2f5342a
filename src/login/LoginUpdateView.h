// The start-up update screen: the bar, its marker and the words of the step under way, the installed and the newest
// version, and the health advisory. It shows what the update manager reports, and the reason when start-up fails.
#pragma once

#include "common/forms/WindowLink.h"
#include "component/Window.h"

namespace palace {

class LoginUpdateView : public Window {
public:
    static constexpr ViewName viewName = "LoginUpdateView";
    /// The picture behind the bar, the largest that the first frame shows.
    static constexpr std::string_view backdropFrame = "res/login_backdrop.png";

    /// Shows the installed version; the newest is hidden until it is known.
    LoginUpdateView(Screens& screens, std::string_view installedVersion);

    /// "游戏初始化...90%": the bar fills to the percentage and the marker stands over the end of the fill.
    void showProgress(std::string_view step, int percent);
    void showNewestVersion(std::string_view version);

    /// Says why start-up stopped, and offers to try again.
    void showFailure(std::string_view reason, Callback retry);

    int percent() const { return percent_; }

private:
    float progressY_;
    int percent_ = 0;
};

}  // namespace palace
