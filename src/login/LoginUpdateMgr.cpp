#include "login/LoginUpdateMgr.h"

#include "common/ContentError.h"
#include "common/Parallel.h"
#include "component/Screens.h"
#include "component/ServerWords.h"

namespace palace {
namespace {

constexpr Phrase starting{"Starting the game", "游戏初始化"};
constexpr Phrase connecting{"Connecting to the server", "连接服务器"};
constexpr Phrase damaged{"The game cannot start: %s", "游戏无法启动：%s"};

/// The share of the bar that reading the tables fills; greeting the server fills the rest.
constexpr int readingShare = 90;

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
    reading_.reset();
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
    if (!reading_) {
        reading_ = std::make_unique<Reading>();
        reading_->thread = std::jthread([this, &reading = *reading_](std::stop_token stop) { read(reading, stop); });
    }
    if (LoginUpdateView* shown = view()) shown->showProgress(starting.in(screens_.language()), percentRead());
    if (!reading_->over) return;
    const std::unique_ptr<Reading> finished = std::move(reading_);
    if (finished->failure) return fail(damaged.in(screens_.language(), {finished->failure->what()}));
    connect();
}

void LoginUpdateMgr::read(Reading& reading, std::stop_token stop) const {
    const std::vector<std::string> names = tableNames(tables_.folder());
    try {
        tables_.readAhead(names, &reading.tables, stop);
        // What a feature made of its tables is dropped; the store keeps the tables for when the game needs them.
        inParallel(
            features_.size(),
            [&](std::size_t feature) {
                features_[feature].load(tables_);
                ++reading.features;
            },
            stop);
    } catch (const ContentError& error) {
        reading.failure = error;  // of the first feature in the list that failed, however the threads ran
    }
    reading.over = true;
}

/// Reading the modules fills half of the share, and making the features from them the other half: the two take
/// about as long.
int LoginUpdateMgr::percentRead() const {
    const std::uint64_t total = reading_->tables.total;
    const double tables = total == 0 ? 1 : static_cast<double>(reading_->tables.done) / static_cast<double>(total);
    const double features =
        features_.empty() ? 1 : static_cast<double>(reading_->features) / static_cast<double>(features_.size());
    return static_cast<int>(readingShare * (tables + features) / 2);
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
