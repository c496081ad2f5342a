// A full-screen window: a title plate and a hanging close button, laid over the window's own content.
#pragma once

#include "common/forms/WindowLink.h"
#include "component/Window.h"

namespace palace {

class WindowFrame : public Window {
public:
    WindowFrame(Screens& screens, std::string_view title);

    /// Puts a lettering frame on the plate in place of the title's words.
    void setTitleFrame(std::string_view frameName);

    /// Where the window's own widgets go: in canvas coordinates, over the paper and under the frame.
    Widget& content() const { return content_; }

private:
    Widget& content_;
};

/// Stands in for a window that nobody has registered, and says so.
class AbsentView : public WindowFrame {
public:
    AbsentView(Screens& screens, ViewName name);
};

}  // namespace palace
