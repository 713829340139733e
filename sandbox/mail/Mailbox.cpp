/*
 * Stores each role's mails in its Mailbox section and answers the requests to read, empty and
 * delete them. Mail comes in through Post, which stores it and pushes it to a player who is
 * online; a player who enters is sent the whole stored list. What a mail still owes follows from
 * its state and its item list together, and the handlers that take items and the one that deletes
 * mails all ask HasWaitingAttachments about it. Taking items therefore has to set the state, or
 * they could be taken again.
 */
#include "sandbox/mail/Mailbox.h"

#include <algorithm>

#include "data/tables/Config_t_item.h"
#include "features/mail/MailMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

enum Refusal : uint32_t {
    kNoSuchMail = 18290,
    kNothingToTake,
    kAttachmentsWaiting,
};

constexpr uint32_t kMonth = 30 * 24 * 3600;
/// Mails of the first sync; the rest follow in more.
constexpr size_t kSyncPart = 50;

// The message gets its own copy, so later changes to the stored mail, or to the vector that holds
// it, do not reach it.
MailInfoPtr Shared(const MailInfo& mail) {
    return std::make_shared<MailInfo>(mail);
}

// A mail that was read but not emptied still counts as waiting; one without items does not,
// whatever its state.
bool HasWaitingAttachments(const MailInfo& mail) {
    return !mail.m_listItems.empty() && mail.m_nState != eMailState::EMailState_GotItem;
}

void SendMailbox(Session& session) {
    const std::vector<MailInfo>& mails = session.GetRole().Section<Mailbox>().mails;
    size_t sent = 0;
    // The body runs at least once, so an empty mailbox still sends one empty part marked as the
    // last. With 120 mails the parts hold 50, 50 and 20, and only the third is marked.
    do {
        const size_t end = std::min(mails.size(), sent + kSyncPart);
        std::vector<MailInfoPtr> part;
        for (size_t i = sent; i < end; ++i) part.push_back(Shared(mails[i]));
        sent = end;
        session.Send<GameMsg_S2C_Mail_Sync>(sent == mails.size(), part);
    } while (sent < mails.size());
}

/// A first item of the kind that the role may wear, and one to use.
std::vector<ItemInfo> WelcomeGifts(Role& role) {
    // Both searches take the first match in table order. A kind without a match is left out, so
    // the list may hold two gifts, one or none.
    std::vector<ItemInfo> gifts;
    const SexType sex = role.Section<Profile>().sex;
    const auto& items = Config_t_item::Instance()->Array();
    const auto wearable = std::ranges::find_if(items, [&](const Item_t_item& item) {
        return item.f_Type1 == Item_1stType::Equip && Suits(item.f_SexNeed, sex);
    });
    const auto usable =
        std::ranges::find_if(items, [](const Item_t_item& item) { return item.f_Type1 == Item_1stType::Expendable; });
    if (wearable != items.end()) gifts.push_back({wearable->f_ItemID, 1, 0});
    if (usable != items.end()) gifts.push_back({usable->f_ItemID, 3, 0});
    return gifts;
}

/// A newcomer finds a letter of welcome from the game with presents, and one from a player of the square.
void Welcome(Session& session) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Mailbox& mailbox = role.Section<Mailbox>();
    // The exchange sets the flag and returns its old value, so the letters are written on the
    // first entry only. For a simulated role the test stops earlier and the flag stays as it was.
    if (role.simulated || std::exchange(mailbox.welcomed, true)) return;
    Post(game, role,
         {.m_strTitle = R"(@@1{"code":18300})",
          .m_strContent = R"(@@1{"code":18301})",
          .m_nType = EMailType::EMailType_GM,
          .m_listItems = WelcomeGifts(role)});
    for (Role& other : game.GetStore().Roles()) {
        if (!other.simulated) continue;
        Post(game, role,
             {.m_nSenderID = other.id,
              .m_strSenderName = other.name,
              .m_strTitle = "Hi there",
              .m_strContent = "Saw you in the square. Shall we dance together?",
              .m_nType = EMailType::EMailType_PlayerSend});
        // One letter is enough: the first simulated role in the store writes it.
        break;
    }
}

