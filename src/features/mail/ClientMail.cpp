/*
 * Keeps the player's mails in a map by id and derives from them the new-mail flags behind the red
 * dots. Server pushes fill the map; requests go out without touching it, and the local state
 * changes only when the reply arrives. Reply handlers follow one order: update the mails,
 * recompute the flags through CheckHasNewMail, then fire the event, so that listeners find the
 * mailbox and the dots already up to date. HasNewMail stands for either of the two flags by kind,
 * and a sender id of 0 marks a system mail.
 */
#include "features/mail/ClientMail.h"

#include <algorithm>

#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/mail/MailEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/MailBlock.h"
#include "types/RedPointType.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;

CLIENT_SYSTEM(ClientMail, CMail, 12);

namespace {

/// Where a mail stands among the others of its reading state: first those without attachments, then those whose
/// attachments wait, then those taken.
int AttachmentRank(const ClientMailData& mail) {
    // Tested first, so a mail whose attachments were taken ranks 2 whatever HasItem still says.
    if (mail.IsGetItem()) return 2;
    return mail.HasItem() ? 1 : 0;
}

/// A strict weak order, so that the sort is defined whatever the mails.
bool ComesBefore(const MailDataPtr& x, const MailDataPtr& y) {
    // Unread goes before read, ahead of every other criterion: an old unread mail with attachments
    // waiting still precedes a read one that arrived today.
    if (x->IsRead() != y->IsRead()) return !x->IsRead();
    if (AttachmentRank(*x) != AttachmentRank(*y)) return AttachmentRank(*x) < AttachmentRank(*y);
    // Newest first. Equal times give false both ways, as a strict order requires; with >= two such
    // mails would each claim to precede the other.
    return x->SendTime() > y->SendTime();
}

}  // namespace

void ClientMail::Init() {
    PATCHABLE(ClientMail::Init);
    dicMail.clear();
    HasNewMail = false;
    HasNewSystemMail = false;
    HasNewFriendMail = false;
}

void ClientMail::RegisterMessage() {
    PATCHABLE(ClientMail::RegisterMessage);
    Net().RegPushMsg_Mail_Sync(Bind(this, &ClientMail::OnPushMsgMailSync));
    Net().RegPushMsg_Mail_Receive(Bind(this, &ClientMail::OnPushMsgMailReceive));
}

void ClientMail::Clear() {
    PATCHABLE(ClientMail::Clear);
    dicMail.clear();
}

// ---- The mailbox

void ClientMail::AddNewMail(MailInfoPtr info) {
    PATCHABLE(ClientMail::AddNewMail, info);
    if (!info) return;
    // The id must be read before the next line moves info away, which would leave nothing to read
    // it from.
    const int64_t mailId = info->m_nID;
    // A mail already held under this id is replaced as a whole, not merged.
    dicMail[mailId] = ClientMailData::Create(std::move(info));
}

void ClientMail::DeleteMail(int64_t mailId) {
    PATCHABLE(ClientMail::DeleteMail, mailId);
    dicMail.erase(mailId);
}

// Gives null for an unknown id. Reply handlers rely on this, since a mail can leave the map
// between a request and its reply.
MailDataPtr ClientMail::GetMail(int64_t mailId) const {
    PATCHABLE(ClientMail::GetMail, mailId);
    const auto found = dicMail.find(mailId);
    return found == dicMail.end() ? nullptr : found->second;
}

void ClientMail::GetMailList(std::vector<MailDataPtr>& list) const {
    PATCHABLE(ClientMail::GetMailList, list);
    list.clear();
    list.reserve(dicMail.size());
    for (const auto& [mailId, mail] : dicMail) list.push_back(mail);
    // The sort is stable, so mails equal on all criteria keep the map's order and the list does
    // not shuffle between calls on an unchanged mailbox.
    std::ranges::stable_sort(list, ComesBefore);
}

