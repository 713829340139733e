/*
 * Keeps the relations between roles, the invitations to them, the gifts that raise them and the
 * one relation shown on a name plate. A relation is stored twice, once with each role, and both
 * entries have to change together. An invitation waits with the invitee until OnReply removes it
 * and JoinKinfolk writes both entries; LeaveKinfolk and ForgetKinfolk remove them again. A couple
 * has entries in the same lists, but the requests here neither form nor end one, and it takes up
 * none of the limited places. When the shown relation changes, TellDisplay refreshes the name
 * plate.
 */
#include "sandbox/family/Kinfolk.h"

#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_kinfolk_level.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "features/room/RoomBroadcastMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Records.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

// The codes run from 55811 to 55820 and go on at 55824, because the couples' refusals hold 55821
// to 55823. The order of the entries sets their values.
enum Refusal : uint32_t {
    kNoSuchRole = 55811,
    kNoSuchRelation,
    kSexesDoNotFit,
    kAlreadyKinfolk,
    kKinfolkFull,
    kNoSuchInvite,
    kNotKinfolk,
    kNotAGift,
    kNotEnoughGifts,
    kCoupleIsNoKinfolkToEnd,
    kNotFriends = 55824,
};

/// Places in the family window beside the couple's.
constexpr size_t kMaxKinfolk = 6;
/// Seconds that a simulated player takes to answer.
constexpr double kSimulatedAnswerDelay = 2.0;
/// Seconds after the player enters at which a simulated friend offers a relation.
constexpr double kSimulatedInviteDelay = 20.0;

void Tell(Game& game, uint32_t roleId, const auto& message) {
    // A role without a session misses the message, but SendKinfolk gives it the stored members and
    // invitations when it enters.
    if (const Engine::Handle<Session> session = game.SessionOf(roleId)) session->Send(message);
}

size_t KinfolkCount(Role& role) {
    const auto& members = role.Section<Kinfolk>().members;
    // The couple's entry is left out, so a role can hold six kinfolk and a partner besides.
    return size_t(std::ranges::count_if(members, [](const KinfolkMember& member) {
        return member.relation.m_nRelationType != Config_t_kinfolk_relation::kCouple;
    }));
}

/// The highest level that the intimacy reaches.
uint8_t LevelOf(uint32_t exp) {
    // Every row is looked at, so the order of the table does not matter, and the result is at
    // least 1. With level 2 from 100 and level 3 from 300, an intimacy of 250 gives 2.
    uint8_t level = 1;
    for (const Item_t_kinfolk_level& row : Config_t_kinfolk_level::Instance()->Array()) {
        if (exp >= row.f_Exp) level = std::max(level, row.f_Level);
    }
    return level;
}

bool IsGift(uint32_t itemId) {
    const auto& rows = Config_t_family_const::Instance()->Array();
    if (rows.empty()) return false;
    // The gifts are one text list in the first row of the constants. With no row at all, nothing
    // counts as a gift.
    const std::vector<uint32_t> gifts = Modules::Utility::ConvertExcel::ParseUIntArray2(rows.front().f_FamilyGift);
    return std::ranges::count(gifts, itemId) != 0;
}

/// Tells the room, and the role, what its name plate shows now.
void TellDisplay(Game& game, Role& role) {
    const auto update = GameMsg_S2C_UpdateKinfolkDisplay::Of(role.id, DisplayOf(game, role));
    // A role that is in no room has nobody to tell, and nothing is sent.
    if (Room* room = game.State<Rooms>().Of(role.id)) {
        // The room holds its own copy of the display, which has to change with the message or the
        // two would disagree.
        if (Member* member = room->Find(role.id)) member->info.m_kinfolkDisplayInfo = update.m_kinfolkDisplayInfo;
        room->Send(update);
    }
}

