/*
 * Sends the local player's moves, actions, invitation answers and love shows to the server, and
 * applies the server's pushes about moves, actions and invitations. RegisterActionMessages binds
 * the push handlers. Those for moves and actions work on currRoomData first and then fire an
 * event, so that listeners find the new state. Invitations wait in inviteDataQueue, whose front is
 * the one asked about in the message box. isShowInviterWnd holds further boxes back meanwhile, and
 * m_inviteBox reveals a box that went away without an answer.
 */
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_animation_card.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "features/friend/ClientFriend.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomReplies.h"
#include "net/NetworkModule.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

using namespace RoomReplies;
using UI::UIMessageMgr;

std::string InvitationText(const RoomPlayerInfo& inviter, const Item_t_animation_card& card) {
    const char* question = card.f_type == ActionCardType::Action ? "玩家{0}邀请你一同执行{1}动作，是否同意？"
                                                                 : "玩家{0}邀请你一同骑乘{1}，是否同意？";
    return Utility::Text::FormatLocalized(question, Literal(inviter.m_strRoleName), card.f_name());
}

/// Why the local player cannot join that player now, or null.
const char* ObstacleToJoining(const ClientRoomData& room, uint32_t inviterID) {
    // The null checks must come first, as the later lines read self and scene. The texts come back
    // untranslated, and SendMsgActionInviteeResponse localizes them.
    const auto self = room.SelfInfo();
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    if (!self || !scene || !scene->HasPlayer(inviterID)) return "未找到相关玩家";
    if (scene->PlayerIsInAction(inviterID)) return "对方正忙，无法执行动作";
    if (scene->PlayerIsInAction(self->m_nRoleID)) return "请先停止当前动作";
    if (self->m_nSpriteClothSkill == PetClothSkillType::Avater) return "当前状态下无法发起互动，请先解除变身";
    return nullptr;
}

}  // namespace

void ClientRoom::RegisterActionMessages() {
    PATCHABLE(ClientRoom::RegisterActionMessages);
    Net().RegPushMsgNotifyPlayerMoveTo(Bind(this, &ClientRoom::NotifyPlayerMoveToHandle));
    Net().RegPushMsgNotifyExecuteAction(Bind(this, &ClientRoom::NotifyExecuteAction));
    Net().RegPushMsgNotifyActionInvitee(Bind(this, &ClientRoom::NotifyActionInvitee));
    Net().RegPushMsgNotifyEndAction(Bind(this, &ClientRoom::NotifyEndAction));
}

// ---- Moves

void ClientRoom::SendMsgPlayerMoveTo(Vec3 position, float angle) {
    PATCHABLE(ClientRoom::SendMsgPlayerMoveTo, position, angle);
    const PlayerPosition target{position.x, position.y, position.z, angle};
    if (const auto self = currRoomData->SelfInfo()) self->m_position = target;
    Net().SendPlayerMoveTo(target);
}

void ClientRoom::NotifyPlayerMoveToHandle(const GameMsg_S2C_NotifyPlayerMoveTo& msg) {
    PATCHABLE(ClientRoom::NotifyPlayerMoveToHandle, msg);
    PlayerPositions moves;
    for (const auto& [roleID, position] : msg.m_mapPlayerPosition) {
        if (!position.IsFinite()) {
            Log::Warning("Player {} moves to a position that is not finite", roleID);
        } else if (const auto player = PushedPlayer(roleID)) {
            player->m_position = position;
            moves[roleID] = position;
        }
    }
    // Partners follow in a second pass, after the pushed positions are stored, so the actor's
    // place wins whatever the map's order. If a push puts actor 7 at x = 1 and partner 9 at x = 5,
    // player 9 ends at x = 1 in the room data. The event still carries the positions as pushed.
    for (const auto& [roleID, position] : moves) MovePartnerWith(roleID, position);
    Events().FireNow(this, SyncPlayerMoveEventArgs::Create(moves));
}

void ClientRoom::MovePartnerWith(uint32_t actorID, const PlayerPosition& position) {
    PATCHABLE(ClientRoom::MovePartnerWith, actorID, position);
    // The lookup goes by the one who started the action, so a move of the partner does not drag
    // the actor along. A target of 0 means an action without a partner.
    const std::optional<ExecuteActionInfo> action = currRoomData->GetAskerAction(actorID);
    if (!action || action->m_nTargetRoleID == 0) return;
    if (Clients().CPlayer().IsSelf(action->m_nTargetRoleID)) {
        SendMsgPlayerMoveTo(position.Point(), position.m_fAngle);
    } else if (const auto partner = currRoomData->GetPlayerByID(action->m_nTargetRoleID)) {
        partner->m_position = position;
    }
}

// ---- Actions

void ClientRoom::SendMsgExecuteAction(uint32_t actionID, uint32_t targetID) {
    PATCHABLE(ClientRoom::SendMsgExecuteAction, actionID, targetID);
    Net().SendMsgExecuteAction(Masked, actionID, targetID, Bind(this, BoxRefusal));
}

