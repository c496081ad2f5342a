/*
 * Checks how a figure is put together from image pieces: which images a look brings, where they
 * stand and in which order they are drawn. Looks come from a table and offsets from a separate
 * module, and an image needs both to appear. Small made-up content covers order, gaps and looks
 * that refer to each other, while the shipped tables cover plain looks, full color and eye
 * handling. The last tests cover the form of paths and the reports on broken rows.
 */
#include "modules/figure/FigureData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view looks = FashionLook::table;

std::vector<std::string> pathsOf(const ComposedFigure& figure) {
    std::vector<std::string> paths;
    for (const PlacedPiece& piece : figure) paths.push_back(piece.path);
    return paths;
}

ContentFolder withOffsets(std::string_view values) {
    ContentFolder folder = shippedContent();
    // The module is one flat list in which a path, x and y follow each other, and it takes the
    // place of the shipped offsets as a whole.
    folder.put(std::string(PieceImages::offsetModule), concat("local offsets = {\n", values, "}\nreturn offsets"));
    return folder;
}

/// A plain body, hair, clothes whose third piece has no offset, and a handheld whose extra looks name each other.
class SmallFigureTest : public testing::Test {
protected:
    static ContentFolder content() {
        ContentFolder folder = withOffsets(R"(
            'role/body/0/1/body_1.png',0.0,400, 'role/hair/0/5/hair_1.png',-115.0,820, 'role/hair/0/5/hair_2.png',4.0,0,
            'role/ornament/0/5/ornament_1.png',0.0,0, 'prince/lhand/0/5/lhand_1.png',0.0,0,
            'role/clothes/0/5/clothes_1.png',0.0,0, 'role/clothes/0/5/clothes_2.png',0.0,0,
            'npc/7/npc_2.png',0.0,0, 'npc/7/npc_1.png',0.0,0, 'npc/7/npc_4.png',0.0,0)");
        folder.put(tablePath(TableSet::English, looks), tableText(looks, R"(
            {id = 1, resId = 1, role_type = 1, type = 6, sex = 0, pieceInfo = "{1,499}", extLook = ""},
            {id = 10001, resId = 5, role_type = 1, type = 1, sex = 0, pieceInfo = "{1,1200},{2,299}", extLook = ""},
            {id = 10004, resId = 5, role_type = 1, type = 4, sex = 0, pieceInfo = "{1,500},{2,1200},{3,10}", extLook = ""},
            {id = 10005, resId = 5, role_type = 1, type = 5, sex = 0, pieceInfo = "", extLook = "{10007},{10009}"},
            {id = 10007, resId = 5, role_type = 1, type = 7, sex = 0, pieceInfo = "{1,10}", extLook = "{10008}"},
            {id = 10008, resId = 5, role_type = 2, type = 8, sex = 0, pieceInfo = "{1,20}", extLook = "{10007},{10005}"})"));
        return folder;
    }

    // Members are built in the order of their declaration, so the store has to stand before the
    // data that reads from it.
    TableStore tables{content()};
    FigureData data{tables};
};

TEST_F(SmallFigureTest, PiecesStandByDepthAndThenInTheOrderWorn) {
    const ComposedFigure figure = data.compose(Sex::Female, {FashionId{10004}, FashionId{10001}});
    // Lower depths come first: 299, 499, 500, then 1200 twice. The tie goes to the clothes because
    // they were put on before the hair. The third clothes piece, at depth 10, would lead the list
    // but has no offset and is left out.
    ASSERT_THAT(pathsOf(figure),
                ElementsAre("role/hair/0/5/hair_2.png", "role/body/0/1/body_1.png", "role/clothes/0/5/clothes_1.png",
                            "role/clothes/0/5/clothes_2.png", "role/hair/0/5/hair_1.png"));
    EXPECT_EQ(figure.front().offset, (PieceOffset{4, 0}));
    EXPECT_EQ(figure.back().offset, (PieceOffset{-115, 820}));
}

TEST_F(SmallFigureTest, ExtraLooksThatNameEachOtherAreDrawnOnce) {
    // 10005 has no images of its own and leads to 10007, which leads to 10008, which names both of
    // them again. Each look is visited once, so the chain ends, and 10009 is passed over for want
    // of a row. Depths 10, 20 and the body's 499 give the order.
    EXPECT_THAT(
        pathsOf(data.compose(Sex::Female, {FashionId{10005}})),
        ElementsAre("role/ornament/0/5/ornament_1.png", "prince/lhand/0/5/lhand_1.png", "role/body/0/1/body_1.png"));
}

TEST_F(SmallFigureTest, AnNpcIsItsPiecesUpToTheFirstGap) {
    // Images are looked up by number from 1 and the search stops at the missing 3, so npc_4 is not
    // drawn. The order of the offset list, where 2 stands before 1, has no influence.
    EXPECT_THAT(pathsOf(data.compose(ShapeId{7})), ElementsAre("npc/7/npc_1.png", "npc/7/npc_2.png"));
    EXPECT_THAT(data.compose(ShapeId{8}), IsEmpty());
}

TEST(FigureData, APlainLookStandsInWhereNothingKnownIsWorn) {
    const FigureData data(shippedTables());
    // 10051 is of finery set 2, so its hair lies in folder 10001 + 2 = 10003. 19994 reads as male
    // clothes but has no look, so plain clothes take its place, just as a plain face appears where
    // none is worn.
    const auto paths = pathsOf(data.compose(Sex::Male, {FashionId{10051}, FashionId{19994}}));
    EXPECT_THAT(paths, Contains("role/clothes/1/4/clothes_2.png"));
    EXPECT_THAT(paths, Contains("role/face/1/20201/face_1.png"));
    EXPECT_THAT(paths, Contains("role/hair/1/10003/hair_1.png"));
    EXPECT_THAT(paths, Not(Contains(HasSubstr("/8011/"))));
}

TEST(FigureData, OnlyTheListedImagesNeedFullColor) {
    const FigureData data(shippedTables());
    std::vector<std::string> fullColor;
    for (const PlacedPiece& piece : data.compose(Sex::Male, {FashionId{102016}}))
        if (piece.fullColor) fullColor.push_back(piece.path);
    EXPECT_THAT(fullColor, ElementsAre("role/cheek/1/20021/cheek_1.png"));
}

TEST(FigureData, OnlyTheListedEyelinersNeedEyeHandling) {
    const FigureData data(shippedTables());
    EXPECT_TRUE(data.needsEyeHandling(FashionId{101001}));
    EXPECT_FALSE(data.needsEyeHandling(FashionId{101101}));
}

TEST(PieceImages, ADamagedOffsetListIsAnErrorWithItsPlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"'a',0.0,1,\n'b',2.0", ":3:1: expected a path, x and y"},
        {"'a',0.0,\n'b',2.0,3", ":3:1: expected a number"},
        {"'a',0.0,1,\n'a',2.0,3", ":3:1: a has an offset already"},
    };
    for (const auto& [values, error] : cases) {
        TableStore tables(withOffsets(values));
        EXPECT_THAT(errorOf([&] { PieceImages{tables}; }), HasSubstr(concat(PieceImages::offsetModule, error)));
    }
}

