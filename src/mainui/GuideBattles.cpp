/*
 * Skips each guide battle with a message that gives its number, then calls `finished`, where set,
 * before `fight` returns.
 */
#include "mainui/GuideBattles.h"

namespace palace {
namespace {

constexpr Phrase noBattles{"There are no battles in this client, so the tutorial goes on without battle %s.",
                           "本客户端没有战斗，新手引导将略过第%s场战斗继续。"};

}  // namespace

void NoGuideBattles::fight(int battle, std::function<void()> finished) {
    screens_.showMessage(noBattles, {std::to_string(battle)});
    if (finished) finished();
}

}  // namespace palace
