// The notice board: one notice at a time, with its title, body, signature and date in a scroll view, paged with two
// arrows, or a picture that says there is none. It asks the server for the notices when it opens.
#pragma once

#include <vector>

#include "common/forms/WindowLink.h"
#include "component/Window.h"
#include "platform/GameServer.h"

namespace palace {

class LoginNoticeView : public Window {
public:
    static constexpr ViewName viewName = "LoginNoticeView";

    /// Shows the empty board until the server answers; a failure is told in the bubble.
    LoginNoticeView(Screens& screens, GameServer& server);
    LoginNoticeView(Screens& screens, std::vector<Notice> notices);

    /// Counted from 0.
    std::size_t page() const { return page_; }
    void showPage(std::size_t page);

private:
    explicit LoginNoticeView(Screens& screens);
    void show(std::vector<Notice> notices);
    void showEmpty(std::string_view words);

    std::vector<Notice> notices_;
    std::size_t page_ = 0;
};

}  // namespace palace
