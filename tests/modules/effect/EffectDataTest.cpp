/*
 * Checks what is known about an effect's images: whether it has a row, needs full color, and how
 * many sheets it is split into. Sheet settings come from a Lua module apart from the effect table,
 * so each answer can exist without the other. Damaged settings must fail with their place in the
 * module.
 */
#include "modules/effect/EffectData.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(EffectData, AnEffectsImagesAreKnownWithOrWithoutARow) {
    const EffectData data(shippedTables());
    // 10477_other shares its number with 10477_foguang but not its full color: settings are
    // matched by the whole name. An effect with no settings has one sheet.
    const struct {
        EffectId id;
        bool hasRow;
        bool fullColor;
        int sheets;
    } cases[] = {
        {{"10001_daoguang1"}, true, false, 1},
        {{"10477_foguang"}, false, true, 1},
        {{"20001_dengji"}, false, false, 4},
        {{"10477_other"}, false, false, 1},
    };
    for (const auto& [id, hasRow, fullColor, sheets] : cases) {
        SCOPED_TRACE(id.name);
        EXPECT_EQ(data.effect(id) != nullptr, hasRow);
        EXPECT_EQ(data.effectSheets().needsFullColor(id), fullColor);
        EXPECT_EQ(data.effectSheets().sheetCount(id), sheets);
        // Mounts have settings of their own, so an effect's full color or four sheets must not
        // show up here.
        EXPECT_FALSE(data.mountSheets().needsFullColor(id));
        EXPECT_EQ(data.mountSheets().sheetCount(id), 1);
    }
}

TEST(EffectData, RejectsDamagedSheetSettings) {
    for (auto entries : {"['rgba888_dic']={}", "['rgba888_dic']={['a']=1},['multi_img_dic']={}",
                         "['rgba888_dic']={},['multi_img_dic']={['a']=0}"}) {
        const Module module("ext", concat("local ext = {", entries, "} return ext"));
        EXPECT_THAT(errorOf([&] { SheetSettings{module}; }), testing::StartsWith("ext:1:")) << entries;
    }
}

TEST(EffectData, ReportsTwoEffectsOfOneNumber) {
    // The names still differ after the change, 10001_shouji1 and 10001_daoguang1; the clash is in
    // the leading number.
    expectFindings<EffectData>({{"effect_effect", "10011_shouji1", "10001_shouji1", "has the number 10001"}});
}

}  // namespace
}  // namespace palace
