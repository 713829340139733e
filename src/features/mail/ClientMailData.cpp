/*
 * Wraps one decoded mail record and answers what the mailbox and its views ask about it. The
 * record itself is only read here: progress is kept beside it in MailState, which starts from the
 * record's state and is moved on by the two setters. IsRead, IsGetItem and IsNew derive from
 * MailState, and IsNew also from the attachments. Title and Content pass through Display on demand
 * and are cached for the life of the object.
 */
#include "features/mail/ClientMailData.h"

#include <algorithm>

#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/ParsingMsgCode.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"

namespace Modules::Client {

ClientMailData::ClientMailData(Network::MailInfoPtr info) : mail(std::move(info)) {
    PATCHABLE_CONSTRUCTOR(ClientMailData, info);
    // A null record is replaced by an empty one, because every accessor dereferences mail without
    // a check. Such a mail has id 0, no sender and no attachments.
    if (!mail) mail = std::make_shared<MailInfo>();
    MailState = mail->m_nState;
}

std::shared_ptr<ClientMailData> ClientMailData::Create(Network::MailInfoPtr info) {
    PATCHABLE_STATIC(ClientMailData::Create, info);
    return std::make_shared<ClientMailData>(std::move(info));
}

int64_t ClientMailData::MailID() const {
    PATCHABLE(ClientMailData::MailID);
    return mail->m_nID;
}

uint32_t ClientMailData::SenderID() const {
    PATCHABLE(ClientMailData::SenderID);
    return mail->m_nSenderID;
}

std::string ClientMailData::SenderName() const {
    PATCHABLE(ClientMailData::SenderName);
    return mail->m_strSenderName.empty() ? Localize("系统邮件") : mail->m_strSenderName;
}

EMailType ClientMailData::MailType() const {
    PATCHABLE(ClientMailData::MailType);
    return mail->m_nType;
}

uint32_t ClientMailData::ExpiredTime() const {
    PATCHABLE(ClientMailData::ExpiredTime);
    return mail->m_nExpiredTime;
}

const std::vector<ItemInfo>& ClientMailData::RewardItems() const {
    PATCHABLE(ClientMailData::RewardItems);
    return mail->m_listItems;
}

std::string ClientMailData::Display(const std::string& text) const {
    PATCHABLE(ClientMailData::Display, text);
    // The server's templates and its own texts may colour themselves; what a player wrote may not.
    const bool isTemplate = text.starts_with(Utility::StartCode);
    // Only a text that has a sender and lacks the start code is made literal. With sender 0 the
    // text goes to the parser whether it has the start code or not.
    if (mail->m_nSenderID != 0 && !isTemplate) return Literal(text);
    return Utility::ParsingMsgCode(text);
}

const std::string& ClientMailData::Title() {
    PATCHABLE(ClientMailData::Title);
    // An empty cache means not parsed yet, so a text that displays as empty is parsed again at
    // each call.
    if (parsedTitle.empty()) parsedTitle = Display(mail->m_strTitle);
    return parsedTitle;
}

const std::string& ClientMailData::Content() {
    PATCHABLE(ClientMailData::Content);
    if (parsedContent.empty()) parsedContent = Display(mail->m_strContent);
    return parsedContent;
}

bool ClientMailData::HasItem() const {
    PATCHABLE(ClientMailData::HasItem);
    return !mail->m_listItems.empty();
}

bool ClientMailData::IsRead() const {
    PATCHABLE(ClientMailData::IsRead);
    // GotItem has to count here, since attachments can be taken without the mail passing through
    // Read first.
    return MailState == eMailState::EMailState_Read || MailState == eMailState::EMailState_GotItem;
}

void ClientMailData::set_IsRead(bool value) {
    PATCHABLE(ClientMailData::set_IsRead, value);
    // The check for Init keeps a read reply that comes after the attachments were taken from
    // moving GotItem back to Read.
    if (value && MailState == eMailState::EMailState_Init) MailState = eMailState::EMailState_Read;
}

bool ClientMailData::IsGetItem() const {
    PATCHABLE(ClientMailData::IsGetItem);
    return MailState == eMailState::EMailState_GotItem;
}

void ClientMailData::set_IsGetItem(bool value) {
    PATCHABLE(ClientMailData::set_IsGetItem, value);
    if (value) MailState = eMailState::EMailState_GotItem;
}

bool ClientMailData::IsNew() const {
    PATCHABLE(ClientMailData::IsNew);
    // A read mail with attachments stays new until it reaches GotItem; a read mail without them is
    // no longer new.
    return !IsRead() || (HasItem() && !IsGetItem());
}

DateTime ClientMailData::SendTime() const {
    PATCHABLE(ClientMailData::SendTime);
    return Utility::ConvertTime::ConvertIntDateTime(mail->m_nSendTime);
}

std::string ClientMailData::SendTimeString() const {
    PATCHABLE(ClientMailData::SendTimeString);
    return SendTime().ToString("yyyy-MM-dd HH:mm");
}

int64_t ClientMailData::DaysToExpiry(int64_t serverNow) const {
    PATCHABLE(ClientMailData::DaysToExpiry, serverNow);
    constexpr int64_t kDay = 24 * 3600;
    // The clock here may read up to a second behind the server's, but the server's is never behind what it stamped:
    // a mail that has just come is read from its sending, so that a month's mail shows 30 days and not 31.
    const int64_t now = std::max(serverNow, int64_t(mail->m_nSendTime));
    // Signed, so that a mail past its time shows 0 rather than wrapping round to years.
    const int64_t remaining = int64_t(mail->m_nExpiredTime) - now;
    if (remaining <= 0) return 0;
    // Rounds up: 90000 seconds left are one day and 3600 seconds, which gives 2, while exactly
    // 86400 gives 1.
    return remaining / kDay + (remaining % kDay != 0 ? 1 : 0);
}

}  // namespace Modules::Client
