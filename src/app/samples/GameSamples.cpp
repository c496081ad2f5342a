#include "app/samples/ScreenSamples.h"
#include "component/OptSucView.h"
#include "modules/figure/view/FigureNode.h"
#include "modules/hero/HeroData.h"
#include "modules/story/view/StoryComItem.h"
#include "modules/story/view/StoryView.h"

namespace palace {
namespace {

constexpr Phrase robeName{"Glaze Robe", "琉璃袍"};
constexpr Phrase gownName{"Peach Blossom Gown", "桃夭襦裙"};
constexpr Phrase heroName{"Lin Yue", "林月"};
constexpr Phrase bubbleLine{"The peaches are early this year. Someone has been tending them at night.",
                            "今年的桃花开得早，夜里有人照看过它们。"};

/// The tables that a story sample's windows read, for as long as they are open.
struct StoryTables {
    explicit StoryTables(TableStore& tables) : talks(tables), npcs(tables), story(tables), figures(tables) {}

    StoryContext context(Language language) const {
        return {talks, npcs, story, figures, Sex::Female, heroName.in(language), {}};
    }

    TalkData talks;
    NpcData npcs;
    StoryData story;
    FigureData figures;
};

OptSuccess success(Client& client, OptSuccess::Operation operation, OptSuccess::Subject subject) {
    const Language language = client.screens().language();
    OptSuccess shown{.operation = operation, .subject = subject};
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

    samples["res/ui/story/story_view"] = [](Client& client) {
        const auto tables = std::make_shared<StoryTables>(client.tables());
        client.screens().open<StoryView>(tables->context(client.screens().language()),
                                         StoryView::TalkPlay{TalkId{10001}, [tables](bool) {}});
    };
    samples["res/ui/story/story_view:section"] = [](Client& client) {
        const auto tables = std::make_shared<StoryTables>(client.tables());
        client.screens().open<StoryView>(
            tables->context(client.screens().language()),
            StoryView::SectionPlay{StorySectionId{1001}, [tables](StorySectionId) { return true; }});
    };
    samples["res/ui/story/story_npc_small_item"] = [](Client& client) {
        const auto tables = std::make_shared<StoryTables>(client.tables());
        Screens& screens = client.screens();
        auto& backdrop = screens.canvas().root();
        const StoryNpcId cast[] = {StoryNpcId{10005}, StoryNpcId{10004}, StoryNpcId{10023}};
        for (std::size_t index = 0; index < std::size(cast); ++index) {
            StoryComItem item(screens, backdrop, {220.0f + 330 * static_cast<float>(index), 160}, tables->figures,
                              tables->npcs, cast[index]);
            if (index == 0) item.say(bubbleLine.in(screens.language()));
        }
    };
}

}  // namespace palace