void OnRead(Session& session, const GameMsg_C2S_Mail_Read& request) {
    MailInfo* mail = session.GetRole().Section<Mailbox>().Find(request.m_nID);
    if (!mail) return session.Send<GameMsg_S2C_Mail_ReadRes>(kNoSuchMail);
    // Only a new mail becomes read. Setting this on a mail already emptied would make its items
    // count as waiting again.
    if (mail->m_nState == eMailState::EMailState_Init) mail->m_nState = eMailState::EMailState_Read;
    session.Send<GameMsg_S2C_Mail_ReadRes>(0u);
}

void OnGetItem(Session& session, const GameMsg_C2S_Mail_GetItem& request) {
    MailInfo* mail = session.GetRole().Section<Mailbox>().Find(request.m_nID);
    if (!mail) return session.Send<GameMsg_S2C_Mail_GetItemRes>(kNoSuchMail);
    if (!HasWaitingAttachments(*mail)) return session.Send<GameMsg_S2C_Mail_GetItemRes>(kNothingToTake);
    Grant(session.GetGame(), session.GetRole(), mail->m_listItems);
    mail->m_nState = eMailState::EMailState_GotItem;
    session.Send<GameMsg_S2C_Mail_GetItemRes>(0u);
}

void OnGetAllItems(Session& session, const GameMsg_C2S_Mail_GetAllItems&) {
    // Collects the ids of the mails emptied by this request; the reply is an empty list when
    // nothing was waiting.
    std::vector<int64_t> taken;
    for (MailInfo& mail : session.GetRole().Section<Mailbox>().mails) {
        if (!HasWaitingAttachments(mail)) continue;
        Grant(session.GetGame(), session.GetRole(), mail.m_listItems);
        mail.m_nState = eMailState::EMailState_GotItem;
        taken.push_back(mail.m_nID);
    }
    session.Send<GameMsg_S2C_Mail_GetAllItemsRes>(taken);
}

/// Nothing is deleted unless all of it may be: a mail whose attachments wait keeps them safe.
void OnDelete(Session& session, const GameMsg_C2S_Mail_Delete& request) {
    Mailbox& mailbox = session.GetRole().Section<Mailbox>();
    // The whole list is checked before anything is erased. With ids 4 and 7, where 7 still holds
    // items, 4 stays too; an unknown id stops the request in the same way.
    for (const int64_t mailId : request.m_listIDs) {
        const MailInfo* mail = mailbox.Find(mailId);
        if (!mail) return session.Send<GameMsg_S2C_Mail_DeleteRes>(kNoSuchMail);
        if (HasWaitingAttachments(*mail)) return session.Send<GameMsg_S2C_Mail_DeleteRes>(kAttachmentsWaiting);
    }
    // Erasing by membership in the list makes an id that is sent twice harmless.
    std::erase_if(mailbox.mails,
                  [&](const MailInfo& mail) { return std::ranges::count(request.m_listIDs, mail.m_nID) != 0; });
    session.Send<GameMsg_S2C_Mail_DeleteRes>(0u);
}

const Feature kMail("mail", [](Handlers& on) {
    on.Enter(SendMailbox);
    // Runs after the mailbox has been sent, so the letters of welcome are not already part of that
    // first sync when Post pushes them.
    on.Enter(Welcome, Turn::Last);
    on.Request(OnRead);
    on.Request(OnGetItem);
    on.Request(OnGetAllItems);
    on.Request(OnDelete);
});

}  // namespace

// The pointer leads into the vector, so do not keep it across a Post or a deletion, which can move
// the mails.
MailInfo* Mailbox::Find(int64_t mailId) {
    const auto found = std::ranges::find(mails, mailId, &MailInfo::m_nID);
    return found == mails.end() ? nullptr : &*found;
}

void Post(Game& game, Role& role, MailInfo mail) {
    Mailbox& mailbox = role.Section<Mailbox>();
    // The counter is stored apart from the mails, so the first id is 1 and deleting a mail does
    // not free its id for another.
    mail.m_nID = ++mailbox.lastId;
    mail.m_nState = eMailState::EMailState_Init;
    mail.m_nSendTime = game.NowSeconds();
    // An expiry of 0 means that the sender set none.
    if (mail.m_nExpiredTime == 0) mail.m_nExpiredTime = game.NowSeconds() + kMonth;
    mailbox.mails.push_back(mail);
    if (const Handle<Session> session = game.SessionOf(role.id)) session->Send<GameMsg_S2C_Mail_Receive>(Shared(mail));
}

}  // namespace Sandbox
