/*
 * Registers samples for the main screen, the story windows and the success view. A main screen
 * sample plays a new role through a chain of requests to a server of its own, each sent from the
 * answer to the one before, and enters the game at the end. Story samples need no server: they
 * read the client's tables, kept alive by a callback given to the view. Success samples are filled
 * with fixed values.
 */
#include <cstdlib>

#include "app/samples/ScreenSamples.h"
#include "component/OptSucView.h"
#include "mainui/MainEntry.h"
#include "modules/figure/view/FigureNode.h"
#include "modules/hero/HeroData.h"
#include "modules/story/view/StoryComItem.h"
#include "modules/story/view/StoryView.h"
#include "server/LocalGameServer.h"

namespace palace {
namespace {

constexpr Phrase robeName{"Glaze Robe", "琉璃袍"};
constexpr Phrase gownName{"Peach Blossom Gown", "桃夭襦裙"};
constexpr Phrase heroName{"Lin Yue", "林月"};
constexpr Phrase secondRole{"Fellow Candidate", "同来应选的人"};
constexpr Phrase bubbleLine{"The peaches are early this year. Someone has been tending them at night.",
                            "今年的桃花开得早，夜里有人照看过它们。"};

/// The tables that a story sample's windows read, for as long as they are open.
struct StoryTables {
    explicit StoryTables(TableStore& tables)
        : talks(tables), npcs(tables), story(tables), figures(tables), heroes(tables) {}

    // The context is built from this object's tables, so the object has to outlive the windows
    // that use it. The openers see to that by capturing its shared pointer in a callback they give
    // to the view.
    StoryContext context(Language language) const {
        // A career without a starting outfit yields an empty `Outfit`, so the pointer is not
        // followed when it is null. Career 1 dresses the main role and career 2 the second one,
        // both as `Sex::Female`.
        const auto outfit = [this](int career) {
            const StartingOutfit* found = heroes.startingOutfit(Career{career}, Sex::Female);
            return found ? Outfit(found->worn) : Outfit{};
        };
        StoryContext context{talks, npcs, story, figures, Sex::Female, heroName.in(language), outfit(1)};
        context.secondRoleName = secondRole.in(language);
        context.secondRoleWorn = outfit(2);
        return context;
    }

    TalkData talks;
    NpcData npcs;
    StoryData story;
    FigureData figures;
    HeroData heroes;
};

/// A new role on a server of its own, in a folder that goes with it, for as long as the screens are shown.
struct SampleGame {
    explicit SampleGame(Client& client)
        : folder(makeFolder()),
          server(ServerSettings{.folder = folder / "server",
                                .content = client.screens().content(),
                                .language = client.screens().language(),
                                .passwordCost = PasswordCost::least()}),
          session{client.tables(), server, {}, {}, [] {}} {}
    ~SampleGame() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static std::filesystem::path makeFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "palace-game-XXXXXX").string();
        // Throwing here stops the construction before the server is started on a folder that does
        // not exist.
        if (!::mkdtemp(name.data())) throw std::runtime_error("Cannot make a folder for the sample game");
        return name;
    }

    // Declared first because the server's folder lies inside it, and members are initialised in
    // this order.
    std::filesystem::path folder;
    LocalGameServer server;
    // Refers to the server above, so it is declared after it. It starts without a login or a role;
    // `mainScreen` fills in both as the answers arrive and replaces the role after each step.
    GameSession session;
};

