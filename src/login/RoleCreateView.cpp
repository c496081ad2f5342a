/*
 * Lets the player put together a new role and sends it to the server. `chooseCareer` and
 * `chooseSex` each store the choice, update their part of the menu and rebuild the figure through
 * `showFigure`. The name comes from typing or from `drawName`, and `create` reads all three
 * choices. One request may be out at a time: a failure leaves the screen open for another try, and
 * success closes it before the caller's callback runs.
 */
#include "login/RoleCreateView.h"

#include <random>

#include "common/Text.h"
#include "common/Utf8.h"
#include "component/Screens.h"
#include "component/ServerWords.h"
#include "modules/figure/view/FigureNode.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr Phrase nameCaption{"Name", "角色名称"};
constexpr Phrase back{"Back", "返 回"};
constexpr Phrase start{"Start", "开始游戏"};
constexpr Phrase namePrompt{"Tap to enter a name", "点击输入名字"};
constexpr Phrase noNames{"No names are loaded, so none can be drawn.", "未载入名字，无法随机取名。"};
constexpr Phrase nameNeeded{"Please give your role a name.", "请为角色取一个名字。"};
constexpr Phrase nameLength{"A role name has 2 to 14 characters.", "角色名须为2至14个字符。"};

constexpr float randomButtonWidth = 43;
constexpr float nameCaptionWidth = 180;  // from the left of the field
constexpr Vec2 figureFoot{0, 24};        // above the bottom edge, where the name field does not hide the hem

/// The career's name lettering. Its second number is 0: one frame serves both sexes.
std::string nameFrame(int career) {
    return concat("res/i18n_create_role_name_", career, "_0.png");
}

std::string descFrame(int career) {
    return concat("res/i18n_create_role_desc_", career, ".png");
}

// A random source seeded once from the device. `bound` must be at least 1, as the distribution
// needs a range that is not empty: `below(3)` gives 0, 1 or 2.
class DeviceRandom final : public RandomSource {
public:
    std::int64_t below(std::int64_t bound) override {
        return std::uniform_int_distribution<std::int64_t>(0, bound - 1)(engine_);
    }

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace

// `context_` is declared before the table readers, so it is already filled when they take its
// tables. They must read `context_`, not the parameter, which has been moved from.
RoleCreateView::RoleCreateView(Screens& screens, RoleCreateContext context)
    : Window(screens, "res/ui/login/role_create", WindowKind::page),
      context_(std::move(context)),
      figures_(context_.tables),
      heroes_(context_.tables),
      names_(context_.tables),
      name_(TextInput::over(find("node_name/Image_6"), {.placeholder = text(namePrompt),
                                                        .maxLength = roleNameLength.most,
                                                        .fontSize = 22,
                                                        .rightInset = randomButtonWidth})) {
    // From here on `context_.random` is never null, which lets `drawName` dereference it untested.
    // `ownRandom_` keeps the fallback alive as long as the view.
    if (!context_.random) {
        ownRandom_ = std::make_unique<DeviceRandom>();
        context_.random = ownRandom_.get();
    }
    find("node_bg").add<Image>("res/create_role_backdrop.png").setPosition(canvasCenter).setName("img_backdrop");

    for (int career = 1; career <= 3; ++career)
        find<Button>(concat("node_menu/node_career/btn_career_", career)).onTap([this, career] {
            chooseCareer(career);
        });
    find<Button>("node_menu/node_sex/btn_sex_male").onTap([this] { chooseSex(Sex::Male); });
    find<Button>("node_menu/node_sex/btn_sex_female").onTap([this] { chooseSex(Sex::Female); });
    find<Button>("node_name/btn_random").onTap([this] { drawName(); });
    find<Label>("node_name/Text_1").setText(text(nameCaption)).setMaxWidth(nameCaptionWidth);
    find<Button>("node_func/btn_back").setTitle(text(back)).onTap([this] { close(); });
    find<Button>("node_func/btn_enter").setTitle(text(start)).onTap([this] { create(); });
    name_.onSubmit([this] { create(); });

    // Calling the setters, rather than relying on the members' defaults, also marks the buttons
    // and loads the career's pictures.
    chooseCareer(1);
    chooseSex(Sex::Female);
}

// Ignores a career outside 1 to 3, since there is neither a button nor a picture to look up for
// it.
void RoleCreateView::chooseCareer(int career) {
    if (career < 1 || career > 3) return;
    career_ = career;
    for (int other = 1; other <= 3; ++other)
        find<Button>(concat("node_menu/node_career/btn_career_", other)).setSelected(other == career);
    find<Image>("node_info/img_name").setFrame(nameFrame(career));
    find<Image>("node_info/img_desc").setFrame(descFrame(career));
    showFigure();
}

void RoleCreateView::chooseSex(Sex sex) {
    sex_ = sex;
    const auto& button =
        find(sex == Sex::Male ? "node_menu/node_sex/btn_sex_male" : "node_menu/node_sex/btn_sex_female");
    // The marker and both buttons lie in the same node, so the button's position can be taken over
    // unchanged.
    find("node_menu/node_sex/img_sex_select").setPosition(button.position());
    showFigure();
}

// Replaces whatever stands in the field. If either name list is empty, the field keeps its text
// and a message appears.
void RoleCreateView::drawName() {
    const auto name = names_.draw(sex_, *context_.random);
    if (!name) return screens().showMessage(noNames);
    name_.setText(name->text());
}

// Blanks around the name are cut before it is tested and sent. Length is counted in characters,
// not bytes: two Chinese characters count as 2, though they take 6 bytes in UTF-8.
void RoleCreateView::create() {
    if (requestOut_) return;
    const std::string name(trimmed(name_.text()));
    if (name.empty()) return screens().showMessage(nameNeeded);
    if (!roleNameLength.allow(characterCount(name))) return screens().showMessage(nameLength);

    // The disabled button stops taps only; this flag also stops the name field's submit, which
    // calls `create` directly.
    requestOut_ = true;
    find<Button>("node_func/btn_enter").setEnabled(false);
    const NewRole role{name, career_, static_cast<int>(sex_)};
    context_.server.createRole(
        context_.token, context_.zone, role, whileOpen([this](const Answer<Role>& answer) {
            requestOut_ = false;
            find<Button>("node_func/btn_enter").setEnabled(true);
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            const Role& made = *answer;
            // Copied out first, so that the callback does not have to be read from the view after
            // `close`.
            const auto created = context_.created;
            close();
            if (created) created(made);
        }));
}

// Builds the figure anew each time, so the old one has to be removed first. A career and sex
// without a starting outfit are composed with an empty `Outfit`.
void RoleCreateView::showFigure() {
    Widget& stand = find("node_role");
    stand.removeChildren();
    // The main role of the career, in the finery that its record gives it to start with. A build without figure art
    // shows the stand empty.
    const StartingOutfit* outfit = heroes_.startingOutfit(Career{career_}, sex_);
    ComposedFigure pieces = figures_.compose(sex_, outfit ? Outfit(outfit->worn) : Outfit{});
    // Pieces whose frame is not loaded are dropped before the node is made, so one absent picture
    // costs one piece and not the whole figure.
    std::erase_if(
        pieces, [&](const PlacedPiece& piece) { return !screens().canvas().frames().has("res/shape/" + piece.path); });
    auto& figure = stand.add<FigureNode>(pieces);
    figure.setPosition(figureFoot).setName("figure");
}

}  // namespace palace
