// The invitation: a new role enters the role id of the player who invited it, and the inviter takes stepped rewards
// as his invitees reach the level that counts.
#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_invitefriend.h"
#include "sandbox/activity/RegularEvents.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {
namespace {

using namespace Common;

// Ties a new role to its inviter and pays the inviter for progress. OnWriteCode stores the
// inviter's id in the new role's RegularEvents and sends the inviter, if online, his present
// progress. OnTakeRewards compares that progress with the steps of the terms and gives those not
// yet taken. Both depend on TermsOf, which gives null when no invitation activity runs or it has
// no row.
enum Refusal : uint32_t {
    kNotRunning = 673501,
    kLevelTooHigh,
    kCodeEntered,
    kNoSuchInviter,
    kNothingDue = 673701,
};

const Item_t_activity_invitefriend* TermsOf(Game& game, Role& role) {
    const Item_t_activity* running = RunningActivity(game, role, EActivityType::eInviteFriend);
    const Item_t_activity_invitefriend* terms = nullptr;
    for (const auto& row : Config_t_activity_invitefriend::Instance()->Array()) {
        if (running && row.f_ActivityID == running->f_ID) terms = &row;
    }
    return terms;
}

void OnWriteCode(Session& session, const GameMsg_C2S_InviteFriend_WriteCode& request) {
    using Reply = GameMsg_S2C_InviteFriend_WriteCodeRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const Item_t_activity_invitefriend* terms = TermsOf(game, role);
    if (!terms) return session.Send<Reply>(uint32_t(kNotRunning));
    const uint16_t level = role.Section<Profile>().level;
    // Both limits apply: with 30 as the highest level for entering and 20 as the level that
    // counts, a role of level 20 is already refused.
    if (level > terms->f_MaxWriteCodeLV || level >= terms->f_GetCodeLV)
        return session.Send<Reply>(uint32_t(kLevelTooHigh));
    RegularEvents& events = role.Section<RegularEvents>();
    if (events.inviteCode != 0) return session.Send<Reply>(uint32_t(kCodeEntered));
    // A role's own id is turned into null here, so it is refused like an unknown one.
    Role* inviter = request.m_InviteCode == role.id ? nullptr : game.GetStore().FindRole(request.m_InviteCode);
    if (!inviter || inviter->simulated || inviter->Section<Profile>().level < terms->f_GetCodeLV)
        return session.Send<Reply>(uint32_t(kNoSuchInviter));
    events.inviteCode = inviter->id;
    session.Send<Reply>(0u);
    if (const auto other = game.SessionOf(inviter->id))
        other->Send<GameMsg_S2C_InviteFriend_SyncProcessNum>(InviteFriendOf(game, *inviter).ProcessNum);
}

void OnTakeRewards(Session& session, const GameMsg_C2S_InviteFriend_GetReward&) {
    using Reply = GameMsg_S2C_InviteFriend_GetRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    RegularEvents& events = role.Section<RegularEvents>();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), events.inviteRewardsUpTo); };
    const Item_t_activity_invitefriend* terms = TermsOf(game, role);
    if (!terms) return refuse(kNotRunning);
    const SexType sex = role.Section<Profile>().sex;
    const auto targets = Split(BySex(sex, terms->f_MaleProcessNumber, terms->f_FemaleProcessNumber), '|');
    const auto rewards =
        Utility::ConvertExcel::ParseRewards(BySex(sex, terms->f_MaleProcessRewrads, terms->f_FemaleProcessRewrads));
    const uint32_t progress = InviteFriendOf(game, role).ProcessNum;
    std::vector<ItemInfo> due;
    uint32_t upTo = events.inviteRewardsUpTo;
    // Rewards and targets pair by position, and a surplus in the longer list is ignored.
    for (size_t i = 0; i < rewards.size() && i < targets.size(); ++i) {
        const uint32_t target = ParseOrZero<uint32_t>(targets[i]);
        // With targets 1|3|5, 1 already taken and progress 4, only the reward for 3 is due and the
        // mark becomes 3. The test uses the stored mark and not `upTo`, so the targets need not be
        // in order. Text that gives zero is skipped.
        if (target <= events.inviteRewardsUpTo || target > progress) continue;
        due.push_back(rewards[i]);
        upTo = std::max(upTo, target);
    }
    // The mark is kept in 16 bits: 65536 would be stored as 0 and make the steps due again, so
    // this is refused before anything is granted.
    if (due.empty() || upTo > UINT16_MAX) return refuse(kNothingDue);
    Grant(game, role, due);
    events.inviteRewardsUpTo = static_cast<uint16_t>(upTo);
    session.Send<Reply>(0u, events.inviteRewardsUpTo);
}

const Feature kInviteFriend("activity invitation", [](Handlers& on) {
    on.Request(OnWriteCode);
    on.Request(OnTakeRewards);
});

}  // namespace
}  // namespace Sandbox
