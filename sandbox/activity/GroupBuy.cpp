// Group buying: the groups of the running group buy, who is in each and who has paid, the invitations, and the claims.
// A group holds five members at most; a member who has not paid within the row's time for paying is let go. The
// players offered for inviting are those online and in no group, friends first; a simulated one accepts after a
// pause and pays after another, by the requests and the payment that a client would make.
#include "sandbox/activity/GroupBuy.h"

#include <algorithm>

#include "data/tables/Config_t_activity_groupbuy.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/GroupBuy.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Records.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

// Keeps the live groups and moves roles through them. Creating, quick joining and joining end in
// Seat, which enters the role in both maps, sends out the news and starts the timer for paying.
// MarkPaid is reached from the store's delivery and from the simulated players, and the number of
// paid members then decides which slots OnGetReward gives. Handlers look a role's group up through
// RunningGroupOf, so a group of another activity is not used.
enum Refusal : uint32_t {
    kNotRunning = 667601,
    kAlreadyInAGroup,
    kNoOpenGroup = 668801,
    kNoSuchGroup = 668101,
    kGroupFull,
    kNotInAGroup = 669001,
    kNobodyChosen = 667801,
    kNoSuchSlot = 668601,
    kNotPaid,
    kSlotClaimed,
    kTooFewPaid,
};

// One place for each reward slot: slot n needs n + 1 paid members, so the last slot needs a full
// group.
constexpr size_t kMostMembers = ActivityGroupBuy::kSlots;
// Limits the ids in one request and not the free places, so more players may be invited than still
// fit.
constexpr size_t kMostInvited = 5;
/// How long a simulated player takes to answer an invitation, and then to pay, in seconds.
constexpr double kAnswerPause = 1.5;
// Counted from the answer, so a simulated player pays about 3 seconds after the invitation.
constexpr double kPayPause = 1.5;

struct Group {
    uint32_t id = 0;
    uint32_t activityId = 0;
    /// In the order they came.
    GroupBuyMemberDic members;
};

/// Live state: the groups go with the server.
struct Groups {
    // Raised before use, so the first group gets 1001.
    uint32_t lastId = 1000;
    // Ids only rise, so a walk through this map goes from the oldest group to the newest, which
    // OpenGroup relies on. Adding or erasing one group leaves references to the others valid.
    std::map<uint32_t, Group> byId;
    // Leads from a role to its group's id. Seat and Remove change it together with the member
    // table.
    std::map<uint32_t, uint32_t> groupOfRole;

    // The pointer holds until the group is erased, so code that waits keeps the id and looks
    // again.
    Group* Find(uint32_t groupId) { return byId.contains(groupId) ? &byId.at(groupId) : nullptr; }
    // An entry whose group has gone gives null here.
    Group* Of(uint32_t roleId) { return groupOfRole.contains(roleId) ? Find(groupOfRole.at(roleId)) : nullptr; }
};

Groups& GroupsOf(Game& game) {
    return game.State<Groups>();
}

// The loop does not stop at a match, so the last row of the activity holds. Null means that the
// activity has no row: creating is then refused.
const Item_t_activity_groupbuy* TimesRow(uint32_t activityId) {
    const Item_t_activity_groupbuy* found = nullptr;
    for (const auto& row : Config_t_activity_groupbuy::Instance()->Array()) {
        if (row.f_ActivityID == activityId) found = &row;
    }
    return found;
}

const Item_t_activity_groupbuy_reward* SlotRow(uint32_t activityId, uint8_t slot) {
    const Item_t_activity_groupbuy_reward* found = nullptr;
    for (const auto& row : Config_t_activity_groupbuy_reward::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_ID == slot) found = &row;
    }
    return found;
}

/// The role's group of the group buy that runs now; a group of an earlier run is forgotten.
Group* RunningGroupOf(Game& game, Role& role) {
    Group* group = GroupsOf(game).Of(role.id);
    if (!group) return nullptr;
    // With nothing running the id is 0, which matches no group, since none is created under 0.
    if (group->activityId == RunningActivityId(game, role, EActivityType::eGroupBuy)) return group;
    // This lookup writes: even a mere question, such as the one Candidates asks about other roles,
    // can drop an entry.
    GroupsOf(game).groupOfRole.erase(role.id);
    return nullptr;
}

// The timer passes over members who have paid, so it does not lower this count.
size_t PaidCount(const Group& group) {
    return std::ranges::count_if(group.members, [](const auto& entry) { return entry.second.m_bRechare; });
}