eMailType ClientMail::GetMailTypeByType(EMailType type) {
    PATCHABLE_STATIC(ClientMail::GetMailTypeByType, type);
    using enum EMailType;
    switch (type) {
        case EMailType_PlayerSend:
        case EMailType_Activity_BingoSend: return eMailType::PlayerMail;
        case EMailType_GM:
        case EMailType_Charge_Reward:
        case EMailType_PlayerSend_Gift:
        case EMailType_Charge_SpecialGift:
        case EMailType_Activity_GroupBuy:
        case EMailType_Activity_PyramidGift:
        case EMailType_Activity_Questionnaire:
        case EMailType_RankingReward:
        case EMailType_Activity_DesignerStore:
        case EMailType_CP:
        case EMailType_Sprite_WorkShop: return eMailType::SystemMail;
        case EMailType_DanceTroupe_ChangeLeader:
        case EMailType_DanceTroupe_TroupeMail:
        case EMailType_DanceTroupe_Dismiss:
        case EMailType_DanceTroupe_KickMember:
        case EMailType_Yacht_StageFinished:
        case EMailType_Yacht_PlaceFinished: return eMailType::DanceClubMail;
        // A type without a case above ends up as None, so a new EMailType needs its own case to
        // count as player, system or club mail.
        default: return eMailType::None;
    }
}

// Recomputes rather than adjusts: with new mails from senders 0 and 42 both flags rise, and once
// the first is no longer new, the next call leaves only the friend flag.
void ClientMail::CheckHasNewMail() {
    PATCHABLE(ClientMail::CheckHasNewMail);
    // Each kind's flag from all the mails, so that new mail of both kinds shows on both dots.
    HasNewSystemMail = false;
    HasNewFriendMail = false;
    for (const auto& [mailId, mail] : dicMail) {
        if (!mail->IsNew()) continue;
        (mail->SenderID() == 0 ? HasNewSystemMail : HasNewFriendMail) = true;
    }
    HasNewMail = HasNewSystemMail || HasNewFriendMail;
    CheckRedPoint();
}

void ClientMail::CheckRedPoint() {
    PATCHABLE(ClientMail::CheckRedPoint);
    ClientRedPoint& redPoints = Clients().CRedPoint();
    // The dots get 1 or 0, not a number of mails: five new friend mails still set 1.
    redPoints.SetTargetNum(SystemType::SocialSystem, RedPointType::SocialSystem_Mail_Friend, HasNewFriendMail ? 1 : 0);
    redPoints.SetTargetNum(SystemType::SocialSystem, RedPointType::SocialSystem_Mail_System, HasNewSystemMail ? 1 : 0);
    Events().FireNow(this, Event::RefreshRoomExBtnRedPointEventArgs::Create());
}

// ---- Requests

void ClientMail::SendMsgReadMail(int64_t mailId) {
    PATCHABLE(ClientMail::SendMsgReadMail, mailId);
    Net().SendMsg_Mail_Read(Masked, mailId, WithContext(Bind(this, &ClientMail::OnReadMailRes), mailId));
}

