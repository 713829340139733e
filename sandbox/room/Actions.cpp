/*
 * Handles what players do with their avatars in a room: moving, playing action cards alone, with a
 * partner or at a point of the scene, and showing love. An action is checked first and answered
 * with a refusal code, then either starts at once or waits as a proposal until the partner
 * answers. An accepted proposal goes through the same checks again before it is paid for and
 * started.
 */
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_scene_interaction.h"
#include "data/tables/Config_t_showlove.h"
#include "engine/base/Log.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/room/Refusals.h"
#include "sandbox/room/Room.h"

namespace Sandbox {
namespace {

/// The two-player action that each role has last proposed and had no answer to.
struct Proposals {
    // Keyed by the proposer's role id, so a new proposal overwrites the one before, and a late yes
    // to a different earlier one no longer matches.
    std::map<uint32_t, ExecuteActionInfo> byActor;
};

void OnMove(Session& session, const GameMsg_C2S_PlayerMoveTo& request) {
    const PlayerPosition& position = request.m_PlayerPosition;
    const uint32_t roleId = session.GetRole().id;
    // Dropped without a reply, before the position is stored or passed on to the room.
    if (!position.IsFinite()) return Log::Warning("Sandbox, player {} moves to a position that is not finite", roleId);
    MemberOf(session).info.m_position = position;
    RoomOf(session).Send(GameMsg_S2C_NotifyPlayerMoveTo::Of(PlayerPositions{{roleId, position}}), roleId);
}

// ---- Actions

Found<const Item_t_animation_card> CardOf(const ExecuteActionInfo& action) {
    return Config_t_animation_card::Instance()->GetConfig(action.m_nActionID);
}

// The card must exist, since it is dereferenced untested; callers come here only after CheckAction
// has found it.
bool NeedsPartner(const ExecuteActionInfo& action) {
    const auto card = CardOf(action);
    return card->f_type != ActionCardType::SceneAction && card->f_player_count == ActionCardNumber::Double;
}

// The target's meaning depends on the card: a point of the scene for a scene action, another
// member's role id for a two-player one, and 0 for an action done alone.
RoomRefusal CheckTarget(Room& room, const ExecuteActionInfo& action) {
    const uint32_t target = action.m_nTargetRoleID;
    if (CardOf(action)->f_type == ActionCardType::SceneAction) {
        const auto point = Config_t_scene_interaction::Instance()->GetConfig(room.scene, static_cast<uint8_t>(target));
        // The lookup above narrows the target to 8 bits, so 257 would look up point 1; comparing
        // the row's index with the full target rejects that.
        if (!point || point->f_FurnitureIndex != target || point->f_CardID != action.m_nActionID) return kNoSuchAction;
    } else if (!NeedsPartner(action)) {
        return target == 0 ? kGranted : kNoSuchAction;
    } else if (target == action.m_nRoleID || !room.Find(target)) {
        return kNoSuchPlayer;
    }
    // Scene actions and two-player ones both get here; an action done alone has already returned.
    return room.IsBusy(target) ? kTargetBusy : kGranted;
}

// The card is tested first because the later checks, CheckTarget included, dereference it.
RoomRefusal CheckAction(Session& actor, const ExecuteActionInfo& action) {
    Room& room = RoomOf(actor);
    const auto card = CardOf(action);
    if (!card) return kNoSuchAction;
    if (room.IsDancing()) return kRoomDancing;
    // A card that names an item but costs 0 still requires holding one, though Perform then takes
    // none.
    if (card->f_item != 0 && CountOf(actor.GetRole(), card->f_item) < std::max<uint32_t>(card->f_cost, 1))
        return kItemMissing;
    return room.IsBusy(action.m_nRoleID) ? kSelfBusy : CheckTarget(room, action);
}

void Perform(Session& actor, const ExecuteActionInfo& action) {
    const auto card = CardOf(action);
    // Payment happens only when the action starts, so a proposal that is refused or forgotten
    // costs nothing. If the items can't be taken, nothing starts.
    if (card->f_cost > 0 && !Take(actor.GetGame(), actor.GetRole(), {{card->f_item, card->f_cost}})) return;
    RoomOf(actor).StartAction(action, card->f_anim_type != ActionCardAnimType::Once);
}

void OnExecute(Session& session, const GameMsg_C2S_ExecuteAction& request) {
    const ExecuteActionInfo action{session.GetRole().id, request.m_nTargetRoleID, request.m_nActionID};
    const RoomRefusal code = CheckAction(session, action);
    session.Send<GameMsg_S2C_ExecuteActionRes>(code);
    if (code != kGranted) return;
    if (!NeedsPartner(action)) return Perform(session, action);

    session.GetGame().State<Proposals>().byActor[action.m_nRoleID] = action;
    // Not null here: CheckTarget has just found this member in the same room.
    const Member* partner = RoomOf(session).Find(action.m_nTargetRoleID);
    partner->session->Send<GameMsg_S2C_NotifyActionInvitee>(action.m_nActionID, action.m_nRoleID);
}

void OnAnswerProposal(Session& session, const GameMsg_C2S_ActionInviteeResponse& request) {
    const auto answer = [&](RoomRefusal code) { session.Send<GameMsg_S2C_ActionInviteeResponseRes>(code); };
    auto& proposals = session.GetGame().State<Proposals>().byActor;
    // The sender is the invitee, so the inviter goes in as actor and the sender as target; only
    // then can this equal the stored proposal.
    const ExecuteActionInfo action{request.m_nInviter, session.GetRole().id, request.m_nActionID};
    const auto proposal = proposals.find(action.m_nRoleID);
    const bool stands = proposal != proposals.end() && proposal->second == action;
    // A matching proposal is used up by a no as well as a yes, so it can't be answered twice; one
    // that doesn't match stays.
    if (stands) proposals.erase(proposal);
    if (!request.m_bAccept) return answer(kGranted);

    const Member* actor = RoomOf(session).Find(action.m_nRoleID);
    // Things may have changed since the proposal: the room may be dancing, the item spent or
    // either player busy. The inviter must also still be in the room of the one who answers.
    if (!stands || !actor || CheckAction(*actor->session, action) != kGranted) return answer(kInvitationGone);
    answer(kGranted);
    Perform(*actor->session, action);
}

void OnEndAction(Session& session, const GameMsg_C2S_EndAction&) {
    RoomOf(session).EndActionOf(session.GetRole().id);
}

// ---- Showing love

void OnShowLove(Session& session, const GameMsg_C2S_LaunchShowLove& request) {
    const auto answer = [&](RoomRefusal code) { session.Send<GameMsg_S2C_LaunchShowLoveRes>(code); };
    Game& game = session.GetGame();
    Room& room = RoomOf(session);
    const Member* beloved = room.Find(request.m_nTargetID);
    const auto show = Config_t_showlove::Instance()->GetConfig(static_cast<uint8_t>(request.m_nShowID));
    if (!beloved) return answer(kNoSuchPlayer);
    if (!show) return answer(kNoSuchAction);
    // Taken only after the other checks have passed, so a refused request costs no item.
    if (!Take(game, session.GetRole(), {{show->f_ItemType, 1}})) return answer(kItemMissing);

    const Vec3 spot = beloved->info.PlayerPosition();
    const size_t limit = Config_t_popular_config::Instance()->First().f_SceneShowLoveCount;
    // Markers are appended, so the first is the oldest and makes way for the new one. The empty
    // test matters when the limit is 0, where erasing from an empty list would be undefined.
    if (!room.markers.empty() && room.markers.size() >= limit) room.markers.erase(room.markers.begin());
    room.markers.push_back({spot.x, spot.y, spot.z, show->f_ShowID, game.NowSeconds() + show->f_DurationTime});
    answer(kGranted);
    room.Send<GameMsg_S2C_UpdateShowLoveInfo>(room.markers.back());
}

const Feature kActions("actions", [](Handlers& on) {
    on.Request(OnMove);
    on.Request(OnExecute);
    on.Request(OnAnswerProposal);
    on.Request(OnEndAction);
    on.Request(OnShowLove);
});

}  // namespace
}  // namespace Sandbox