/// A simulated friend who is not kin yet offers the player the first relation that suits their sexes, once a visit.
void InviteAsSimulatedFriend(Game& game, uint32_t playerId) {
    Role* player = game.GetStore().FindRole(playerId);
    // The call comes some time after the player entered, so both the role and the session are
    // looked up afresh.
    if (!player || !game.SessionOf(playerId)) return;
    Kinfolk& mine = player->Section<Kinfolk>();
    // Any open invitation, from whomever, holds the offer back, so unanswered ones do not pile up
    // over visits.
    if (!mine.invites.empty()) return;
    for (const FriendLink& link : player->Section<Friends>().friends) {
        Role* other = game.GetStore().FindRole(link.roleId);
        // Passes over friends who are real players, are kin already or have no place left. A
        // couple's partner is found by Find too and gets no offer.
        if (!other || !other->simulated || mine.Find(other->id) || KinfolkCount(*other) >= kMaxKinfolk) continue;
        // The friend's sex goes first because the friend is the sender of this offer.
        const auto offered = Config_t_kinfolk_relation::Instance()->GetKinfolkRelation(other->Section<Profile>().sex,
                                                                                       player->Section<Profile>().sex);
        if (offered.empty()) continue;
        const uint8_t type = offered.front()->f_RelationType;
        mine.invites.insert(mine.invites.begin(), KinfolkInvite{other->id, type});
        // Returning here ends the search, so one call makes one offer at most.
        return Tell(game, playerId, GameMsg_S2C_Kinfolk_NotifyInvite::Of(other->id, type));
    }
}

void SendKinfolk(Session& session) {
    const Kinfolk& kinfolk = session.GetRole().Section<Kinfolk>();
    OrderedMap<uint32_t, KinfolkRelation> members;
    for (const KinfolkMember& member : kinfolk.members) members[member.roleId] = member.relation;
    session.Send<GameMsg_S2C_Kinfolk_SyncMemberInfo>(kinfolk.display, members);
    session.Send<GameMsg_S2C_Kinfolk_SyncInviteList>(kinfolk.invites);
    // Simulated roles stop here: the delayed offer is meant for real players.
    if (session.GetRole().simulated) return;
    Game& game = session.GetGame();
    // The id is kept and not the session, which may have ended when the timer fires.
    const uint32_t playerId = session.GetRole().id;
    game.After(kSimulatedInviteDelay,
               Engine::Bind(&game, [&game, playerId] { InviteAsSimulatedFriend(game, playerId); }));
}

/// A simulated player takes every invitation, after a moment's thought, as a client would.
void AnswerAsSimulated(Game& game, uint32_t inviteeId, uint32_t inviterId) {
    // The answer takes the way of a real request, so OnReply applies its checks to it as well.
    if (const Engine::Handle<Session> session = game.SessionOf(inviteeId))
        session->Request(GameMsg_C2S_Kinfolk_ReplyInvite::Of(true, inviterId));
}

void OnInvite(Session& session, const GameMsg_C2S_Kinfolk_Invite& request) {
    using Reply = GameMsg_S2C_Kinfolk_InviteRes;
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Role* other = game.GetStore().FindRole(request.m_nFriendRoleID);
    if (!other || other == &self) return session.Send<Reply>(kNoSuchRole);
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(request.m_nRelationType);
    // A couple is formed by MakeCouple with its own conditions and record, so its relation type
    // cannot be asked for here.
    if (!relation || relation->f_RelationType == Config_t_kinfolk_relation::kCouple)
        return session.Send<Reply>(kNoSuchRelation);
    // Each side is held against its own column, so a relation that fits when one of the two
    // invites may not fit the other way round.
    if (!Suits(relation->f_SenderSex, self.Section<Profile>().sex) ||
        !Suits(relation->f_ReceiverSex, other->Section<Profile>().sex))
        return session.Send<Reply>(kSexesDoNotFit);
    if (self.Section<Kinfolk>().Find(other->id)) return session.Send<Reply>(kAlreadyKinfolk);
    // One full side is enough to refuse. OnReply counts again, as places can fill up while the
    // invitation waits.
    if (KinfolkCount(self) >= kMaxKinfolk || KinfolkCount(*other) >= kMaxKinfolk)
        return session.Send<Reply>(kKinfolkFull);
    if (!self.Section<Friends>().IsFriend(other->id)) return session.Send<Reply>(kNotFriends);

    std::vector<KinfolkInvite>& invites = other->Section<Kinfolk>().invites;
    // A new invitation replaces the earlier one even if it names another relation. That leaves one
    // from each inviter, and OnReply can find it by the role id alone.
    std::erase_if(invites, [&](const KinfolkInvite& invite) { return invite.m_nInviterID == self.id; });
    // The newest stands first, as in InviteAsSimulatedFriend.
    invites.insert(invites.begin(), KinfolkInvite{self.id, request.m_nRelationType});
    session.Send<Reply>(0u);
    Tell(game, other->id, GameMsg_S2C_Kinfolk_NotifyInvite::Of(self.id, request.m_nRelationType));
    if (other->simulated) {
        const uint32_t inviteeId = other->id, inviterId = self.id;
        game.After(kSimulatedAnswerDelay, Engine::Bind(&game, [&game, inviteeId, inviterId] {
                       AnswerAsSimulated(game, inviteeId, inviterId);
                   }));
    }
}

