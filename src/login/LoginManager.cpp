#include "login/LoginManager.h"

#include "component/Palette.h"
#include "login/LoginData.h"
#include "login/LoginView.h"
#include "login/OrvastSdkView.h"
#include "ui/Image.h"

namespace palace {
namespace {

constexpr Phrase unsaved{"This device could not keep your login, so you will be asked again next time. %s",
                         "本设备未能保存登录信息，下次需重新登录。%s"};
constexpr Phrase socialWords[] = {
    {"%s sign-in is not available on this device.", "本设备暂不支持%s登录。"},
    {"%s sign-in was cancelled.", "%s登录已取消。"},
    {"%s sign-in failed. Please try again later.", "%s登录失败，请稍后再试。"},
    {"The game's server does not accept %s sign-ins yet.", "游戏服务器暂不接受%s登录。"},
};

constexpr Phrase outboxWords{"This server does not send mail: it leaves it as files in %s",
                             "本服务器不寄出邮件，邮件以文件形式存放在%s"};

constexpr float linkFontSize = 22;
constexpr float underlineGap = 3;

}  // namespace

void rememberLogin(Screens& screens, AccountContext& context, const Login& login) {
    try {
        const auto& known = context.home.login();
        if (!known || known->token != login.token) context.home.remember(login);
    } catch (const DeviceHomeError& error) {
        screens.showMessage(unsaved, {error.what()});
    }
    LoginData(context.home.folder()).add(login.account);
}

void enterAccount(Screens& screens, AccountContext& context, const Login& login) {
    rememberLogin(screens, context, login);
    if (auto* view = screens.find<LoginView>()) view->showLoggedIn(login);
    if (context.loggedIn) context.loggedIn(login);
}

void leaveAccount(Screens& screens, AccountContext& context, const Login& login) {
    context.server.logOut(login.token, [](const Answer<Done>&) {});  // a login that has already ended is just as good
    try {
        context.home.forget();
    } catch (const DeviceHomeError& error) {
        screens.showMessage(error.what());
    }
    if (auto* view = screens.find<LoginView>()) view->showNotLoggedIn();
    if (context.loggedOut) context.loggedOut();
    if (context.ui == AccountUi::sdk) screens.open<OrvastSdkView>(context, OrvastSdkView::Panel::choice);
}

std::string mailSentWords(const MailReceipt& receipt, const Phrase& sent, const std::vector<std::string>& values,
                          Language language) {
    std::string words = sent.in(language, values);
    if (!receipt.outbox.empty())
        words += (language == Language::English ? " " : "") + outboxWords.in(language, {receipt.outbox});
    return words;
}

Label& addTextLink(Widget& parent, std::string_view text, Vec2 position, Callback onTap) {
    auto& link = parent.add<Label>(text, linkFontSize, palette::gold);
    link.setOutline({60, 16, 12}).setPosition(position).onTap(std::move(onTap));
    link.add<ColorFill>(palette::gold, Vec2{link.size().x, 1.5f}).setPosition({0, -underlineGap});
    return link;
}

void signInWith(Screens& screens, const AccountContext& context, SocialNetwork network) {
    if (!context.social) return reportSocial(screens, network, {SocialStatus::Unavailable});
    context.social->connect(
        network, [&screens, network](const SocialReport& report) { reportSocial(screens, network, report); });
}

void reportSocial(Screens& screens, SocialNetwork network, const SocialReport& report) {
    const std::string name = network == SocialNetwork::facebook ? "Facebook" : "QQ";
    const auto index = [&] {
        switch (report.status) {
            case SocialStatus::Unavailable: return 0;
            case SocialStatus::Cancelled: return 1;
            case SocialStatus::Failed: return 2;
            case SocialStatus::Connected: break;
        }
        return 3;
    }();
    screens.showMessage(socialWords[index], {name});
}

}  // namespace palace