void ClientMail::OnReadMailRes(const GameMsg_S2C_Mail_ReadRes& msg, int64_t mailId) {
    PATCHABLE(ClientMail::OnReadMailRes, msg, mailId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The mail may be gone by now; the flags are still recomputed and the event still fires with
    // its id.
    if (const MailDataPtr mail = GetMail(mailId)) mail->set_IsRead(true);
    CheckHasNewMail();
    Events().FireNow(this, Event::MailReadResEventArgs::Create(mailId));
}

void ClientMail::SendMsgGetMailItem(int64_t mailId) {
    PATCHABLE(ClientMail::SendMsgGetMailItem, mailId);
    Net().SendMsg_Mail_GetItem(Masked, mailId, WithContext(Bind(this, &ClientMail::OnGetMailItemRes), mailId));
}

void ClientMail::OnGetMailItemRes(const GameMsg_S2C_Mail_GetItemRes& msg, int64_t mailId) {
    PATCHABLE(ClientMail::OnGetMailItemRes, msg, mailId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    if (const MailDataPtr mail = GetMail(mailId)) mail->set_IsGetItem(true);
    CheckHasNewMail();
    Events().FireNow(this, Event::MailGetItemResEventArgs::Create(mailId));
}

void ClientMail::SendMsgGetAllMailItem() {
    PATCHABLE(ClientMail::SendMsgGetAllMailItem);
    Net().SendMsg_Mail_GetAllItems(Masked, Bind(this, &ClientMail::OnGetMailAllItemRes));
}

// Works from the ids in the reply, so no context travels with the request. Ids that are not in the
// map are skipped and add no rewards.
void ClientMail::OnGetMailAllItemRes(const GameMsg_S2C_Mail_GetAllItemsRes& msg) {
    PATCHABLE(ClientMail::OnGetMailAllItemRes, msg);
    std::vector<ItemInfo> rewards;
    for (const int64_t mailId : msg.m_listIDs) {
        const MailDataPtr mail = GetMail(mailId);
        if (!mail) continue;
        mail->set_IsGetItem(true);
        // Rewards are appended mail by mail and not merged: mails with two and one rewards give
        // three entries, even if an item repeats.
        rewards.insert(rewards.end(), mail->RewardItems().begin(), mail->RewardItems().end());
    }
    CheckHasNewMail();
    Events().FireNow(this, Event::MailGetAllItemResEventArgs::Create(std::move(rewards)));
}

void ClientMail::SendMsgDeleteMail(int64_t mailId) {
    PATCHABLE(ClientMail::SendMsgDeleteMail, mailId);
    // A single deletion is sent as a list of one, so both kinds share one request and one reply
    // handler.
    SendDeleteList({mailId});
}

void ClientMail::SendMsgBatchDeleteMail() {
    PATCHABLE(ClientMail::SendMsgBatchDeleteMail);
    std::vector<int64_t> finished;
    for (const auto& [mailId, mail] : dicMail) {
        // A read mail whose attachments still wait is kept, so a batch deletion never costs the
        // player an untaken gift.
        if (mail->IsRead() && (!mail->HasItem() || mail->IsGetItem())) finished.push_back(mailId);
    }
    if (finished.empty()) return;
    SendDeleteList(std::move(finished));
}

void ClientMail::SendDeleteList(std::vector<int64_t> mailIds) {
    PATCHABLE(ClientMail::SendDeleteList, mailIds);
    // The reply names no mails, so the request's own list goes with its handler.
    Net().SendMsg_Mail_Delete(Masked, mailIds, WithContext(Bind(this, &ClientMail::OnDeleteMailRes), mailIds));
}

void ClientMail::OnDeleteMailRes(const GameMsg_S2C_Mail_DeleteRes& msg, const std::vector<int64_t>& mailIds) {
    PATCHABLE(ClientMail::OnDeleteMailRes, msg, mailIds);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Erasing an absent id does nothing, so a mail that has already gone does not disturb the
    // rest. The flags are recomputed once, after the loop.
    for (const int64_t mailId : mailIds) DeleteMail(mailId);
    CheckHasNewMail();
    Events().FireNow(this, Event::MailDeleteResEventArgs::Create());
}

// ---- Pushes

void ClientMail::OnPushMsgMailSync(const GameMsg_S2C_Mail_Sync& msg) {
    PATCHABLE(ClientMail::OnPushMsgMailSync, msg);
    // Adds to the mails already held rather than replacing the mailbox; null entries are dropped
    // by AddNewMail.
    for (const MailInfoPtr& info : msg.m_listMails) AddNewMail(info);
    CheckHasNewMail();
}

void ClientMail::OnPushMsgMailReceive(const GameMsg_S2C_Mail_Receive& msg) {
    PATCHABLE(ClientMail::OnPushMsgMailReceive, msg);
    if (!msg.m_mail) return;
    const bool isSystem = msg.m_mail->m_nSenderID == 0;
    AddNewMail(msg.m_mail);
    // Flags are only raised here, without a scan of the mailbox: a friend flag already up stays up
    // when a system mail arrives.
    HasNewMail = true;
    (isSystem ? HasNewSystemMail : HasNewFriendMail) = true;
    CheckRedPoint();
    Events().FireNow(this, Event::MailReceiveResEventArgs::Create(isSystem));
}

}  // namespace Modules::Client