/// The main screen of a new role that has seen the tutorial's opening talks, or has finished `sections` too.
void mainScreen(Client& client, int sections) {
    // The order of requests matters: the guest's login supplies the token for creating the role,
    // the role must exist before its guide record, and the sections come last. The answers are
    // delivered through the callbacks attached to the screens, so this function returns before the
    // main screen is open.
    const auto game = std::make_shared<SampleGame>(client);
    Screens& screens = client.screens();
    screens.attach({[game] { game->server.deliverAnswers(); }, [game] { return game->server.owesAnswers(); }});
    const NewRole role{heroName.in(screens.language()), 1, 0};
    // Finishes sections one at a time, counting down through the answers. With `sections` at 12,
    // the call with 12 sends one section, its answer calls again with 11, and the call with 0
    // enters the game; with `sections` at 0 the game is entered straight away. The function object
    // is made empty first because the lambda assigned to it has to call it by name.
    const auto finish = std::make_shared<std::function<void(int)>>();
    *finish = [game, finish, &screens](int left) {
        if (left == 0) return enterGame(screens, game->session);
        // Zero means that no section is finished yet, so the first one is taken; otherwise it is
        // the one that follows the last finished. This moves forward because each answer replaces
        // the role in the session.
        const int next = game->session.role.lastSection;
        const StoryData story(game->session.tables);
        const StorySection* section =
            next == 0 ? story.section(StoryData::firstSection) : story.next(*story.section(StorySectionId{next}));
        // The 1 is the zone, and must match the one given to `createRole` and `recordGuide` below.
        game->server.finishSection(game->session.login.token, 1, raw(section->id),
                                   [game, finish, left](const Answer<Role>& answer) {
                                       // A refused section passes 0 on, which ends the countdown:
                                       // the main screen still opens, with the sections finished
                                       // so far.
                                       if (answer) game->session.role = *answer;
                                       (*finish)(answer ? left - 1 : 0);
                                   });
    };
    game->server.registerGuest([game, role, finish, sections](const Answer<GuestLogin>& guest) {
        // Without a guest login or, further down, without a role there is nothing to enter the
        // game with, so the chain stops and no main screen is opened.
        if (!guest) return;
        game->session.login = guest->login;
        game->server.createRole(guest->login.token, 1, role, [game, finish, sections](const Answer<Role>& created) {
            if (!created) return;
            game->session.role = *created;
            const GuideRecord opening{{31}, {13101, 13102, 13103, 13104}};
            game->server.recordGuide(game->session.login.token, 1, opening,
                                     [game, finish, sections](const Answer<Role>& recorded) {
                                         // A refused guide record is not fatal: the role stays as
                                         // `createRole` returned it, and the sections go on.
                                         if (recorded) game->session.role = *recorded;
                                         (*finish)(sections);
                                     });
        });
    });
}

OptSuccess success(Client& client, OptSuccess::Operation operation, OptSuccess::Subject subject) {
    const Language language = client.screens().language();
    OptSuccess shown{.operation = operation, .subject = subject};
    // The full list serves items and heroes; the fashion branch below cuts it to its first two
    // entries.
    shown.changes = {{1, 20006, 21480}, {2, 1830, 1962}, {3, 1204, 1290}, {5, 350, 372}, {4, 96, 101}};
    if (subject == OptSuccess::Subject::Item) {
        shown.name = robeName.in(language);
        shown.iconFrame = "res/item_120006.png";
    } else if (subject == OptSuccess::Subject::Fashion) {
        shown.name = gownName.in(language);
        shown.iconFrame = "res/fashion_10041.png";
        shown.changes.resize(2);
    } else {
        shown.name = heroName.in(language);
        shown.level = 12;
        const auto figures = std::make_shared<FigureData>(client.tables());
        const auto heroes = std::make_shared<HeroData>(client.tables());
        // Runs after this function has returned, so it shares ownership of both tables. The outfit
        // is looked up inside the call, and its pointer leads into `heroes`, which the capture
        // keeps alive. A missing outfit gives a figure with an empty one.
        shown.dressFigure = [figures, heroes](Widget& anchor) {
            const StartingOutfit* outfit = heroes->startingOutfit(Career{1}, Sex::Female);
            anchor.add<FigureNode>(figures->compose(Sex::Female, outfit ? Outfit(outfit->worn) : Outfit{}))
                .setScale(0.42f);
        };
    }
    return shown;
}

}  // namespace

