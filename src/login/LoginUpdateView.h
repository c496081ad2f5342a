// The start-up update screen: the bar, its marker and the words of the step under way, the installed and the newest
// version, and the health advisory. It shows what the update manager reports, and the reason when start-up fails.
#pragma once

#include "common/forms/WindowLink.h"
#include "component/Window.h"

namespace palace {

class LoginUpdateView : public Window {
public:
    static constexpr ViewName viewName = "LoginUpdateView";
    /// The picture behind the bar. Read on a thread while the screen is built, it fades in once it is read: the first
    /// frame shows the bar and the words at once, over the surround.
    static constexpr std::string_view backdropFrame = "res/login_backdrop.png";

    /// Shows the installed version; the newest is hidden until it is known.
    LoginUpdateView(Screens& screens, std::string_view installedVersion);

    /// "游戏初始化...90%": the bar fills to the percentage and the marker stands over the end of the fill.
    void showProgress(std::string_view step, int percent);
    void showNewestVersion(std::string_view version);

    /// Says why start-up stopped, and offers to try again.
    void showFailure(std::string_view reason, Callback retry);

    /// Puts the backdrop behind all else once its picture has been read. Returns whether it is there.
    bool showBackdropOnceRead();
    bool hasBackdrop() const;

    int percent() const { return percent_; }

private:
    float progressY_;
    Color progressColor_;  // the layout's, which a failure changes
    int percent_ = 0;
};

}  // namespace palace
