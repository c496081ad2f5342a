/*
 * Reads the comma-separated targets of guide steps as points or rectangles, each with an optional
 * placement after its own numbers. The caller's choice of type decides how the same count of
 * numbers is split.
 */
#include "common/forms/GuideTargets.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

TEST(GuideTargets, TheColumnDecidesWhatFourNumbersAre) {
    // For a point the last two numbers are a scene code and a position in it; a rectangle uses all
    // four itself and gets the placement Anywhere.
    EXPECT_EQ(GuidePoint::parse("670,200,0,50"), (GuidePoint{670, 200, {PlacementCode::MainScene, 50}}));
    EXPECT_EQ(GuideRect::parse("1115,150,135,55"), (GuideRect{1115, 150, 135, 55, {PlacementCode::Anywhere}}));
    EXPECT_EQ(GuideRect::parse("440,260,85,80,11,90").placement, (GuidePlacement{PlacementCode::SecondScene, 90}));
}

TEST(GuideTargets, PositionZeroIsAPositionAndNoneIsNot) {
    EXPECT_EQ(GuidePoint::parse("645,390,0,0").placement.scenePosition, 0);
    EXPECT_EQ(GuidePoint::parse("450,250,0").placement.scenePosition, std::nullopt);
}

TEST(GuideTargets, OnlyTheMainScenesPositionMovesTheMainScene) {
    EXPECT_EQ(GuidePoint::parse("670,200,0,50").placement.mainScenePosition(), 50);
    // Code 11 is the second scene, so its position 30 is kept but not offered as one of the main
    // scene.
    EXPECT_EQ(GuidePoint::parse("700,500,11,30").placement.mainScenePosition(), std::nullopt);
    EXPECT_EQ(GuideRect::parse("440,260,85,80,11,90").placement.mainScenePosition(), std::nullopt);
}

TEST(GuideTargets, RejectsWhatIsNoTarget) {
    for (std::string_view text : {"", "5", "1,2,3", "1,2,8,50", "1,2,0,50,1", "1, 2", "1,,2"})
        EXPECT_THAT(errorOf([&] { GuidePoint::parse(text); }), HasSubstr("expected")) << text;
    // "1,2,0,50" is a valid point in the main scene, yet as a rectangle its third number is a size
    // of 0.
    for (std::string_view text : {"1,2,3", "1,2,0,50", "1,2,3,4,9", "1,2,3,4,4,50"})
        EXPECT_THAT(errorOf([&] { GuideRect::parse(text); }), HasSubstr("expected")) << text;
}

}  // namespace
}  // namespace palace
