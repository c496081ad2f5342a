/*
 * Builds the main screen from its layouts and keeps it showing what `game_` holds. The constructor
 * sets up the scene and the items, then the gate and the callbacks, and starts the guide last,
 * because its steps act through those callbacks. Later changes come in through `refresh` and
 * `announce`, while two timers on the root read the device's status and pass time to the guide.
 */
#include "mainui/MainUIView.h"

#include "component/Screens.h"
#include "mainui/MainUIConstants.h"
#include "modules/figure/view/FigureNode.h"
#include "modules/setting/view/SettingView.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr Phrase welcome{"Welcome to the palace, %s.", "欢迎入宫，%s。"};
constexpr Phrase opened{"A new feature is open.", "新功能开启了。"};

constexpr Vec2 figurePlace{520, 40};
constexpr float figureScale = 0.9f;
// The icon shrinks from this scale to 1 on its way.
constexpr float iconStartScale = 1.6f;

/// The windows that the main screen's buttons open.
struct ButtonWindow {
    const char* path;
    ViewName window;
};
constexpr ButtonWindow buttonWindows[] = {
    {"node_right_bottom/node_btn_bottom/btn_hero", "HeroView"},
    {"node_right_bottom/node_btn_bottom/btn_eqm", "ForgeView"},
    {"node_right_bottom/node_btn_bottom/btn_fashion", "FashionView"},
    {"node_right_bottom/node_btn_bottom/btn_ride", "RideView"},
    {"node_right_bottom/node_btn_bottom/btn_cosmetic", "CosmeticView"},
    {"node_right_bottom/node_btn_bottom/btn_child", "PrinceView"},
    {"node_right_bottom/node_btn_bottom/btn_marriage", "MarriageView"},
    {"node_right_bottom/node_btn_bottom/btn_friend", "SocialView"},
    {"node_right_bottom/node_btn_bottom/btn_battle", "TrickeryView"},
    {"node_right_bottom/node_btn_right/btn_shop", "ShopView"},
    {"node_right_bottom/node_btn_right/btn_bag", "BagView"},
    {"node_right_top/btn_courtyard", "CourtyardUIView"},
    {"node_right_top/btn_guild", "GuildUIView"},
    {"node_right_top/btn_lucky_day", "ActivateOperateView"},
    {"node_special/btn_time_limit", "PowerContestView"},
    {"node_special/btn_calendar", "ActivityCalendarView"},
    {"node_special/btn_rank", "RankView"},
    {"node_special/btn_help", "HelperView"},
};

// The path of a bottom-bar button from the root of the layout; `name` must be one that the layout
// holds, such as `btn_hero`.
std::string barPath(const char* name) {
    return std::string("node_right_bottom/node_btn_bottom/") + name;
}

}  // namespace

