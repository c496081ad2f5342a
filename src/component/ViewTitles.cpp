/*
 * Finds the title of a window from its name. A table of bilingual titles is asked first; a name
 * that it lacks is split into words at its capitals. The fallback takes no language, so such a
 * title reads the same in both.
 */
#include "component/ViewTitles.h"

#include <algorithm>

#include "common/Text.h"
#include "component/Phrase.h"

namespace palace {
namespace {

struct TitledView {
    ViewName name;
    Phrase title;
};

// The names are lookup keys, compared letter for letter, so their spelling must stay that of the
// window names in use, as with "HourseRaceTeamView". The search runs from the top and needs no
// sorting; if a name stood here twice, the first entry would win.
constexpr TitledView titles[] = {
    {"ActivateOperateFestivalDungeonNpcTalkView", {"Festival", "节日庆典"}},
    {"ActivateOperateView", {"Events", "活动"}},
    {"ActivateView", {"New Feature", "功能开启"}},
    {"AdventureSceneView", {"Encounter", "奇遇"}},
    {"ArenaBattleView", {"Arena", "竞技场"}},
    {"BiographyChapterView", {"Adventure", "传记"}},
    {"ChargeLevelView", {"Level Gifts", "等级礼包"}},
    {"ChargeView", {"Recharge", "充值"}},
    {"ChatView", {"Chat", "聊天"}},
    {"CosmeticBoxUpView", {"Make-up Box", "妆盒升级"}},
    {"CosmeticView", {"Make-up Box", "化妆盒"}},
    {"CourtyardBedRoomView", {"Bedchamber", "寝殿"}},
    {"CourtyardFishingView", {"Fishing", "垂钓"}},
    {"CourtyardKitchenView", {"Kitchen", "膳房"}},
    {"CourtyardUIView", {"Courtyard", "庭院"}},
    {"CourtyardVisitView", {"Visits", "拜访"}},
    {"DungeonChapterView", {"Adventure", "历练"}},
    {"DungeonCoupleChallengeView", {"Couple Trial", "双人挑战"}},
    {"DungeonCoupleOrdealView", {"Couple Ordeal", "双人试炼"}},
    {"DungeonSceneView", {"Adventure", "历练"}},
    {"DungeonSectionView", {"Stage", "关卡"}},
    {"FashionBattleView", {"Finery Battle", "华服比拼"}},
    {"FashionView", {"Finery", "时装"}},
    {"FindSistersLookEntryView", {"Find the Look", "寻找华服"}},
    {"ForgeView", {"Gear", "装备"}},
    {"GuildDonateView", {"Donation", "帮派捐献"}},
    {"GuildGovernView", {"Clique Affairs", "帮派事务"}},
    {"GuildNobilityView", {"Bigwigs", "权贵"}},
    {"GuildUIView", {"Clique", "帮派领地"}},
    {"GuildWarScene", {"Clique War", "帮派战"}},
    {"HeroListView", {"Heroes", "暗卫"}},
    {"HeroView", {"Hero", "暗卫"}},
    {"HourseRaceTeamView", {"Horse Race", "赛马"}},
    {"MakeupCompeteMainView", {"Make-up Contest", "妆容大赛"}},
    {"NobilityWarView", {"Bigwigs War", "权贵争夺"}},
    {"OfficialBattleSceneView", {"Court", "朝堂"}},
    {"OfficialGradeListView", {"Court Grades", "品阶"}},
    {"OfficialGradeSceneView", {"Promotion", "晋封"}},
    {"RideView", {"Mounts", "坐骑"}},
    {"SearchTreasureView", {"Treasure Hunt", "寻宝"}},
    {"ServantLotteryRewardsView", {"Recruited", "招募所得"}},
    {"ServantLotteryView", {"Recruit", "招募"}},
    {"ShopView", {"Store", "商城"}},
    {"SocialView", {"Social", "社交"}},
    {"StepScareView", {"Harem Challenge", "后宫挑战"}},
    {"TaskView", {"Quests", "任务"}},
    {"TitleView", {"Titles", "称号"}},
    {"TrickeryView", {"Stratagem", "宫斗"}},
};

// Drops one "View" from the end, then copies the letters and puts spaces between words. An empty
// name gives an empty title.
std::string wordsOf(ViewName name) {
    constexpr std::string_view ending = "View";
    // A name that is just "View" keeps it, as nothing would be left to show.
    if (name.ends_with(ending) && name != ending) name.remove_suffix(ending.size());
    std::string words;
    for (const char letter : name) {
        // A space goes in only where a capital follows a small letter, so a run of capitals stays
        // whole: in "GuildPKView" the P follows a d and the K follows a P, which gives "Guild PK".
        // A word after such a run is not parted from it: "PKRankView" becomes "PKRank".
        if (isUpperCase(letter) && !words.empty() && isLowerCase(words.back())) words += ' ';
        words += letter;
    }
    return words;
}

}  // namespace

std::string viewTitle(ViewName name, Language language) {
    // Compares the name field of each entry; a name that is not listed yields the end of the
    // table.
    const auto* listed = std::ranges::find(titles, name, &TitledView::name);
    return listed != std::end(titles) ? listed->title.in(language) : wordsOf(name);
}

}  // namespace palace
