// Role creation: the player picks one of the three careers, the sex and a name, typed or drawn at random, sees the
// figure of that career and sex, and creates the role in the chosen zone.
#pragma once

#include <functional>
#include <memory>

#include "common/Codes.h"
#include "common/Random.h"
#include "common/forms/WindowLink.h"
#include "common/table/TableStore.h"
#include "component/Window.h"
#include "login/NicknameDataReader.h"
#include "modules/figure/FigureData.h"
#include "modules/hero/HeroData.h"
#include "platform/GameServer.h"
#include "ui/TextInput.h"

namespace palace {

struct RoleCreateContext {
    GameServer& server;
    TableStore& tables;
    LoginToken token;
    int zone = 0;
    /// The role has been made; the screen has closed.
    std::function<void(const Role& role)> created;
    /// Draws the random names; a new source of its own if null.
    RandomSource* random = nullptr;
};

class RoleCreateView : public Window {
public:
    static constexpr ViewName viewName = "RoleCreateView";

    /// Opens on career 1, female, with an empty name. `context` is copied.
    RoleCreateView(Screens& screens, RoleCreateContext context);

    int career() const { return career_; }
    Sex sex() const { return sex_; }
    TextInput& nameInput() const { return name_; }

    void chooseCareer(int career);
    void chooseSex(Sex sex);
    void drawName();
    void create();

private:
    void showFigure();

    RoleCreateContext context_;
    FigureData figures_;
    HeroData heroes_;
    NicknameDataReader names_;
    std::unique_ptr<RandomSource> ownRandom_;
    int career_ = 1;
    Sex sex_ = Sex::Female;
    bool requestOut_ = false;
    TextInput& name_;
};

}  // namespace palace