MainUIView::MainUIView(Screens& screens, GameSession& session)
    : Window(screens, "res/ui/mainui/mainui", WindowKind::scene), game_(screens, session) {
    // Needs `game_`, already built in the initializer list, for the figure's sex and clothes.
    buildScene();
    head_ =
        std::make_unique<RoleHeadView>(screens, screens.addLayout(find("node_left_top"), "res/ui/mainui/role_head"));
    // The layout just added is the last child, so each item has to be placed before the next is
    // added to the same node.
    find("node_left_top").children().back()->setPosition(mainui::headPlace);
    exp_ = std::make_unique<RoleExpView>(screens.addLayout(find("node_left_top"), "res/ui/mainui/role_exp"));
    find("node_left_top").children().back()->setPosition(mainui::expPlace);
    chat_ = std::make_unique<MiniChatView>(
        screens, screens.addLayout(find("node_left_bottom"), "res/ui/mainui/mini_chat"),
        [this, &session] { this->screens().open<SettingView>(session.openTransferHub); });
    find("node_left_bottom").children().back()->setPosition(mainui::chatPlace);
    tasks_ =
        std::make_unique<MiniTaskView>(screens, screens.addLayout(find("node_task"), "res/ui/mainui/mini_task"), game_);
    find("node_task").children().back()->setPosition(mainui::taskPlace);
    wireButtons();

    // The gate answers with the reason why a window may not open, or with nothing to let it
    // through. It asks the unlocks afresh each time, so a feature that has just opened needs no
    // new gate.
    screens.setGate([this](ViewName window) -> std::optional<std::string> {
        if (const auto refusal = game_.unlocks().forbidding(window)) return std::string(*refusal);
        return std::nullopt;
    });
    game_.onChanged = [this] { refresh(); };
    game_.onUnlocked = [this](const ActivateBase& unlock) { announce(unlock); };
    game_.onScenePosition = [this](int position) { showScenePosition(position); };

    showStatus();
    root().every(mainui::statusPeriod, [this] { showStatus(); });
    // A period of 0 is meant for each frame. The time passed is taken from the canvas clock, with
    // `last` starting now, so the first call does not count the time before the screen was built.
    root().every(0, [this, last = screens.canvas().time()]() mutable {
        const double now = this->screens().canvas().time();
        game_.advance(static_cast<float>(now - last));
        last = now;
    });
    chat_->post(text(welcome, {game_.role().name}));
    // The first drawing comes before the guide starts, so that a step finds the buttons as the
    // unlocks leave them.
    refresh();
    game_.start();
}

// The gate holds `this` and reaches into `game_`, so an open view takes it away here, before its
// members are destroyed.
MainUIView::~MainUIView() {
    if (isOpen()) screens().setGate({});
}

void MainUIView::buildScene() {
    auto& scene = root().add();
    scene.setName("node_palace").sendToBack();
    scene_ = &scene;
    auto& palace = scene.add<Image>("res/main_palace.png");
    // The empty anchor puts the image's origin at its lower left, which `showScenePosition` counts
    // on when it moves the scene by its left edge.
    palace.setAnchor({}).setSize({sceneWidth, canvasSize.y});
    auto& figure = root().add<FigureNode>(game_.figures().compose(game_.sex(), game_.worn()));
    figure.setName("node_figure").setPosition(figurePlace).setScale(figureScale);
    figure.sendToBack();
    // Sent back again after the figure, which would otherwise end up behind the palace.
    scene.sendToBack();
    // Starts in the middle, with as much of the palace hidden on the left as on the right.
    showScenePosition(50);
}

// Slides the scene left by a share of the width that the canvas cannot show. Position 0 lines up
// the left edges, 100 the right ones, and 25 moves it by a quarter of the excess; 120 is taken as
// 100 and -5 as 0, so no gap opens beside the palace.
void MainUIView::showScenePosition(int position) {
    const float share = static_cast<float>(std::clamp(position, 0, 100)) / 100;
    scene_->setPosition({-share * (sceneWidth - canvasSize.x), 0});
}

// The distance moved to the left, as a positive number: 0 at the left end, `sceneWidth` less the
// canvas width at the right.
float MainUIView::sceneOffset() const {
    return -scene_->position().x;
}

void MainUIView::wireButtons() {
    for (const auto& [path, window] : buttonWindows)
        find(path).onTap([this, window = window] { screens().openView(window); });
    find("node_right_bottom/btn_storage").onTap([this] { setFolded(!folded_); });
}

// The two groups of buttons vanish or return at once; the sign alone takes time to turn.
void MainUIView::setFolded(bool folded) {
    folded_ = folded;
    find("node_right_bottom/node_btn_bottom").setVisible(!folded);
    find("node_right_bottom/node_btn_right").setVisible(!folded);
    // A cross while the buttons are out, a plus while they are folded away.
    auto& sign = find("node_right_bottom/btn_storage/img_storage");
    const float from = sign.skew().x;
    // Turned by -45 degrees the plus reads as a cross. From 0 to -45, an eased progress of 0.5
    // gives -22.5.
    const float to = folded ? 0.0f : -45.0f;
    sign.animate(mainui::foldSeconds,
                 [&sign, from, to](float progress) { sign.setRotation(from + (to - from) * easeInOut(progress)); });
}