void OnReply(Session& session, const GameMsg_C2S_Kinfolk_ReplyInvite& request) {
    using Reply = GameMsg_S2C_Kinfolk_ReplyInviteRes;
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    std::vector<KinfolkInvite>& invites = self.Section<Kinfolk>().invites;
    const auto found = std::ranges::find(invites, request.m_nRoleID, &KinfolkInvite::m_nInviterID);
    if (found == invites.end()) return session.Send<Reply>(kNoSuchInvite, request.m_nRoleID, uint8_t(0));
    // A copy, because the replies below still need the ids after the entry has been erased.
    const KinfolkInvite invite = *found;
    Role* inviter = game.GetStore().FindRole(invite.m_nInviterID);
    // A refusal and a vanished inviter both use up the invitation; the reply has code 0 only for
    // the refusal. The inviter is not told of it.
    if (!request.m_bAllow || !inviter) {
        invites.erase(found);
        if (!inviter) return session.Send<Reply>(kNoSuchRole, invite.m_nInviterID, invite.m_nRelationType);
        return session.Send<Reply>(0u, invite.m_nInviterID, invite.m_nRelationType);
    }
    // Keeps a role from being entered twice in the same list, for instance if the two became kin
    // while the invitation waited.
    if (self.Section<Kinfolk>().Find(inviter->id)) {
        invites.erase(found);
        return session.Send<Reply>(kAlreadyKinfolk, invite.m_nInviterID, invite.m_nRelationType);
    }
    // A full family keeps the invitation, to be answered once there is room.
    if (KinfolkCount(self) >= kMaxKinfolk || KinfolkCount(*inviter) >= kMaxKinfolk)
        return session.Send<Reply>(kKinfolkFull, invite.m_nInviterID, invite.m_nRelationType);
    invites.erase(found);
    // This reply is what tells the invitee of the new relation, since JoinKinfolk notifies only
    // the inviter.
    session.Send<Reply>(0u, invite.m_nInviterID, invite.m_nRelationType);
    JoinKinfolk(game, *inviter, self, invite.m_nRelationType);
}

void OnBatchRefuse(Session& session, const GameMsg_C2S_Kinfolk_BatchRefuseInvite&) {
    // All invitations go at once, and the inviters hear nothing, as with a single refusal.
    session.GetRole().Section<Kinfolk>().invites.clear();
    session.Send<GameMsg_S2C_Kinfolk_BatchRefuseInviteRes>(0u);
}

void OnSendGift(Session& session, const GameMsg_C2S_Kinfolk_SendGift& request) {
    using Reply = GameMsg_S2C_Kinfolk_SendGiftRes;
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    KinfolkMember* mine = self.Section<Kinfolk>().Find(request.m_nRoleID);
    Role* other = game.GetStore().FindRole(request.m_nRoleID);
    // A refusal names the role asked for and carries 0 for the level and the intimacy.
    const auto refuse = [&](Refusal code) { session.Send<Reply>(code, request.m_nRoleID, uint8_t(0), 0u); };
    if (!mine || !other) return refuse(kNotKinfolk);
    // Both entries are needed, because the new intimacy is written to each of them. A couple's
    // entry is accepted here too.
    KinfolkMember* theirs = other->Section<Kinfolk>().Find(self.id);
    const auto item = Config_t_item::Instance()->GetConfig(request.m_nItemType);
    if (!theirs || !item || !IsGift(request.m_nItemType) || request.m_nItemCount == 0) {
        return refuse(theirs ? kNotAGift : kNotKinfolk);
    }
    // This is the last check, since it takes the items away: a refusal placed after it would cost
    // the player the gifts.
    if (!Take(game, self, {ItemInfo{request.m_nItemType, request.m_nItemCount}})) return refuse(kNotEnoughGifts);
    // Three gifts with an assignment of 10 are worth 30. The same worth goes to the giver's
    // ranking, to the receiver's and to the intimacy.
    const uint32_t worth = item->f_Assignment * request.m_nItemCount;
    AddRankScore(game, self, ERankingType::ERankingType_GoldMaster, worth);
    AddRankScore(game, *other, ERankingType::ERankingType_GiftValue, worth);
    // Worked out once from the giver's entry and written to both, which keeps the two sides equal.
    // An intimacy of 90 and a worth of 30 make 120, and the level is looked up from that sum.
    const uint32_t exp = mine->relation.m_nExp + worth;
    const uint8_t level = LevelOf(exp);
    // Both pointers lead into the members lists, so no entry may be added or removed between
    // finding them and this loop.
    for (KinfolkMember* side : {mine, theirs}) {
        side->relation.m_nExp = exp;
        side->relation.m_nLevel = level;
    }
    session.Send<Reply>(0u, other->id, level, exp);
    Tell(game, other->id, GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy::Of(self.id, level, exp));
    // The level shows on the name plates of those who show each other.
    if (self.Section<Kinfolk>().display == other->id) TellDisplay(game, self);
    // The two displays are independent: either role may show the other without being shown in
    // return, so each is tested by itself.
    if (other->Section<Kinfolk>().display == self.id) TellDisplay(game, *other);
}

