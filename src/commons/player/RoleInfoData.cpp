/*
 * Fills the role from the attribute packet of a role push, then derives what the packet holds in
 * another form.
 */
#include "commons/player/RoleInfoData.h"

#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/RoleMessages.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"

namespace Modules::Client {

void RoleInfoData::SerializeAttr(Network::Util::ReadBuffer& packet) {
    PATCHABLE(RoleInfoData::SerializeAttr, packet);
    Network::AttributePacket attributes;
    Network::WireReader{packet}(attributes);
    *this = std::move(attributes.role);
    // Must follow the move, which replaces the whole role, `LabelGroup` included; the labels
    // arrive packed, beside the role and not in it.
    SetLabelGroup(attributes.packedLabels);
    Utility::ConvertTime::SetServerTimeZone(TimeZone);
}

void RoleInfoData::SetLabelGroup(uint32_t packedLabels) {
    PATCHABLE(RoleInfoData::SetLabelGroup, packedLabels);
    LabelGroup = ClientPlayerProfile::GetLabelGroupList(packedLabels);
}

}  // namespace Modules::Client
