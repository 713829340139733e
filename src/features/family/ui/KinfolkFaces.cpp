/*
 * Reads friend records, relation words and sex sprite names for the family windows. Nothing is
 * cached here, so a call after a friend was removed already gives the new state.
 */
#include "features/family/ui/KinfolkFaces.h"

#include "core/module/ClientSystemManager.h"
#include "core/utility/Text.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendData.h"

namespace Modules::UI {

std::vector<PlayerBaseInfo> FriendFaces() {
    std::vector<PlayerBaseInfo> faces;
    // Empty entries are skipped, so the result can be shorter than the friend list itself.
    for (const Client::FriendDataPtr& friendData : Clients().CFriend().FriendList) {
        if (friendData) faces.push_back(friendData->GetBaseInfo());
    }
    return faces;
}

std::optional<PlayerBaseInfo> FriendFaceOf(uint32_t roleId) {
    const Client::FriendDataPtr friendData = Clients().CFriend().GetFriendData(roleId);
    if (!friendData) return std::nullopt;
    return friendData->GetBaseInfo();
}

std::string CallOf(uint8_t relationType, bool kinfolkIsSender) {
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(relationType);
    if (!relation) return {};
    // A type offered by the kinfolk takes the sender's word; one the player offered takes the
    // receiver's.
    return kinfolkIsSender ? relation->f_SenderCall() : relation->f_ReceiverCall();
}

std::string SexSpriteOf(SexType sex) {
    return Utility::Text::Format("sex_{0}", static_cast<int>(sex));
}

}  // namespace Modules::UI
