/*
 * Checks the figures of the story stage and of the scenes against the shipped tables. The two
 * groups are looked up by separate id types, because the same number can stand for different
 * figures, but they share shapes. Further tests cover where a figure is drawn, the title it shows
 * and the window a tap opens.
 */
#include "modules/story/NpcData.h"
#include "support/Content.h"

namespace palace {
namespace {

class NpcDataTest : public testing::Test {
protected:
    // Dereferences without a check, so it suits only ids that exist. A missing one is tested
    // through sceneNpc() directly.
    const NpcBase& inScene(int id) const { return *npcs.sceneNpc(SceneNpcId{id}); }

    NpcData npcs{shippedTables()};
};

TEST_F(NpcDataTest, StoryAndSceneNpcsShareNumbersAndFiguresButNotIdentity) {
    const NpcStoryNpc& onStage = *npcs.storyNpc(StoryNpcId{10005});
    EXPECT_NE(onStage.name, inScene(10005).name);
    EXPECT_EQ(onStage.shapeId, inScene(10003).shapeId);
    EXPECT_EQ(npcs.storyNpc(StoryNpcId{10001})->name, npcs.storyNpc(StoryNpcId{10002})->name);
    EXPECT_EQ(npcs.sceneNpc(SceneNpcId{10036}), nullptr);
}

TEST_F(NpcDataTest, AFigureIsShiftedOneWayOnTheStageAndAnotherInAScene) {
    EXPECT_EQ(npcs.stageOffset(ShapeId{10087}), (FigurePoint{0, 380}));
    EXPECT_EQ(npcs.stageOffset(ShapeId{10010}), FigurePoint{});
    // The sums keep the two parts apart: the place in the scene and the shift of the figure.
    EXPECT_EQ(npcs.positionInScene(inScene(10005)), (FigurePoint{520 + 30, 230 - 10}));
    EXPECT_EQ(npcs.positionInScene(inScene(10007)), (FigurePoint{1010, 190}));
}

TEST_F(NpcDataTest, ASceneListsItsNpcsWithTitlesForThePlayersSex) {
    const NpcBase& first = *npcs.npcsIn("OfficialGradeSceneView").first();
    EXPECT_EQ(first.titleFor(Sex::Female), TitleId{10009});
    EXPECT_EQ(first.titleFor(Sex::Male), TitleId{10012});
    EXPECT_TRUE(npcs.npcsIn("HeroView").empty());
}

TEST_F(NpcDataTest, ATapOpensTheWindowOnceItsUnlockHolds) {
    // Stands for a player without any unlock. The first tap still succeeds, since that window asks
    // for none.
    const auto nothingHolds = [](UnlockId) { return false; };
    EXPECT_EQ(inScene(10001).tap(nothingHolds)->toString(), "win_DungeonChapterView_1");
    EXPECT_EQ(inScene(10006).tap(nothingHolds).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(inScene(10004).tap(nothingHolds).refusal(), Refusal::Locked);
    EXPECT_EQ(inScene(10004).tap([](UnlockId id) { return id == UnlockId{10038}; })->view, "FashionBattleView");
}

}  // namespace
}  // namespace palace