void OnDeleteMember(Session& session, const GameMsg_C2S_Kinfolk_DeleteMember& request) {
    using Reply = GameMsg_S2C_Kinfolk_DeleteMemberRes;
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    const KinfolkMember* member = self.Section<Kinfolk>().Find(request.m_nMemberRoleID);
    Role* other = game.GetStore().FindRole(request.m_nMemberRoleID);
    if (!member || !other) return session.Send<Reply>(kNotKinfolk, request.m_nMemberRoleID);
    // A couple ends through its own break-up request, which also sets the cool-down. LeaveKinfolk
    // would remove the entry without asking, so the test has to stand here.
    if (member->relation.m_nRelationType == Config_t_kinfolk_relation::kCouple)
        return session.Send<Reply>(kCoupleIsNoKinfolkToEnd, request.m_nMemberRoleID);
    session.Send<Reply>(0u, other->id);
    // The removal invalidates the member pointer, which must not be used after this call.
    LeaveKinfolk(game, self, *other);
}

void OnLookMember(Session& session, const GameMsg_C2S_Kinfolk_LookMember& request) {
    Game& game = session.GetGame();
    std::vector<KinfolkBaseInfo> list;
    // The reply has no result code: an unknown player has no kinfolk.
    if (Role* role = game.GetStore().FindRole(request.m_nRoleID)) {
        for (const KinfolkMember& member : role->Section<Kinfolk>().members) {
            Role* kin = game.GetStore().FindRole(member.roleId);
            // Kin whose role is no longer in the store are left out of the list.
            if (!kin) continue;
            KinfolkBaseInfo info;
            // Fills only the inherited part with the player's data; the two fields of the relation
            // follow from the entry.
            static_cast<PlayerBaseInfo&>(info) = BaseInfoOf(*kin);
            info.m_nRelationType = member.relation.m_nRelationType;
            info.m_bSender = member.relation.m_bSender;
            list.push_back(info);
        }
    }
    session.Send<GameMsg_S2C_Kinfolk_LookMemberRes>(list);
}

void OnDisplaySetting(Session& session, const GameMsg_C2S_Kinfolk_DisplaySetting& request) {
    Role& self = session.GetRole();
    Kinfolk& kinfolk = self.Section<Kinfolk>();
    // 0 is let through and means that nothing is shown. Any other id has to be among the role's
    // members, the couple's partner included.
    if (request.m_nRoleID != 0 && !kinfolk.Find(request.m_nRoleID))
        return session.Send<GameMsg_S2C_Kinfolk_DisplaySettingRes>(kNotKinfolk);
    // Stored before TellDisplay, which builds the name plate from this field.
    kinfolk.display = request.m_nRoleID;
    session.Send<GameMsg_S2C_Kinfolk_DisplaySettingRes>(0u);
    TellDisplay(session.GetGame(), self);
}

