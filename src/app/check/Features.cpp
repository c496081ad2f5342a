/*
 * Lists the data classes whose tables are loaded and checked, each wrapped as a pair of functions
 * that hides its type. The first function builds the class from a `TableStore`; the second takes
 * the result back as a plain pointer and runs the class's own `check`. `checkContent` goes through
 * the list once for each language, and `Client` hands the same list to the update screen's
 * manager.
 */
#include "app/check/Features.h"

#include "component/KeyWordData.h"
#include "login/NicknameDataReader.h"
#include "modules/activate/ActivateData.h"
#include "modules/activate_operate/ActivateOperateData.h"
#include "modules/activate_operate/FestivalActivityData.h"
#include "modules/activate_operate/SignInData.h"
#include "modules/activity/ActivityData.h"
#include "modules/activity/TimedEventData.h"
#include "modules/arena/ArenaData.h"
#include "modules/attr/AttrData.h"
#include "modules/buff/BuffData.h"
#include "modules/charge/ChargeData.h"
#include "modules/contest/FineryBanquetData.h"
#include "modules/contest/FineryContestData.h"
#include "modules/contest/MakeupContestData.h"
#include "modules/courtyard/CourtyardData.h"
#include "modules/courtyard/GardenData.h"
#include "modules/courtyard/KitchenData.h"
#include "modules/dungeon/DungeonData.h"
#include "modules/dungeon/DungeonRewardData.h"
#include "modules/effect/EffectData.h"
#include "modules/encounter/EncounterData.h"
#include "modules/fashion/FashionData.h"
#include "modules/fashion/FashionEnhanceData.h"
#include "modules/fashion/FashionScoreData.h"
#include "modules/fashion/FashionSetData.h"
#include "modules/fashion/FashionShopData.h"
#include "modules/fashion/FindGameData.h"
#include "modules/feast/FeastData.h"
#include "modules/feast/FeastPastimeData.h"
#include "modules/festival_dungeon/FestivalDungeonData.h"
#include "modules/figure/FigureData.h"
#include "modules/forge/GearBlessData.h"
#include "modules/forge/GearCraftData.h"
#include "modules/forge/GearData.h"
#include "modules/forge/GearSuitData.h"
#include "modules/formation/FormationData.h"
#include "modules/guide/GuideData.h"
#include "modules/guild/BigwigData.h"
#include "modules/guild/GuildData.h"
#include "modules/guildwar/GuildWarData.h"
#include "modules/hero/ArtistryData.h"
#include "modules/hero/FateData.h"
#include "modules/hero/HeroData.h"
#include "modules/hero/InheritData.h"
#include "modules/hero/PartnerRiseData.h"
#include "modules/hourse_race/HourseRaceData.h"
#include "modules/imperial_exam_competition/ImperialExamData.h"
#include "modules/item/ItemData.h"
#include "modules/item/PackData.h"
#include "modules/makeup/MakeupBoxData.h"
#include "modules/market/RecruitData.h"
#include "modules/nobility_war/NobilityWarData.h"
#include "modules/official/OfficialData.h"
#include "modules/ride/RideData.h"
#include "modules/role_check/RoleHeadIconData.h"
#include "modules/story/NpcData.h"
#include "modules/story/StoryData.h"
#include "modules/story/TalkData.h"
#include "modules/task/TaskAchievementData.h"
#include "modules/trickery/TrickeryData.h"
#include "modules/trickery/TrickeryRewardData.h"
#include "modules/wedding/CoupleFlirtationData.h"

namespace palace {
namespace {

// One constant `Feature` for each data class. `Data` needs a constructor that takes a
// `TableStore&` and a const `check(Findings&)`. Both lambdas come from the same instantiation,
// which is what makes the cast from `const void*` correct: a pointer loaded by one feature must
// never be given to the check of another.
template <class Data>
constexpr Feature feature{
    // The `shared_ptr` is made from a `Data*` and so remembers how to delete a `Data`, although
    // its own type is `const void`. Turning the pointer into `const void*` first would lose that
    // and not compile.
    [](TableStore& tables) { return std::shared_ptr<const void>(new Data(tables)); },
    [](const void* loaded, Findings& findings) { static_cast<const Data*>(loaded)->check(findings); },
};

// A new data class must be added here, or `checkContent` never runs its rules. That check hands
// each entry out twice, once for English and once for Chinese, as separate pieces of work that may
// run side by side. An entry must therefore not count on an earlier one having been loaded. The
// order still matters in one way: the findings are gathered in the order of this list.
constexpr Feature features[] = {
    // Items
    feature<AttrData>,
    feature<ItemData>,

    // Partners, gear and mounts
    feature<PackData>,
    feature<GearData>,
    feature<GearBlessData>,
    feature<GearCraftData>,
    feature<GearSuitData>,
    feature<NicknameDataReader>,
    feature<KeyWordData>,
    feature<RoleHeadIconData>,
    feature<FormationData>,
    feature<RecruitData>,
    feature<HeroData>,
    feature<RideData>,
    feature<HourseRaceData>,
    feature<PartnerRiseData>,
    feature<ArtistryData>,
    feature<FateData>,
    feature<InheritData>,

    // Finery and figures
    feature<FashionData>,
    feature<FashionEnhanceData>,
    feature<FashionScoreData>,
    feature<FashionShopData>,
    feature<FashionSetData>,
    feature<FindGameData>,
    feature<MakeupBoxData>,
    feature<FineryBanquetData>,
    feature<MakeupContestData>,
    feature<FineryContestData>,
    feature<FigureData>,
    feature<EffectData>,

    // The story and the adventures
    feature<NpcData>,
    feature<TalkData>,
    feature<StoryData>,
    feature<DungeonData>,
    feature<DungeonRewardData>,
    feature<EncounterData>,
    feature<ArenaData>,

    // The court and the cliques
    feature<OfficialData>,
    feature<TrickeryData>,
    feature<BuffData>,
    feature<TrickeryRewardData>,
    feature<ImperialExamData>,
    feature<GuildData>,
    feature<BigwigData>,
    feature<GuildWarData>,
    feature<NobilityWarData>,

    // Progress and social life
    feature<ActivateData>,
    feature<GuideData>,
    feature<ActivityData>,
    feature<TimedEventData>,
    feature<TaskAchievementData>,
    feature<ActivateOperateData>,
    feature<SignInData>,
    feature<FestivalActivityData>,
    feature<FestivalDungeonData>,
    feature<CourtyardData>,
    feature<GardenData>,
    feature<KitchenData>,
    feature<FeastData>,
    feature<FeastPastimeData>,
    feature<CoupleFlirtationData>,
    feature<ChargeData>,
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it,
// or references to its entries, as the work queued by `checkContent` does.
std::span<const Feature> allFeatures() {
    return features;
}

}  // namespace palace
