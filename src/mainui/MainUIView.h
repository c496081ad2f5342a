// The main screen: the player's figure before the palace, and over them the buttons of the game's features, the status
// strip, the head frame, the experience bar, the chat strip and the task tracker.
#pragma once

#include <memory>

#include "component/Window.h"
#include "mainui/MainUIManager.h"
#include "mainui/MiniChatView.h"
#include "mainui/MiniTaskView.h"
#include "mainui/RoleExpView.h"
#include "mainui/RoleHeadView.h"

namespace palace {

class MainUIView final : public Window {
public:
    static constexpr ViewName viewName = "MainUIView";

    /// The palace behind the figure is wider than the canvas; the guide moves it by positions.
    static constexpr float sceneWidth = 2200;

    MainUIView(Screens& screens, GameSession& session);
    ~MainUIView() override;

    MainUIManager& game() { return game_; }
    MiniChatView& chat() { return *chat_; }
    MiniTaskView& tasks() { return *tasks_; }

    /// Shows the role, the unlocked buttons and the tracker again.
    void refresh();

    /// 0 is the left end of the palace, 100 its right end.
    void showScenePosition(int position);
    float sceneOffset() const;

    /// Whether the bottom bar and the right-hand column are folded away.
    bool isFolded() const { return folded_; }
    void setFolded(bool folded);

private:
    bool onBack() override { return false; }

    void buildScene();
    void wireButtons();
    void showStatus();
    void announce(const ActivateBase& unlock);
    Vec2 placeOf(const UnlockPlace& place) const;

    MainUIManager game_;
    Widget* scene_ = nullptr;
    std::unique_ptr<RoleHeadView> head_;
    std::unique_ptr<RoleExpView> exp_;
    std::unique_ptr<MiniChatView> chat_;
    std::unique_ptr<MiniTaskView> tasks_;
    bool folded_ = false;
};

}  // namespace palace