// Members who are offline miss the message; OnEnter sends them the whole table when they return.
template <class Msg>
void TellMembers(Game& game, const Group& group, const Msg& msg) {
    for (const auto& [roleId, member] : group.members) {
        if (const auto session = game.SessionOf(roleId)) session->Send(msg);
    }
}

void SyncMembers(Game& game, const Group& group, uint32_t roleId) {
    if (!game.SessionOf(roleId)) return;
    auto sync = GameMsg_S2C_ActivityGroupBuy_SyncMember();
    sync.BuyGroupMemberDic = group.members;
    game.SessionOf(roleId)->Send(sync);
}

void LetGoIfUnpaid(Game& game, uint32_t groupId, uint32_t roleId, uint32_t joinTime);

/// Puts the role into the group, tells the others and gives it the whole table.
void Seat(Game& game, Group& group, Role& role, bool isLeader) {
    // One reading of the clock serves the member entry, the notice and the timer. LetGoIfUnpaid
    // compares the times for equality, so they must not be read separately.
    const uint32_t now = game.NowSeconds();
    group.members[role.id] = {.m_RoleID = role.id,
                              .m_bRechare = false,
                              .m_bLeader = isLeader,
                              .m_nHeadPhoto = role.Section<Profile>().headPhoto,
                              .m_nJoinTime = now};
    GroupsOf(game).groupOfRole[role.id] = group.id;
    for (const auto& [roleId, member] : group.members) {
        // The newcomer gets no notice of itself, as the full table sent below already holds its
        // entry.
        if (roleId == role.id) continue;
        if (const auto session = game.SessionOf(roleId))
            session->Send<GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn>(role.id, group.members[role.id].m_nHeadPhoto,
                                                                       now);
    }
    SyncMembers(game, group, role.id);
    const Item_t_activity_groupbuy* row = TimesRow(group.activityId);
    // Without a row there is no time for paying, so no timer starts and the member stays.
    if (!row) return;
    // The timer takes ids and not the references, because the group may be erased before it runs.
    const uint32_t groupId = group.id;
    const uint32_t roleId = role.id;
    // Leaders get the timer too, so a creator who does not pay also loses the place.
    game.After(row->f_JoinCD,
               Engine::Bind(&game, [&game, groupId, roleId, now] { LetGoIfUnpaid(game, groupId, roleId, now); }));
}

void Remove(Game& game, Group& group, uint32_t roleId) {
    const auto out = GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut::Of(roleId);
    // Sent before the entry is erased, so the role that leaves is told as well.
    TellMembers(game, group, out);
    group.members.erase(roleId);
    GroupsOf(game).groupOfRole.erase(roleId);
    // The last member takes the group along. The reference `group` is dead after this, so a caller
    // must not use it once Remove returns.
    if (group.members.empty()) GroupsOf(game).byId.erase(group.id);
}

/// A member who has not paid in time leaves the group.
void LetGoIfUnpaid(Game& game, uint32_t groupId, uint32_t roleId, uint32_t joinTime) {
    Group* group = GroupsOf(game).Find(groupId);
    if (!group || !group->members.contains(roleId)) return;
    const GroupBuyMember& member = group->members.at(roleId);
    // The join time ties the timer to one stay: a timer set at 100 leaves a member alone whose
    // entry says 170.
    if (member.m_bRechare || member.m_nJoinTime != joinTime) return;
    Remove(game, *group, roleId);
}

// The caller must have checked that the role is a member, since the index operator would otherwise
// add an empty entry. The payer hears the message along with the rest.
void MarkPaid(Game& game, Group& group, uint32_t roleId) {
    group.members[roleId].m_bRechare = true;
    TellMembers(game, group, GameMsg_S2C_ActivityGroupBuy_UpdateMemberState::Of(roleId));
}

void OnRequestCreate(Session& session, const GameMsg_C2S_ActivityGroupBuy_RequestCreate&) {
    using Reply = GameMsg_S2C_ActivityGroupBuy_RequestCreateRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eGroupBuy);
    if (activityId == 0 || !TimesRow(activityId)) return session.Send<Reply>(uint32_t(kNotRunning));
    if (RunningGroupOf(game, role)) return session.Send<Reply>(uint32_t(kAlreadyInAGroup));
    Groups& groups = GroupsOf(game);
    const uint32_t id = ++groups.lastId;
    Group& group = groups.byId[id];
    group = {.id = id, .activityId = activityId};
    // The reply goes first, so the client knows that its request succeeded before the member table
    // arrives.
    session.Send<Reply>(0u);
    Seat(game, group, role, true);
}