// Draws everything from the current role and unlocks, so it can be called at any time after the
// constructor has made the items.
void MainUIView::refresh() {
    const Role& role = game_.role();
    head_->show(role);
    exp_->show(role.exp, game_.expToLevelUp());
    // The unlocks know a button by its picture's frame name, not by its widget name. Only the
    // buttons themselves are shown or hidden, not the group around them, so a folded bar stays
    // folded.
    for (const auto& button : mainui::barButtons) {
        auto& widget = find<Button>(barPath(button.name));
        widget.setVisible(!game_.unlocks().hidesButton(widget.frameName()));
    }
    // No role of this client marries or has children, so slots 2 and 3 keep their first buttons.
    find(barPath("btn_marriage")).setVisible(false);
    find(barPath("btn_child")).setVisible(false);
    tasks_->refresh();
}

void MainUIView::showStatus() {
    DeviceStatus& device = screens().platform().status;
    const DeviceTime time = device.time();
    char clock[8];
    // "09:05" takes six bytes with its end mark; `snprintf` would cut a longer text to the buffer.
    std::snprintf(clock, sizeof clock, "%02d:%02d", time.hour, time.minute);
    find<Label>("node_right_top/node_state/time_label").setText(clock);

    auto& fill = find("node_right_top/node_state/battery_prog_img");
    const auto battery = device.batteryPercent();
    // The fill is scaled along x, so 40 percent gives 0.4. A device that reports no battery level
    // shows a full one.
    fill.setScale({static_cast<float>(battery.value_or(100)) / 100, 1});

    // Any other kind of network, or none, hides both signs.
    const NetworkKind network = device.network();
    find("node_right_top/node_state/wifi_status_img").setVisible(network == NetworkKind::wifi);
    find("node_right_top/node_state/gprs_status_img").setVisible(network == NetworkKind::mobile);
}

// Turns an unlock's place into canvas coordinates. Bar slot 3 gives x 1184 - 200 = 984 and y 59; a
// point is taken as it is; whatever else the place holds leads to the activity icons.
Vec2 MainUIView::placeOf(const UnlockPlace& place) const {
    if (const auto* slot = std::get_if<BottomBarSlot>(&place.target))
        return {mainui::barSlotX(*slot), mainui::barSlotY};
    if (const auto* point = std::get_if<GuidePoint>(&place.target))
        return {static_cast<float>(point->x), static_cast<float>(point->y)};
    return mainui::activityIconsPlace;
}

// Posts a line in the chat and flies the feature's icon from the middle of the canvas to its
// place. `retest` calls it after `refresh`, which has just made the button visible.
void MainUIView::announce(const ActivateBase& unlock) {
    chat_->post(text(opened));
    const std::string frame = unlock.icon.frame();
    auto& icon = root().add<Image>(frame);
    icon.setName("img_unlock_" + std::to_string(raw(unlock.id)));
    icon.setPosition(canvasCenter).setScale(iconStartScale);
    // A button that the unlock stands for waits, hidden, until its icon has arrived.
    Widget* button = nullptr;
    // The button is found by the picture it shares with the unlock. No match leaves `button` null,
    // and the icon flies all the same.
    for (const auto& bar : mainui::barButtons)
        if (find<Button>(barPath(bar.name)).frameName() == frame) button = &find(barPath(bar.name));
    if (button) button->setVisible(false);
    const Vec2 target = placeOf(unlock.outPos);
    icon.animate(
        mainui::flightSeconds,
        [&icon, target](float progress) {
            const float eased = easeInOut(progress);
            // At an eased progress of 0.5 the icon is halfway to its target, at scale 1.6 - 0.3 =
            // 1.3.
            icon.setPosition(canvasCenter + (target - canvasCenter) * Vec2{eased, eased});
            icon.setScale(iconStartScale + (1 - iconStartScale) * eased);
        },
        [&icon, button] {
            icon.remove();
            // The button takes the icon's place in the same moment, so the picture does not seem
            // to vanish on landing.
            if (button) button->setVisible(true);
        });
}

}  // namespace palace
