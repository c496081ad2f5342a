/*
 * Registers samples for the shared dialog components. The confirmation box and the rule tips are
 * opened above a plain window, and their texts are picked in the screens' language at the moment
 * of opening, not when the samples are registered.
 */
#include "app/samples/ScreenSamples.h"
#include "component/CfmBox.h"
#include "component/RuleTipsView.h"
#include "component/WindowFrame.h"

namespace palace {
namespace {

constexpr Phrase question{"Spend 200 Gold to have the Imperial Kitchen prepare a feast for your guests tonight?",
                          "是否花费200元宝，请御膳房为今晚的宾客备下宴席？"};

constexpr Phrase windowTitle{"Feast", "宴会"};
constexpr Phrase rulesTitle{"Feast Rules", "宴会规则"};
constexpr Phrase rules[] = {
    {"Each day you may hold {string,1c9afa,one feast} and be a guest at three. A feast ends when its last seat is "
     "taken.",
     "每日可举办{string,1c9afa,一场宴会}，赴宴三次。宾客坐满，宴会即告结束。"},
    {"A guest who brings a gift earns {string,0ad372,Favour} with the host, and the finer the gift, the "
     "more.{faceanim,/a02}",
     "携礼赴宴可增进与主人的{string,0ad372,好感}，礼愈厚，情愈深。{faceanim,/a02}"},
    {"A rival may slip in and spoil the wine.{newline}The host then {string,ed3b12,loses a tenth} of the "
     "takings.{faceanim,/a15}",
     "对手可能混入席间，暗中捣乱。{newline}主人将因此{string,ed3b12,损失一成}收益。{faceanim,/a15}"},
    {"Rewards are sent by {string,fc8902,palace post} once the lanterns are put out.{faceanim,/a22}{faceanim,/a23}",
     "灯火熄后，奖励由{string,fc8902,宫中信使}送达。{faceanim,/a22}{faceanim,/a23}"},
};

/// A dialog is shown over a window, as it would be in the game.
Screens& overWindow(Client& client) {
    // The window has to be opened before the caller's dialog, which then goes on top of it.
    client.screens().open<WindowFrame>(windowTitle.in(client.screens().language()));
    return client.screens();
}

}  // namespace

void addDialogSamples(ScreenSamples& samples) {
    // Opened by the view's name instead of its type, and with no window beneath.
    samples["res/ui/component/com_scene_view"] = [](Client& client) { client.screens().openView("FashionView"); };

    samples["res/ui/component/cfm_box"] = [](Client& client) {
        Screens& screens = overWindow(client);
        const auto silenced = std::make_shared<SilencedQuestions>();
        // This callback does nothing when run; it exists for its capture. The box is given the
        // object behind `silenced`, which would otherwise be destroyed as soon as the opener
        // returns.
        const auto keepAlive = [silenced] {};
        screens.open<CfmBox>(Confirmation{question.in(screens.language()), keepAlive}, *silenced, "feast", Moment{});
    };

    samples["res/ui/component/rule_tips_view"] = [](Client& client) {
        Screens& screens = overWindow(client);
        RuleTipsData tips{.title = rulesTitle.in(screens.language())};
        // The markup source is passed on, so tags such as {newline} are still in the text that the
        // view receives.
        for (const Phrase& rule : rules) tips.rules.emplace_back(rule.markup(screens.language()).source);
        screens.open<RuleTipsView>(tips);
    };
}

}  // namespace palace