/// The group that a quick join puts the role into: the oldest with room, of the running group buy.
Group* OpenGroup(Game& game, uint32_t activityId) {
    for (auto& [id, group] : GroupsOf(game).byId) {
        // If 1001 is full and 1002 has three members, 1002 is returned, even when 1003 is emptier.
        if (group.activityId == activityId && group.members.size() < kMostMembers) return &group;
    }
    return nullptr;
}

void OnQuickJoin(Session& session, const GameMsg_C2S_ActivityGroupBuy_QuickJoin&) {
    using Reply = GameMsg_S2C_ActivityGroupBuy_QuickJoinRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eGroupBuy);
    if (activityId == 0) return session.Send<Reply>(uint32_t(kNotRunning));
    if (RunningGroupOf(game, role)) return session.Send<Reply>(uint32_t(kAlreadyInAGroup));
    Group* group = OpenGroup(game, activityId);
    // A quick join does not open a group of its own when none has room.
    if (!group) return session.Send<Reply>(uint32_t(kNoOpenGroup));
    session.Send<Reply>(0u);
    Seat(game, *group, role, false);
}

void OnJoin(Session& session, const GameMsg_C2S_ActivityGroupBuy_Join& request) {
    using Reply = GameMsg_S2C_ActivityGroupBuy_JoinRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eGroupBuy);
    if (activityId == 0) return session.Send<Reply>(uint32_t(kNotRunning));
    if (RunningGroupOf(game, role)) return session.Send<Reply>(uint32_t(kAlreadyInAGroup));
    Group* group = GroupsOf(game).Find(request.m_nGroupID);
    // A group of another activity can still be found by its id, and is answered as if it did not
    // exist.
    if (!group || group->activityId != activityId) return session.Send<Reply>(uint32_t(kNoSuchGroup));
    // Room is judged at this moment, as an invitation reserves no place: a sixth comer is refused
    // even if invited.
    if (group->members.size() >= kMostMembers) return session.Send<Reply>(uint32_t(kGroupFull));
    session.Send<Reply>(0u);
    Seat(game, *group, role, false);
}

/// Online players in no group of the running group buy: the role's friends, then the other real players, then the
/// simulated ones, each in the order they came.
std::vector<PlayerBaseInfo> Candidates(Game& game, Role& role) {
    std::vector<PlayerBaseInfo> friends, players, simulated;
    Friends& mine = role.Section<Friends>();
    for (const Engine::Handle<Session>& other : game.Players()) {
        Role& candidate = other->GetRole();
        if (candidate.id == role.id || RunningGroupOf(game, candidate)) continue;
        // Friendship is tested first, so a simulated friend is listed among the friends.
        auto& list = mine.IsFriend(candidate.id) ? friends : candidate.simulated ? simulated : players;
        list.push_back(BaseInfoOf(candidate));
    }
    friends.insert(friends.end(), players.begin(), players.end());
    friends.insert(friends.end(), simulated.begin(), simulated.end());
    return friends;
}

void OnGetInviteeList(Session& session, const GameMsg_C2S_ActivityGroupBuy_GetInviteeList&) {
    using Reply = GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    if (!RunningGroupOf(game, role)) return session.Send<Reply>(uint32_t(kNotInAGroup), std::vector<PlayerBaseInfo>());
    session.Send<Reply>(0u, Candidates(game, role));
}

/// A simulated player answers the invitation as a client would, and pays once it is in.
void AnswerAsSimulated(Game& game, uint32_t roleId, uint32_t groupId) {
    const auto session = game.SessionOf(roleId);
    if (!session) return;
    game.After(kAnswerPause, Engine::Bind(&*session, [&game, roleId, groupId] {
                   // Looked up afresh, because the player may have left during the pause.
                   const auto invited = game.SessionOf(roleId);
                   if (!invited) return;
                   invited->Request(GameMsg_C2S_ActivityGroupBuy_Join::Of(groupId));
                   game.After(kPayPause, Engine::Bind(&*invited, [&game, roleId, groupId] {
                                  Group* group = GroupsOf(game).Find(groupId);
                                  // The join may have been refused, for example by a full group,
                                  // so membership is checked before the payment is marked. This
                                  // payment goes straight to MarkPaid and not through the store.
                                  if (group && group->members.contains(roleId)) MarkPaid(game, *group, roleId);
                              }));
               }));
}

