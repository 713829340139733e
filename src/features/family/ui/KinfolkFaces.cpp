#include "features/family/ui/KinfolkFaces.h"

#include "core/utility/Text.h"

namespace Modules::UI {

std::vector<PlayerBaseInfo> FriendFaces() {
    // TODO(features/friend): the friend list (ClientFriend::FriendList).
    return {};
}

std::optional<PlayerBaseInfo> FriendFaceOf(uint32_t roleId) {
    // TODO(features/friend): the friend record of that role (ClientFriend::GetFriendData).
    (void)roleId;
    return std::nullopt;
}

std::string CallOf(uint8_t relationType, bool kinfolkIsSender) {
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(relationType);
    if (!relation) return {};
    return kinfolkIsSender ? relation->f_SenderCall() : relation->f_ReceiverCall();
}

std::string SexSpriteOf(SexType sex) {
    return Utility::Text::Format("sex_{0}", static_cast<int>(sex));
}

}  // namespace Modules::UI
