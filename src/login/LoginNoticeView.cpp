#include "login/LoginNoticeView.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "component/ServerWords.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

constexpr Phrase noNotice{"No notices", "暂无公告"};
constexpr Phrase asking{"One moment…", "请稍候…"};
constexpr Phrase confirm{"OK", "确 定"};

// Within the scroll view's inner container: the room between the title and the signature.
constexpr float margin = 20;
constexpr float bodyFont = 21;
constexpr float lineGap = 4;
constexpr float titleFromTop = 18;  // 310 - 292, as the layout places it
constexpr float bodyFromTop = 42;   // below the title
constexpr float floorGap = 6;       // between the body and the signature
constexpr float bubbleWidth = 134, bubbleTextWidth = 200;

}  // namespace

LoginNoticeView::LoginNoticeView(Screens& screens) : Window(screens, "res/ui/login/login_notice_view") {
    find<ScrollView>("node_info").setTouchEnabled(true);  // built without, so that it would not scroll
    auto& body = find("node_info").add<Label>("", bodyFont, palette::brown);
    body.setName("lb_body").setAnchor({0, 1});
    find<Button>("node_page_num/btn_left").onTap([this] {
        if (page_ > 0) showPage(page_ - 1);
    });
    find<Button>("node_page_num/btn_right").onTap([this] {
        if (page_ + 1 < notices_.size()) showPage(page_ + 1);
    });
    find<Button>("btn_ok").setTitle(text(confirm)).onTap([this] { close(); });
    find<Label>("node_page_num/lb_page_num").setColor(palette::brown);
}

LoginNoticeView::LoginNoticeView(Screens& screens, GameServer& server) : LoginNoticeView(screens) {
    showEmpty(text(asking));
    server.notices(whileOpen([this](const Answer<std::vector<Notice>>& answer) {
        if (answer)
            show(*answer);
        else
            showEmpty(failureWords(answer.failure(), this->screens().language()));
    }));
}

LoginNoticeView::LoginNoticeView(Screens& screens, std::vector<Notice> notices) : LoginNoticeView(screens) {
    show(std::move(notices));
}

void LoginNoticeView::show(std::vector<Notice> notices) {
    notices_ = std::move(notices);
    if (notices_.empty()) return showEmpty(text(noNotice));
    find("node_empty").setVisible(false);
    find("node_info").setVisible(true);
    find("node_page_num").setVisible(true);
    showPage(0);
}

void LoginNoticeView::showEmpty(std::string_view words) {
    find("node_info").setVisible(false);
    find("node_page_num").setVisible(false);
    find("node_empty").setVisible(true);
    // The bubble grows to the right and upwards with longer words.
    auto& label = find<Label>("node_empty/Text_1");
    label.setWrapWidth(bubbleTextWidth).setText(words);
    auto& bubble = find("node_empty/Image_1_0");
    const Vec2 room{std::max(bubbleWidth, label.size().x + 34), std::max(69.0f, label.size().y + 43)};
    bubble.setSize(room);
    label.setPosition(bubble.position() + Vec2{room.x / 2, room.y / 2 + 7});
}

void LoginNoticeView::showPage(std::size_t page) {
    if (page >= notices_.size()) return;
    page_ = page;
    const Notice& notice = notices_[page];
    auto& info = find<ScrollView>("node_info");
    const float width = info.size().x;

    // The signature and the date keep to the foot of the container, and whole within it; the body grows the
    // container above them.
    auto& date = find<Label>("node_info/lb_date");
    date.setText(notice.date).setPosition({date.position().x, date.size().y / 2});
    auto& signature = find<Label>("node_info/lb_name");
    signature.setText(notice.signature).setMaxWidth(width - 2 * margin);
    signature.setPosition({signature.position().x, date.size().y + signature.size().y / 2});
    const float floor = date.size().y + signature.size().y + floorGap;

    auto& body = find<Label>("node_info/lb_body");
    body.setWrapWidth(width - 2 * margin, lineGap).setText(notice.body);
    const float height = std::max(info.size().y, bodyFromTop + body.size().y + floor);
    info.setInnerSize({width, height});
    body.setPosition({margin, height - bodyFromTop});

    auto& title = find<Label>("node_info/lb_title");
    title.setText(notice.title).setMaxWidth(width - 2 * margin);
    title.setPosition({width / 2, height - titleFromTop});

    find<Label>("node_page_num/lb_page_num").setText(concat(page + 1, '/', notices_.size()));
    find<Button>("node_page_num/btn_left").setEnabled(page > 0);
    find<Button>("node_page_num/btn_right").setEnabled(page + 1 < notices_.size());
}

}  // namespace palace
