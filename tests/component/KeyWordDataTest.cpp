/*
 * Runs the shipped list of banned words against sample texts and against the names that the game
 * itself uses, then checks the findings for broken rows. KeyWordData answers with the piece of the
 * text that matched, as it is written there, or with nothing, which is what `isClean` stands for
 * in the first test.
 */
#include <set>

#include "component/KeyWordData.h"
#include "login/NicknameDataReader.h"
#include "modules/hero/HeroData.h"
#include "modules/story/NpcData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::Optional;

TEST(KeyWordData, TheShippedListBansWordsWhereverTheyStand) {
    const KeyWordData words(shippedTables());
    // A set drops the repeated words; comparing its size with the row count shows that there are
    // some.
    const std::set<std::string_view> distinct = [&] {
        std::set<std::string_view> seen;
        for (const KeyWord& row : words.words()) seen.insert(row.word);
        return seen;
    }();
    EXPECT_LT(distinct.size(), words.words().size());  // some words stand twice
    EXPECT_TRUE(distinct.contains("滚"));

    EXPECT_THAT(words.bannedWordIn("你这个滚蛋"), Optional(std::string_view("滚")));
    // Two banned words stand in this text, 私服 and 加qq; the one that comes first is returned.
    EXPECT_THAT(words.bannedWordIn("私服加qq群"), Optional(std::string_view("私服")));
    EXPECT_THAT(words.bannedWordIn("快加qq"), Optional(std::string_view("加qq")));
    EXPECT_THAT(words.bannedWordIn("k粉"), Optional(std::string_view("k粉")));
    // Full-width letters, blanks and punctuation between its characters hide no word.
    EXPECT_THAT(words.bannedWordIn("ＡＶ女优"), Optional(std::string_view("ＡＶ女优")));
    EXPECT_THAT(words.bannedWordIn("A V女优"), Optional(std::string_view("A V女优")));
    EXPECT_THAT(words.bannedWordIn("AV·女优"), Optional(std::string_view("AV·女优")));
    EXPECT_THAT(words.bannedWordIn("私\u3000服"), Optional(std::string_view("私\u3000服")));
    for (std::string_view clean : {"Bai Qing", "今天的月色真美", "", "Zhao Yun"})
        EXPECT_TRUE(words.isClean(clean)) << clean;
}

// Every name that the game itself gives or offers must pass the test that a player's own text meets: each random name
// as role creation writes it, and every NPC's and partner's name.
TEST(KeyWordData, TheShippedListRefusesNoneOfTheGamesOwnNames) {
    for (Language language : allLanguages) {
        TableStore& tables = shippedTables(language);
        const KeyWordData words(tables);
        std::vector<std::string> names;
        const NicknameDataReader nicknames(tables);
        // Pairs each family name with each given name of either sex, in the form that `RandomName`
        // writes.
        for (Sex sex : bothSexes)
            for (const NicknamePart& family : nicknames.familyNames())
                for (const NicknamePart& given : nicknames.givenNames(sex))
                    names.push_back(RandomName{family.name, given.name}.text());
        for (const NpcStoryNpc& npc : NpcData(tables).storyNpcs()) names.emplace_back(npc.name);
        for (const NpcBase& npc : Rows<NpcBase>(tables)) names.emplace_back(npc.name);
        for (const HeroBase* partner : HeroData(tables).partners()) names.emplace_back(partner->name);

        // Keeps the test from passing on empty tables. The bound follows the loops, 24 family
        // names times 43 + 59 given names, or 2448; NPC and partner names come on top, hence
        // strictly more.
        EXPECT_GT(names.size(), 24U * (43 + 59));
        for (const std::string& name : names)
            EXPECT_EQ(words.bannedWordIn(name), std::nullopt) << name << " in " << languageCode(language);
    }
}

TEST(KeyWordData, BrokenWordsAreReported) {
    // Each case names a table, a cell as written, what replaces it, and words from the finding
    // this must cause.
    expectFindings<KeyWordData>({
        {"keyword_keyword_info", R"("傻屄")", R"("")", "an empty word would ban every text"},
        {"keyword_keyword_info", R"("傻瓜")", R"("傻 瓜")", "without blanks"},
        {"keyword_keyword_info", R"("笨蛋")", R"("dummy")", "a word holds a Chinese character"},
    });
}

}  // namespace
}  // namespace palace
