// The login gift, some time after the role's creation, and the compensation offers, each once to the roles that they
// name.
#include <algorithm>

#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity_compensate.h"
#include "data/tables/Config_t_activity_logingift.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "sandbox/activity/RegularEvents.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;

// Answers the two gift requests, each with its own reply type, in which code 0 means given and
// another code names the refusal. Both handlers run all their checks first, then grant by the
// role's sex, then write the claim into the role's RegularEvents section, which is what stops a
// second claim. The login gift leaves a time there, the compensation the id of the offer.
enum Refusal : uint32_t {
    kGiftNotRunning = 667001,
    kGiftNotYet,
    kGiftTaken,
    kNoOffer = 666001,
    kLevelTooLow,
    kOfferTaken,
};

void OnLoginGift(Session& session, const GameMsg_C2S_GetLoginGiftReward&) {
    using Reply = GameMsg_S2C_GetLoginGiftRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), 0u); };
    const auto& rows = Config_t_activity_logingift::Instance()->Array();
    if (!RunningActivity(game, role, EActivityType::eNewPlayerLoginGift) || rows.empty())
        return refuse(kGiftNotRunning);
    // The sum is made in 64 bits, so a long interval added to the creation time cannot wrap round
    // and open the gift early.
    if (game.NowSeconds() < uint64_t{role.Section<Profile>().createTime} + rows.front().f_TimeInterval)
        return refuse(kGiftNotYet);
    RegularEvents& events = role.Section<RegularEvents>();
    if (events.loginGiftTaken != 0) return refuse(kGiftTaken);
    GrantBySex(game, role, rows.front().f_MaleLoginRewards, rows.front().f_FemaleLoginRewards);
    // One field serves as flag and time: zero means not taken, so the claim must store a time that
    // is not zero.
    events.loginGiftTaken = game.NowSeconds();
    session.Send<Reply>(0u, events.loginGiftTaken);
}

void OnCompensation(Session& session, const GameMsg_C2S_GetActivityCompensateReward& request) {
    using Reply = GameMsg_S2C_GetActivityCompensateRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) {
        session.Send<Reply>(uint32_t(code), request.m_nRewardID, std::vector<ItemInfo>{});
    };
    if (!RunningActivity(game, role, EActivityType::eAcumlogin)) return refuse(kNoOffer);
    const Profile& profile = role.Section<Profile>();
    const DateTime now = Utility::ConvertTime::ConvertIntDateTime(game.NowSeconds());
    // The date and the role's creation time pick one offer, and the request must name that very
    // one; an id left from an earlier offer gets kNoOffer.
    const Item_t_activity_compensate* offer = CompensateView::GetOpenActivity(now, profile.createTime);
    if (!offer || offer->f_ID != request.m_nRewardID) return refuse(kNoOffer);
    if (profile.level < CompensateView::MinLevel(*offer)) return refuse(kLevelTooLow);
    RegularEvents& events = role.Section<RegularEvents>();
    // The list grows by one id for each offer taken, so taking one leaves the others open.
    if (std::ranges::count(events.compensationsTaken, request.m_nRewardID) != 0) return refuse(kOfferTaken);
    const std::vector<ItemInfo> given = GrantBySex(game, role, offer->f_RewardMale, offer->f_RewardFemale);
    events.compensationsTaken.push_back(request.m_nRewardID);
    session.Send<Reply>(0u, request.m_nRewardID, given);
}

const Feature kGifts("activity gifts", [](Handlers& on) {
    on.Request(OnLoginGift);
    on.Request(OnCompensation);
});

}  // namespace
}  // namespace Sandbox