void addGameSamples(ScreenSamples& samples) {
    using Operation = OptSuccess::Operation;
    using Subject = OptSuccess::Subject;
    // Each row becomes one sample: ":craft" gives "res/ui/component/opt_suc_view:craft", showing
    // `Operation::Craft` on a fashion. The pair is copied into the opener, since this array is
    // gone when it runs.
    const std::pair<std::string, std::pair<Operation, Subject>> successes[] = {
        {"", {Operation::StepUp, Subject::Hero}},
        {":craft", {Operation::Craft, Subject::Fashion}},
        {":facelift", {Operation::Facelift, Subject::Fashion}},
        {":stepup", {Operation::StepUp, Subject::Item}},
        {":inherit", {Operation::Inherit, Subject::Item}},
        {":levup", {Operation::LevelUp, Subject::Hero}},
        {":breach", {Operation::Breach, Subject::Hero}},
    };
    for (const auto& [state, shown] : successes)
        samples["res/ui/component/opt_suc_view" + state] = [shown](Client& client) {
            client.screens().open<OptSucView>(success(client, shown.first, shown.second));
        };

    samples["res/ui/mainui/mainui"] = [](Client& client) { mainScreen(client, 0); };
    samples["res/ui/mainui/mainui:later"] = [](Client& client) { mainScreen(client, 12); };
    // The same opening as the plain main screen: the first talks are recorded and no section is
    // finished.
    samples["res/ui/guide/guide"] = [](Client& client) { mainScreen(client, 0); };

    samples["res/ui/story/story_view"] = [](Client& client) {
        const auto tables = std::make_shared<StoryTables>(client.tables());
        // The callback ignores its argument and is there to hold the tables while the view keeps
        // it.
        client.screens().open<StoryView>(tables->context(client.screens().language()),
                                         StoryView::TalkPlay{TalkId{10001}, [tables](const auto&) {}});
    };
    samples["res/ui/story/story_view:section"] = [](Client& client) {
        const auto tables = std::make_shared<StoryTables>(client.tables());
        // The callback agrees to whichever section it is asked about, and holds the tables too.
        client.screens().open<StoryView>(
            tables->context(client.screens().language()),
            StoryView::SectionPlay{StoryData::firstSection, [tables](StorySectionId) { return true; }});
    };
    samples["res/ui/story/story_view:end"] = [](Client& client) {
        // The walk from the task card at the end of the opening chapter, its section kept.
        const auto tables = std::make_shared<StoryTables>(client.tables());
        // `keep` reports success at once instead of asking a server, and owns the tables for the
        // view. `mayPlay` is left empty.
        auto& view = client.screens().open<StoryView>(
            tables->context(client.screens().language()),
            StoryView::SectionPlay{
                .first = StorySectionId{6},
                .mayPlay = {},
                .keep = [tables](StorySectionId, StoryView::SectionPlay::Kept kept) { kept(true); }});
        Screens& screens = client.screens();
        // The button's centre is in canvas coordinates, while pointer events are in those of the
        // view, so the point is converted first. A down and an up at the same point then make one
        // press of the skip button, which needs the view to be open already.
        const Vec2 skip = screens.canvas().toView()(view.find("btn_skip").boundsOnCanvas().center());
        for (const auto phase : {PointerEvent::Phase::down, PointerEvent::Phase::up})
            screens.handle(PointerEvent{phase, skip});
    };
    samples["res/ui/story/story_npc_small_item"] = [](Client& client) {
        const auto tables = std::make_shared<StoryTables>(client.tables());
        Screens& screens = client.screens();
        auto& backdrop = screens.canvas().root();
        const StoryNpcId cast[] = {StoryNpcId{10005}, StoryNpcId{10004}, StoryNpcId{10023}};
        // The items stand in a row at y 160, 330 apart: x is 220, 550 and 880. Only the first one
        // is given a line to say.
        for (std::size_t index = 0; index < std::size(cast); ++index) {
            StoryComItem item(screens, backdrop, {220.0f + 330 * static_cast<float>(index), 160}, tables->figures,
                              tables->npcs, cast[index]);
            if (index == 0) item.say(bubbleLine.in(screens.language()));
        }
    };
}

}  // namespace palace
