// The head frame of the main screen: the player's portrait, name and level, and the VIP button.
#pragma once

#include "platform/GameServer.h"
#include "ui/Widget.h"

namespace palace {

class Screens;

class RoleHeadView {
public:
    /// `root` is the item's root, built from `res/ui/mainui/role_head`.
    RoleHeadView(Screens& screens, Widget& root);

    /// The name is shown as it was typed, whatever marks it holds.
    void show(const Role& role);

    /// The portrait of a role that has not chosen one: the first of its sex's head icons, by career.
    static std::string portraitFrame(const Role& role);

private:
    Widget& root_;
};

}  // namespace palace
