#include "login/LoginUpdateMgr.h"

#include <chrono>

#include "common/ContentError.h"
#include "component/Screens.h"
#include "component/ServerWords.h"

namespace palace {
namespace {

constexpr Phrase starting{"Starting the game", "游戏初始化"};
constexpr Phrase connecting{"Connecting to the server", "连接服务器"};
constexpr Phrase damaged{"The game cannot start: %s", "游戏无法启动：%s"};

/// The share of the bar that reading the tables fills; greeting the server fills the rest.
constexpr int readingShare = 90;
constexpr auto frameBudget = std::chrono::milliseconds(12);

}  // namespace

LoginUpdateMgr::LoginUpdateMgr(Screens& screens, TableStore& tables, GameServer& server,
                               std::span<const Feature> features)
    : screens_(screens), tables_(tables), server_(server), features_(features) {
    screens_.attach({.deliver = [this] { step(); }, .pending = [this] { return running() || awaitsBackdrop(); }});
}

void LoginUpdateMgr::start(std::function<void(const ServerGreeting& greeting)> done) {
    done_ = std::move(done);
    if (!view()) {
        // Read on a thread, the backdrop joins the screen in a later frame.
        screens_.canvas().frames().prefetch(LoginUpdateView::backdropFrame);
        screens_.open<LoginUpdateView>(installedVersion);
    }
    read_ = 0;
    ++attempt_;
    stage_ = Stage::opening;
    view()->showProgress(starting.in(screens_.language()), 0);
}

bool LoginUpdateMgr::awaitsBackdrop() const {
    const LoginUpdateView* shown = view();
    return shown && !shown->hasBackdrop();
}

void LoginUpdateMgr::step() {
    if (LoginUpdateView* shown = view()) shown->showBackdropOnceRead();
    if (stage_ == Stage::opening) {
        stage_ = Stage::reading;  // from the next frame on: the player sees the screen at once
        return;
    }
    if (stage_ != Stage::reading) return;
    const auto until = std::chrono::steady_clock::now() + frameBudget;
    try {
        // What a feature made of its tables is dropped; the store keeps the tables for when the game needs them.
        while (read_ < features_.size() && std::chrono::steady_clock::now() < until) features_[read_++].load(tables_);
    } catch (const ContentError& error) {
        return fail(damaged.in(screens_.language(), {error.what()}));
    }
    const int percent = features_.empty() ? readingShare : static_cast<int>(readingShare * read_ / features_.size());
    if (LoginUpdateView* shown = view()) shown->showProgress(starting.in(screens_.language()), percent);
    if (read_ == features_.size()) connect();
}

void LoginUpdateMgr::connect() {
    stage_ = Stage::connecting;
    if (LoginUpdateView* shown = view()) shown->showProgress(connecting.in(screens_.language()), readingShare);
    server_.connect([this, attempt = attempt_](const Answer<ServerGreeting>& answer) {
        if (attempt != attempt_ || stage_ != Stage::connecting) return;
        if (!answer) return fail(failureWords(answer.failure(), screens_.language()));
        stage_ = Stage::finished;
        if (LoginUpdateView* shown = view()) {
            shown->showProgress(connecting.in(screens_.language()), 100);
            shown->showNewestVersion(answer->newestVersion);
        }
        if (done_) done_(*answer);
    });
}

void LoginUpdateMgr::fail(const std::string& reason) {
    stage_ = Stage::failed;
    if (LoginUpdateView* shown = view()) shown->showFailure(reason, [this] { start(std::move(done_)); });
}

LoginUpdateView* LoginUpdateMgr::view() const {
    return screens_.find<LoginUpdateView>();
}

}  // namespace palace