TEST(FigurePiecePath, HasOneOfTwoForms) {
    // The file name repeats its folder without endings such as _high_big, so brows_high_big holds
    // brows_1.png, while face_1.png may not lie under hair. The number after the folder is the
    // sex, 0 or 1.
    for (auto path :
         {"role/brows_high_big/0/20001/brows_1.png", "prince/lhand/1/20005/lhand_1.png", "npc/1/npc_12.png"})
        EXPECT_TRUE(isFigurePiecePath(path)) << path;
    for (auto path : {"", "npc/../npc_1.png", "npc/1/npc_.png", "role/hat/0/1/hat_1.png", "role/hair/2/1/hair_1.png",
                      "role/hair/0/1/face_1.png", "role/hair/0/1/hair_1.jpg", "/role/hair/0/1/hair_1.png",
                      "prince/body/1/10003/body_1.png", "prince/headwear_big/0/20001/headwear_1.png"})
        EXPECT_FALSE(isFigurePiecePath(path)) << path;
}

TEST(FigureCheck, ReportsRowsThatBreakTheRules) {
    expectFindings<FigureData>({
        {looks, "{1,499}", "{2,499}", "numbered from 1"},
        {looks, "{1,499}", "{1,1501}", "between 10 and 1500"},
        {looks, "id = 10001, resId = 10001", "id = 10001, resId = 99", "role/hair/0/99/hair_1.png has no offset"},
        {looks, "id = 10001, resId = 10001", "id = 10001, resId = 10002", "follows from the finery set"},
        {looks, "id = 10001, resId = 10001", "id = 13, resId = 10001", "needs a look"},
        {looks, "id = 7,", "id = 13,", "plain look 7"},
        {FashionEye::table, "100011", "100012", "expected an eyeliner"},
    });
    // Replacing the whole module leaves just these two entries, so the shipped looks lose their
    // offsets as well, which leads to the third finding.
    const auto findings =
        findingsOf<FigureData>(withOffsets("'role/hat.png',0.0,0, 'prince/body/1/10003/body_1.png',0.0,0"));
    EXPECT_THAT(findings, Contains(HasSubstr("role/hat.png is not the path")));
    EXPECT_THAT(findings, Contains(HasSubstr("prince/body/1/10003/body_1.png is not the path")));
    EXPECT_THAT(findings, Contains(HasSubstr("an image with an offset")));
}

}  // namespace
}  // namespace palace