void ClientRoom::NotifyExecuteAction(const GameMsg_S2C_NotifyExecuteAction& msg) {
    PATCHABLE(ClientRoom::NotifyExecuteAction, msg);
    const ExecuteActionInfo& action = msg.m_action;
    const auto card = Config_t_animation_card::Instance()->GetConfig(action.m_nActionID);
    if (!card) return Log::Warning("A push names action {}, which has no card", action.m_nActionID);
    if (!PushedPlayer(action.m_nRoleID)) return;
    // An action of type Once is announced but not recorded, so GetAskerAction does not report it
    // as running and MovePartnerWith ignores it.
    if (card->f_anim_type != ActionCardAnimType::Once) currRoomData->SetAcionInfo(action);
    Events().FireNow(this, SyncExecuteActionEventArgs::Create(action));

    // From here on only the actor's own client acts: in a two-player action it steps to the
    // partner's place and takes over the partner's angle.
    if (!Clients().CPlayer().IsSelf(action.m_nRoleID) || card->f_player_count != ActionCardNumber::Double) return;
    if (const auto partner = currRoomData->GetPlayerByID(action.m_nTargetRoleID)) {
        SendMsgPlayerMoveTo(partner->PlayerPosition(), partner->m_position.m_fAngle);
    }
}

void ClientRoom::SendMsgEndAction() {
    PATCHABLE(ClientRoom::SendMsgEndAction);
    Net().SendMsgEndAction();
}

void ClientRoom::NotifyEndAction(const GameMsg_S2C_NotifyEndAction& msg) {
    PATCHABLE(ClientRoom::NotifyEndAction, msg);
    // Only a record equal to the pushed action goes; the event fires even when none was found.
    currRoomData->EndAction(msg.m_action);
    Events().FireNow(this, SyncEndActionEventArgs::Create(msg.m_action));
}

// ---- Invitations to act together

void ClientRoom::NotifyActionInvitee(const GameMsg_S2C_NotifyActionInvitee& msg) {
    PATCHABLE(ClientRoom::NotifyActionInvitee, msg);
    if (Clients().CPlayer().IsSelf(msg.m_nInviter)) return Log::Error("cannot invite yourself");
    if (!AppInterface::SceneModule->CurrentScene()) return;
    if (Clients().CFriend().IsInBlackList(msg.m_nInviter)) return;
    // The flag says a box is up, but its callbacks are gone, so no answer can come. Without this
    // reset the flag would hold back this invitation and the ones after it.
    if (isShowInviterWnd && m_inviteBox.expired()) ForgetActionInvites();
    inviteDataQueue.push_back({msg.m_nInviter, msg.m_nActionID});
    if (!isShowInviterWnd) ShowActionInviteMsgBox();
}

void ClientRoom::ShowActionInviteMsgBox() {
    PATCHABLE(ClientRoom::ShowActionInviteMsgBox);
    // They wait in the queue while the photo mode is on.
    if (UI::UI_PhotoGraphWnd::IsPhotoGraph()) return;
    // Invitations whose card is unknown or whose inviter has left the room are dropped without a
    // reply. The one shown stays at the front, where the answer reads it.
    for (; !inviteDataQueue.empty(); inviteDataQueue.pop_front()) {
        const auto card = Config_t_animation_card::Instance()->GetConfig(inviteDataQueue.front().actionID);
        const auto inviter = currRoomData->GetPlayerByID(inviteDataQueue.front().inviteID);
        if (!card || !inviter) continue;

        // The bool's value is never read; only its lifetime counts. The two callbacks share it and
        // m_inviteBox merely watches it, so m_inviteBox expires once they are destroyed.
        const auto box = std::make_shared<bool>();
        m_inviteBox = box;
        isShowInviterWnd = true;
        const auto answer = [&](bool accept) {
            return Bind(this, [this, box, accept] { SendMsgActionInviteeResponse(accept); });
        };
        UIMessageMgr::ShowMessageBoxOKCancel(InvitationText(*inviter, *card), answer(true), answer(false));
        return;
    }
}

void ClientRoom::SendMsgActionInviteeResponse(bool accept) {
    PATCHABLE(ClientRoom::SendMsgActionInviteeResponse, accept);
    if (inviteDataQueue.empty()) return;
    // This is a copy because both branches remove the front entry before the reply is sent. With
    // A, B and C waiting, declining A brings up B and sends the refusal for A; accepting B then
    // drops C without a reply.
    const ActionInviteData invite = inviteDataQueue.front();
    if (accept) {
        ForgetActionInvites();
        const char* obstacle = ObstacleToJoining(*currRoomData, invite.inviteID);
        if (obstacle) return UIMessageMgr::ShowMessageBoxOnlyOK(Localize(obstacle));
    } else {
        // The flag is cleared before the next box is tried, since ShowActionInviteMsgBox may
        // return without showing one, and a flag left set would block later invitations.
        isShowInviterWnd = false;
        inviteDataQueue.pop_front();
        ShowActionInviteMsgBox();
    }
    Net().SendMsgActionInviteeResponse(invite.actionID, invite.inviteID, accept, Bind(this, BoxRefusal));
}

void ClientRoom::ForgetActionInvites() {
    PATCHABLE(ClientRoom::ForgetActionInvites);
    inviteDataQueue.clear();
    isShowInviterWnd = false;
}

// ---- Showing love

void ClientRoom::SendLaunchShowLove(uint32_t targetRoleID, uint8_t showID) {
    PATCHABLE(ClientRoom::SendLaunchShowLove, targetRoleID, showID);
    Net().SendMsgLaunchShowLove(Masked, targetRoleID, uint32_t{showID}, Bind(this, &ClientRoom::OnLaunchShowLoveRes));
}

void ClientRoom::OnLaunchShowLoveRes(const GameMsg_S2C_LaunchShowLoveRes& msg) {
    PATCHABLE(ClientRoom::OnLaunchShowLoveRes, msg);
    if (AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) UIMessageMgr::ShowMessageTips(Localize("示爱成功!"));
}

}  // namespace Modules::Client
