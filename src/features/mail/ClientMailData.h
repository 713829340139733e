/// The client's record of one mail: the decoded record, uncopied, with the state that the replies move forward and the
/// texts as the player reads them.
#pragma once

#include <memory>

#include "core/DateTime.h"
#include "features/mail/MailMessages.h"

namespace Modules::Client {

class ClientMailData {
public:
    explicit ClientMailData(Network::MailInfoPtr info);
    static std::shared_ptr<ClientMailData> Create(Network::MailInfoPtr info);

    int64_t MailID() const;
    uint32_t SenderID() const;
    /// The localized "system mail" when the sender has no name. As the server sent it: not yet literal.
    std::string SenderName() const;
    EMailType MailType() const;
    uint32_t ExpiredTime() const;
    /// The attachments themselves.
    const std::vector<ItemInfo>& RewardItems() const;
    /// Ready for a label: a server template filled in, and what a player wrote shown as written.
    const std::string& Title();
    const std::string& Content();
    bool HasItem() const;
    /// The attachments have been taken, which counts as read too.
    bool IsRead() const;
    /// Writing true moves a new mail to read; nothing else.
    void set_IsRead(bool value);
    bool IsGetItem() const;
    /// Writing true marks the attachments taken, from any state.
    void set_IsGetItem(bool value);
    /// Unread, or read with attachments not yet taken.
    bool IsNew() const;
    DateTime SendTime() const;
    /// "yyyy-MM-dd HH:mm".
    std::string SendTimeString() const;
    /// Whole days until the mail expires, a part of a day counting as one, from now or from its sending if that is
    /// later; 0 once it has, or for no expiry.
    int64_t DaysToExpiry(int64_t serverNow) const;

    eMailState MailState = eMailState::EMailState_Init;

private:
    std::string Display(const std::string& text) const;

    Network::MailInfoPtr mail;
    std::string parsedTitle;
    std::string parsedContent;
    FIELDS(MailState, mail, parsedTitle, parsedContent)
};

using MailDataPtr = std::shared_ptr<ClientMailData>;

}  // namespace Modules::Client