void OnInvite(Session& session, const GameMsg_C2S_ActivityGroupBuy_Invite& request) {
    using Reply = GameMsg_S2C_ActivityGroupBuy_InviteRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Group* group = RunningGroupOf(game, role);
    if (!group) return session.Send<Reply>(uint32_t(kNotInAGroup));
    // An overlong list gets the same code as an empty one, and nobody on it is invited.
    if (request.m_nRoleID.empty() || request.m_nRoleID.size() > kMostInvited)
        return session.Send<Reply>(uint32_t(kNobodyChosen));
    session.Send<Reply>(0u);
    for (const uint32_t invitedId : request.m_nRoleID) {
        const auto invited = game.SessionOf(invitedId);
        // Players who are offline and the inviter's own id are passed over silently; the reply has
        // already reported success.
        if (!invited || invitedId == role.id) continue;
        invited->Send<GameMsg_S2C_ActivityGroupBuy_NotifyInvite>(group->id, role.name);
        if (invited->GetRole().simulated) AnswerAsSimulated(game, invitedId, group->id);
    }
}

void OnGetReward(Session& session, const GameMsg_C2S_ActivityGroupBuy_GetReward& request) {
    using Reply = GameMsg_S2C_ActivityGroupBuy_GetRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code)); };
    Group* group = RunningGroupOf(game, role);
    if (!group) return refuse(kNotInAGroup);
    if (!group->members.at(role.id).m_bRechare) return refuse(kNotPaid);
    const uint8_t slot = request.m_nPos;
    // The bound is tested before the table is searched, and it also limits the shift used for the
    // claim bit below.
    const Item_t_activity_groupbuy_reward* row =
        slot < ActivityGroupBuy::kSlots ? SlotRow(group->activityId, slot) : nullptr;
    if (!row) return refuse(kNoSuchSlot);
    // A reference into the role's own record, so the assignment after the grant is what keeps the
    // claim. Claims are kept by activity and not by group.
    uint8_t& claimed = GroupBuyClaimsOf(role, group->activityId);
    if (claimed & (1u << slot)) return refuse(kSlotClaimed);
    // Slot 2 needs three paid members and is marked by bit 4. With slots 0 and 1 claimed the mask
    // is 3, and claiming slot 2 makes it 7. Slots may be claimed in any order.
    if (PaidCount(*group) < size_t{slot} + 1) return refuse(kTooFewPaid);
    GrantBySex(game, role, row->f_MaleRewards, row->f_FemaleRewards);
    claimed = static_cast<uint8_t>(claimed | (1u << slot));
    session.Send<Reply>(0u);
}

/// A player who comes back finds the table of the group that it is in.
void OnEnter(Session& session) {
    Game& game = session.GetGame();
    if (const Group* group = RunningGroupOf(game, session.GetRole())) SyncMembers(game, *group, session.GetRole().id);
}

const Feature kGroupBuy("groupbuy", [](Handlers& on) {
    on.Enter(OnEnter, Turn::Last);
    on.Request(OnRequestCreate);
    on.Request(OnQuickJoin);
    on.Request(OnJoin);
    on.Request(OnGetInviteeList);
    on.Request(OnInvite);
    on.Request(OnGetReward);
});

/// The running group buy's product, if this is it.
bool IsGroupBuyProduct(Game& game, Role& role, uint32_t productId) {
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eGroupBuy);
    const Item_t_activity_groupbuy* row = activityId ? TimesRow(activityId) : nullptr;
    return row && row->f_RechargeID == productId;
}

}  // namespace

// False for another product means only that the group buy has no objection. An open order refuses
// a second one, so a role cannot start two payments for one place.
bool IsGroupBuyPaymentRefused(Game& game, Role& role, uint32_t productId, uint32_t unpaid) {
    if (!IsGroupBuyProduct(game, role, productId)) return false;
    const Group* group = RunningGroupOf(game, role);
    return !group || group->members.at(role.id).m_bRechare || unpaid != 0;
}

void DeliverGroupBuyPayment(Game& game, Role& role, uint32_t productId) {
    if (!IsGroupBuyProduct(game, role, productId)) return;
    Group* group = RunningGroupOf(game, role);
    // Delivering again for a member who has paid changes nothing and sends no message.
    if (group && !group->members.at(role.id).m_bRechare) MarkPaid(game, *group, role.id);
}

}  // namespace Sandbox
