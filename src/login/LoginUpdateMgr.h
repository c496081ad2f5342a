// The start-up update: it reads the tables of every feature of the game, on every core while the screen goes on
// drawing, and then greets the game's server, which names the newest version. The update screen shows its progress; a
// table that is missing or cannot be read, or a server that does not answer, stops it with the reason and a way to try
// again.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "common/table/Feature.h"
#include "common/table/TableStore.h"
#include "login/LoginUpdateView.h"
#include "platform/GameServer.h"

namespace palace {

class Screens;

class LoginUpdateMgr {
public:
    static constexpr std::string_view installedVersion = "1.0.0";

    /// `tables`, `server` and the features outlive it; it outlives the screens' frames. What it reads is what the
    /// features declare, so a table that one of them needs and that is not there stops it.
    LoginUpdateMgr(Screens& screens, TableStore& tables, GameServer& server, std::span<const Feature> features);

    /// Opens the update screen as the scene and starts again from the beginning. `done` is called on the game thread
    /// once all is read and the server has answered.
    void start(std::function<void(const ServerGreeting& greeting)> done);

    bool running() const { return stage_ != Stage::idle && stage_ != Stage::failed && stage_ != Stage::finished; }

private:
    /// `opening`: the screen is built, and reading begins once its first frame is on the display.
    enum class Stage { idle, opening, reading, connecting, failed, finished };

    /// What the reading threads share with the game's.
    struct Reading {
        ReadProgress tables;                    // the modules, read ahead
        std::atomic<std::size_t> features = 0;  // then made from them
        std::atomic<bool> over = false;
        std::optional<ContentError> failure;  // set before `over`
        std::jthread thread;                  // last, so that it has stopped before the rest goes
    };

    /// One frame's look at the reading, and what follows it.
    void step();
    void read(Reading& reading, std::stop_token stop) const;
    int percentRead() const;
    void connect();
    void fail(const std::string& reason);
    bool awaitsBackdrop() const;
    LoginUpdateView* view() const;

    Screens& screens_;
    TableStore& tables_;
    GameServer& server_;
    std::span<const Feature> features_;
    std::function<void(const ServerGreeting&)> done_;
    std::unique_ptr<Reading> reading_;
    Stage stage_ = Stage::idle;
    int attempt_ = 0;  // so that an answer to an attempt given up is dropped
};

}  // namespace palace
