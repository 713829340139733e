/*
 * Keeps a role's VIP growth and everything that hangs on the level it gives. Purchases raise the
 * growth through AddVipGrowth, and the level is worked out from it on each use instead of being
 * stored, so the two cannot disagree. The handlers read that level to decide on level rewards, the
 * weekly reward and name colours. They change the role's Vip section before they answer, so each
 * reply carries the new state. Changes that roommates can see are passed on to them as well.
 */
#include "sandbox/vip/Vip.h"

#include "data/tables/Config_t_vip.h"
#include "features/vip/VipMessages.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/room/Roommates.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t { kLevelTooLow = 537801, kRewardTaken };

constexpr uint32_t kSecondsPerWeek = 7 * 24 * 60 * 60;

// The table must have a row for the level asked for, as the result is used unchecked. That
// includes level 0, since OnChangeNameColor asks for the row of whatever level the role has.
const Item_t_vip& RowOf(uint8_t level) {
    return *Config_t_vip::Instance()->GetConfig(level);
}

void SendVip(Session& session) {
    const Vip& vip = session.GetRole().Section<Vip>();
    session.Send<GameMsg_S2C_SyncVipData>(
        RoleVipData{vip.Level(), vip.hidden, vip.nameColor, vip.growth, vip.weeklyRewardTime, vip.rewardedLevels});
}

void OnTakeLevelReward(Session& session, const GameMSG_C2S_GetVipLevelReward& request) {
    const uint8_t level = request.m_nVipLevel;
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_GetVipLevelRewardRes>(code, level); };
    Vip& vip = session.GetRole().Section<Vip>();
    // Each level reached has its own reward, and they can be claimed in any order: at level 3, a
    // claim for level 1 still passes if it has not been taken.
    if (level == 0 || level > vip.Level()) return answer(kLevelTooLow);
    if (std::ranges::count(vip.rewardedLevels, level) != 0) return answer(kRewardTaken);
    GrantBySex(session.GetGame(), session.GetRole(), RowOf(level).f_VIPRewardM, RowOf(level).f_VIPRewardF);
    vip.rewardedLevels.push_back(level);
    answer(0);
}

void OnTakeWeeklyReward(Session& session, const GameMsg_C2S_GetDailyVipReward&) {
    Vip& vip = session.GetRole().Section<Vip>();
    // The reply reads the time through the reference when it is sent, so a success carries the new
    // time and a refusal the old one.
    const auto answer = [&](uint32_t code) {
        session.Send<GameMsg_S2C_GetDailyVipRewardRes>(code, vip.weeklyRewardTime);
    };
    const uint32_t now = session.GetGame().NowSeconds();
    if (vip.Level() == 0) return answer(kLevelTooLow);
    // More than a full week must have passed. After a claim at 1000, one at 605800 is refused and
    // one at 605801 passes.
    if (now <= vip.weeklyRewardTime + kSecondsPerWeek) return answer(kRewardTaken);
    const Item_t_vip& row = RowOf(vip.Level());
    GrantBySex(session.GetGame(), session.GetRole(), row.f_WeekRewardM, row.f_WeekRewardF);
    vip.weeklyRewardTime = now;
    answer(0);
}

void OnHide(Session& session, const GameMsg_C2S_HideVip& request) {
    session.GetRole().Section<Vip>().hidden = request.m_bHideVIP;
    SendVip(session);
    TellRoommates(session);
    session.Send<GameMsg_S2C_HideVipRes>(0u, request.m_bHideVIP);
}

void OnChangeNameColor(Session& session, const GameMsg_C2S_ChangeVIPNameColor& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ChangeVIPNameColorRes>(code); };
    Vip& vip = session.GetRole().Section<Vip>();
    // The colour must be in the list of the role's present level; lists of other levels are not
    // searched.
    if (std::ranges::count(RowOf(vip.Level()).NameColorList(), request.m_nNameColor) == 0) return answer(kLevelTooLow);
    vip.nameColor = request.m_nNameColor;
    TellRoommates(session);
    answer(0);
}

const Feature kVip("vip", [](Handlers& on) {
    on.Enter(SendVip);
    on.Request(OnTakeLevelReward);
    on.Request(OnTakeWeeklyReward);
    on.Request(OnHide);
    on.Request(OnChangeNameColor);
});

}  // namespace

uint8_t Vip::Level() const {
    uint32_t level = 0;
    // Takes the highest level whose growth is reached, so the order of the rows does not matter.
    // If levels 0, 1 and 2 need 0, 100 and 300, a growth of 250 gives level 1.
    for (const auto& row : Config_t_vip::Instance()->Array()) {
        if (row.f_GrowthValue <= growth) level = std::max(level, row.f_VIP);
    }
    return static_cast<uint8_t>(level);
}

// The growth is added whether or not the player is connected; only the messages need a session.
void AddVipGrowth(Game& game, Role& role, uint32_t amount) {
    role.Section<Vip>().growth += amount;
    const auto session = game.SessionOf(role.id);
    if (!session) return;
    SendVip(*session);
    TellRoommates(*session);
}

}  // namespace Sandbox