// The handlers can be reached only through this list. OnReply also serves the answers that
// simulated players put in.
const Feature kKinfolk("kinfolk", [](Handlers& on) {
    on.Enter(SendKinfolk);
    on.Request(OnInvite);
    on.Request(OnReply);
    on.Request(OnBatchRefuse);
    on.Request(OnSendGift);
    on.Request(OnDeleteMember);
    on.Request(OnLookMember);
    on.Request(OnDisplaySetting);
});

}  // namespace

KinfolkMember* Kinfolk::Find(uint32_t roleId) {
    const auto found = std::ranges::find(members, roleId, &KinfolkMember::roleId);
    // The pointer leads into the vector and holds only until members are added or removed.
    return found == members.end() ? nullptr : &*found;
}

KinfolkDisplayInfo DisplayOf(Game& game, Role& role) {
    Kinfolk& kinfolk = role.Section<Kinfolk>();
    const KinfolkMember* member = kinfolk.Find(kinfolk.display);
    Role* shown = member ? game.GetStore().FindRole(member->roleId) : nullptr;
    // An empty display stands for three cases: nothing chosen, a chosen role that is no longer a
    // member, and a member whose role is gone.
    if (!shown) return {};
    // The name is read from the role at each call and not stored with the relation.
    return {member->relation.m_nRelationType, member->relation.m_bSender, member->relation.m_nLevel, shown->name};
}

void JoinKinfolk(Game& game, Role& sender, Role& receiver, uint8_t relationType) {
    // The flag tells whether the role named in the entry is the sender. The sender's entry names
    // the receiver and has false; the receiver's has true. Both begin at level 1 with no intimacy.
    // Limits and duplicates are for the caller to check.
    sender.Section<Kinfolk>().members.push_back({receiver.id, {relationType, false, 1, 0}});
    receiver.Section<Kinfolk>().members.push_back({sender.id, {relationType, true, 1, 0}});
    // The two may have invited each other. The caller removes the invitation being answered, and
    // this removes the one in the opposite direction.
    std::erase_if(sender.Section<Kinfolk>().invites,
                  [&](const KinfolkInvite& invite) { return invite.m_nInviterID == receiver.id; });
    Tell(game, sender.id, GameMsg_S2C_Kinfolk_NotifyMemberIn::Of(receiver.id, relationType, false));
}

void ForgetKinfolk(Game& game, Role& remover, Role& removed) {
    bool wereKin = false;
    for (auto [side, other] : {std::pair(&remover, removed.id), std::pair(&removed, remover.id)}) {
        Kinfolk& kinfolk = side->Section<Kinfolk>();
        // The removal runs on both sides, and a single entry found on either is enough to count as
        // having been kin.
        wereKin |=
            std::erase_if(kinfolk.members, [&](const KinfolkMember& member) {
                // A couple's entry stays, as it belongs to the couple's record and ends with it.
                return member.roleId == other && member.relation.m_nRelationType != Config_t_kinfolk_relation::kCouple;
            }) != 0;
        // Open invitations between the two go in both directions, even if they were never kin.
        std::erase_if(kinfolk.invites, [&](const KinfolkInvite& invite) { return invite.m_nInviterID == other; });
        // The second test keeps a display that names the partner of a couple, since that entry has
        // survived the removal above.
        if (kinfolk.display != other || kinfolk.Find(other)) continue;
        kinfolk.display = 0;
        TellDisplay(game, *side);
    }
    // The removed role hears of it only if a relation really ended; dropped invitations alone are
    // not reported.
    if (wereKin) Tell(game, removed.id, GameMsg_S2C_Kinfolk_NotifyDeleteMember::Of(remover.id));
}

// Unlike ForgetKinfolk, this removes an entry of any relation, leaves invitations alone and
// notifies the other side each time. The caller must have checked that the two are kin and not a
// couple.
void LeaveKinfolk(Game& game, Role& leaver, Role& other) {
    for (Role* side : {&leaver, &other}) {
        Kinfolk& kinfolk = side->Section<Kinfolk>();
        const uint32_t former = side == &leaver ? other.id : leaver.id;
        std::erase_if(kinfolk.members, [&](const KinfolkMember& member) { return member.roleId == former; });
        if (kinfolk.display != former) continue;
        // Cleared before the call, so that the name plate sent to the room is already empty.
        kinfolk.display = 0;
        TellDisplay(game, *side);
    }
    Tell(game, other.id, GameMsg_S2C_Kinfolk_NotifyDeleteMember::Of(leaver.id));
}

}  // namespace Sandbox
