/*
 * Lays a shared frame over a window's content and shows its title either as words or as a
 * lettering image. Both titles exist from the constructor on, and switching changes which one is
 * visible.
 */
#include "component/WindowFrame.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "component/ViewTitles.h"

namespace palace {
namespace {

constexpr std::string_view titleImage = "node_left_top/img_win_title";
constexpr float titleFontSize = 26;
constexpr float titleWidth = 130;
constexpr float noticeFontSize = 30;

constexpr Phrase absent{"This window is not part of this client.", "此窗口不在本客户端之内。"};

}  // namespace

WindowFrame::WindowFrame(Screens& screens, std::string_view title)
    : Window(screens, "res/ui/component/com_scene_view", WindowKind::page), content_(root().add()) {
    // The content is added after the layout was built, so it must be sent back to lie under the
    // title plate and close button.
    content_.setName("node_content").sendToBack();
    content_.add<Image>("res/window_backdrop.png").setPosition(canvasCenter);

    // The layout's title image stays hidden until a frame is set; it lends the words their parent
    // and position.
    Widget& placeholder = find(titleImage).setVisible(false);
    auto& words = placeholder.parent()->add<Label>(title, titleFontSize, palette::gold).setMaxWidth(titleWidth);
    words.setName("txt_win_title").setPosition(placeholder.position());
    find("node_right_top/btn_close").onTap([this] { close(); });
}

void WindowFrame::setTitleFrame(std::string_view frameName) {
    find<Image>(titleImage).setFrame(frameName).sizeToFrame().setVisible(true);
    // Finds the label by the name that the constructor gave it, so the two must change together.
    find("node_left_top/txt_win_title").setVisible(false);
}

AbsentView::AbsentView(Screens& screens, ViewName name) : WindowFrame(screens, viewTitle(name, screens.language())) {
    content().add<Label>(text(absent), noticeFontSize, palette::brown).setPosition(canvasCenter);
}

}  // namespace palace
