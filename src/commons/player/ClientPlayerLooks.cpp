/*
 * Builds avatar descriptions from three sources: the role record that the player holds, the
 * default body tables, and the table of dance partners. The role's own look is read anew from the
 * record on each call, and the room's face sync writes into that same record, so the next reader
 * gets the new look. The random dancer falls back on the default look when its table data is
 * missing.
 */
#include "commons/player/ClientPlayerLooks.h"

#include "character/GeneralCharacterData.h"
#include "character/PlayerData.h"
#include "character/preview/ShowModelData.h"
#include "commons/items/ClothGroupsView.h"
#include "commons/player/ClientPlayer.h"
#include "commons/vip/VipView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_dance_partner.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "scene/RoomSyncEvents.h"

namespace Modules::Client {

namespace {

// Sliders are numbered from 1, so the loops below run to 14 inclusive and slider n ends up at
// index n - 1.
constexpr uint8_t kFaceSliders = 14;
// Default face values are fractions while the avatar data holds small integers: 0.5 becomes 50,
// and the cast drops what is left after the point.
constexpr float kFaceValueScale = 100;

}  // namespace

REFLECT(ClientPlayerLooks);

ClientPlayerLooks::ClientPlayerLooks(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerLooks, player);
}

PlayerBaseInfo ClientPlayerLooks::GetSelfPlayerBaseInfo() const {
    PATCHABLE(ClientPlayerLooks::GetSelfPlayerBaseInfo);
    const RoleInfoData& role = *m_player.RoleInfo();
    return {.m_nRoleID = role.RoleID,
            .m_nSex = role.RoleSex,
            .m_nVIPLevel = VipView::Level(),
            .m_nLevel = role.RoleLevel,
            .m_nNameColor = VipView::NameColor(),
            .m_nHeadPhoto = role.HeadIcon,
            .m_nHeadFrame = role.HeadFrame,
            .m_strRoleName = role.RoleName};
}

PlayerData ClientPlayerLooks::GetSelfPlayerData() const {
    PATCHABLE(ClientPlayerLooks::GetSelfPlayerData);
    return {.sex = m_player.RoleInfo()->RoleSex, .defaultCloths = m_player.RoleInfo()->RoleClothData};
}

// A sex without a body in the table is logged and gives an empty clothes list; the face values are
// filled in all the same.
PlayerData ClientPlayerLooks::GetDefaultPlayerData(SexType sex) const {
    PATCHABLE(ClientPlayerLooks::GetDefaultPlayerData, sex);
    const auto bodies = Config_t_character::Instance();
    PlayerData data{.sex = sex};
    if (const auto body = sex == SexType::Boy ? bodies->Boy() : bodies->Girl()) {
        data.defaultCloths = body->GetClothList();
    } else {
        Log::Error("ClientPlayer, there is no default body for sex {}", static_cast<int>(sex));
    }
    for (uint8_t slider = 1; slider <= kFaceSliders; ++slider) {
        const float value = GeneralCharacterData::Instance().GetDefaultFacialValue(FacialGroupType{slider}, sex);
        data.defaultFacialValues.push_back(static_cast<uint8_t>(value * kFaceValueScale));
    }
    return data;
}

PlayerData ClientPlayerLooks::GetRandomNpcPlayerData() const {
    PATCHABLE(ClientPlayerLooks::GetRandomNpcPlayerData);
    const auto& partners = Config_t_dance_partner::Instance()->Array();
    // The random pick below indexes the array, so an empty table has to leave first.
    if (partners.empty()) {
        Log::Error("ClientPlayer, there are no dance partners");
        return GetDefaultPlayerData(SexType::Girl);
    }
    const auto& partner = partners[Random::Shared().Range(0, static_cast<int>(partners.size()))];
    const auto preset = Config_t_preinstall_character::Instance()->GetConfig(partner.f_Face);
    if (!preset) {
        Log::Error("ClientPlayer, dance partner {} has the unknown face {}", partner.f_ItemID, partner.f_Face);
        // The fallback keeps the partner's sex but not its clothes.
        return GetDefaultPlayerData(partner.f_Gender);
    }

    PlayerData data{
        .sex = partner.f_Gender, .defaultCloths = partner.DefaultClothesList(), .putonCloths = partner.ClothesList()};
    const auto& face = preset->PartAndValue();
    for (uint8_t slider = 1; slider <= kFaceSliders; ++slider) {
        // A slider that the preset doesn't name still gets an entry, 0, because the list goes by
        // position and a gap would shift all later sliders.
        data.defaultFacialValues.push_back(face.contains(slider) ? face.at(slider) : 0);
    }
    return data;
}

// The record is made on the first call and shared afterwards, so a caller that kept an earlier
// result sees it change, for instance from a look with the vehicle to one without.
std::shared_ptr<ShowModelData> ClientPlayerLooks::SelfShowModelData(bool isContainVehicle) {
    PATCHABLE(ClientPlayerLooks::SelfShowModelData, isContainVehicle);
    std::vector<uint32_t> worn = isContainVehicle ? ClothGroupsView::Worn() : ClothGroupsView::WornWithoutVehicle();
    if (!m_ModelData) m_ModelData = std::make_shared<ShowModelData>();
    m_ModelData->Clone(m_player.RoleInfo()->RoleSex, std::move(worn), m_player.RoleInfo()->RoleFaceData,
                       m_player.RoleInfo()->RoleClothData);
    return m_ModelData;
}

// An empty list means that this part of the look was not sent, so the role keeps what it has.
// Events about other roles are ignored.
void ClientPlayerLooks::OnSyncRoomFaceInfo(const SyncRoomFaceInfoEventArgs& event) {
    PATCHABLE(ClientPlayerLooks::OnSyncRoomFaceInfo, event);
    if (!m_player.IsSelf(event.RoleID)) return;
    if (!event.ListModelItem.empty()) m_player.RoleInfo()->RoleClothData = event.ListModelItem;
    if (!event.ListFaceData.empty()) m_player.RoleInfo()->RoleFaceData = event.ListFaceData;
}

}  // namespace Modules::Client
