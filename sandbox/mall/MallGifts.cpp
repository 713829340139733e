/*
 * Lets a gift go to a role on the giver's friend list, and delivers it as a mail whose title and
 * content are codes with the giver's name as parameter.
 */
#include "sandbox/mall/MallGifts.h"

#include <nlohmann/json.hpp>

#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"

namespace Sandbox {
namespace {

using namespace Common;

/// The texts of a gift's mail, which the client fills with the giver's name.
enum Letter : uint32_t { kGiftTitle = 870911, kGiftContent };

std::string ServerText(uint32_t code, const std::string& name) {
    // Code 870911 and the name "Bo" give @@1{"code":870911,"param":["Bo"]}; dumping through the
    // JSON library escapes quotes in a name.
    return "@@1" + nlohmann::json{{"code", code}, {"param", {name}}}.dump();
}

}  // namespace

bool CanReceiveGift(Game& /*game*/, Role& giver, Role& receiver) {
    return giver.Section<Friends>().IsFriend(receiver.id);
}

void DeliverGift(Game& game, Role& giver, Role& receiver, const std::vector<ItemInfo>& items) {
    Post(game, receiver,
         {.m_nSenderID = giver.id,
          .m_strSenderName = giver.name,
          .m_strTitle = ServerText(kGiftTitle, giver.name),
          .m_strContent = ServerText(kGiftContent, giver.name),
          .m_nType = EMailType::EMailType_PlayerSend_Gift,
          .m_listItems = items});
}

}  // namespace Sandbox
