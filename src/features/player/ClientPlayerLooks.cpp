// What avatars are built from, and the role's photos.

#include "character/GeneralCharacterData.h"
#include "character/PlayerData.h"
#include "character/preview/ShowModelData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_dance_partner.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "features/bag/ClientClothGroups.h"
#include "features/player/ClientPlayer.h"
#include "features/player/PhotoHelp.h"
#include "features/room/RoomEvents.h"
#include "features/vip/ClientVip.h"

namespace Modules::Client {

namespace {

// GetDefaultPlayerData and GetRandomNpcPlayerData give this many face values when they fill them,
// with slider 1 at index 0.
constexpr uint8_t kFaceSliders = 14;
constexpr float kFaceValueScale = 100;
constexpr int kPhotoSlots = 4;
constexpr const char* kNoPhoto = "0";

}  // namespace

PlayerBaseInfo ClientPlayer::GetSelfPlayerBaseInfo() const {
    PATCHABLE(ClientPlayer::GetSelfPlayerBaseInfo);
    // The result is a copy put together from two sources: the VIP level and the name colour come
    // from the VIP system, the rest from the role. Later changes to either do not reach it.
    const RoleInfoData& role = *RoleInfo();
    return {.m_nRoleID = role.RoleID,
            .m_nSex = role.RoleSex,
            .m_nVIPLevel = Clients().CVip().VipLevel,
            .m_nLevel = role.RoleLevel,
            .m_nNameColor = Clients().CVip().NameColor,
            .m_nHeadPhoto = role.HeadIcon,
            .m_nHeadFrame = role.HeadFrame,
            .m_strRoleName = role.RoleName};
}

PlayerData ClientPlayer::GetSelfPlayerData() const {
    PATCHABLE(ClientPlayer::GetSelfPlayerData);
    return {.sex = RoleInfo()->RoleSex, .defaultCloths = RoleInfo()->RoleClothData};
}

PlayerData ClientPlayer::GetDefaultPlayerData(SexType sex) const {
    PATCHABLE(ClientPlayer::GetDefaultPlayerData, sex);
    const auto bodies = Config_t_character::Instance();
    PlayerData data{.sex = sex};
    // Any sex other than Boy takes the girl's body. Without a body the clothes stay empty, but the
    // face values below are still filled in.
    if (const auto body = sex == SexType::Boy ? bodies->Boy() : bodies->Girl()) {
        data.defaultCloths = body->GetClothList();
    } else {
        Log::Error("ClientPlayer, there is no default body for sex {}", static_cast<int>(sex));
    }
    for (uint8_t slider = 1; slider <= kFaceSliders; ++slider) {
        const float value = GeneralCharacterData::Instance().GetDefaultFacialValue(FacialGroupType{slider}, sex);
        // Scales the fraction to a byte and drops what is left over: 0.5 becomes 50, and 0.999
        // becomes 99.
        data.defaultFacialValues.push_back(static_cast<uint8_t>(value * kFaceValueScale));
    }
    return data;
}

PlayerData ClientPlayer::GetRandomNpcPlayerData() const {
    PATCHABLE(ClientPlayer::GetRandomNpcPlayerData);
    const auto& partners = Config_t_dance_partner::Instance()->Array();
    // Must come before the draw below, which needs at least one partner to index.
    if (partners.empty()) {
        Log::Error("ClientPlayer, there are no dance partners");
        return GetDefaultPlayerData(SexType::Girl);
    }
    const auto& partner = partners[Random::Shared().Range(0, static_cast<int>(partners.size()))];
    const auto preset = Config_t_preinstall_character::Instance()->GetConfig(partner.f_Face);
    if (!preset) {
        Log::Error("ClientPlayer, dance partner {} has the unknown face {}", partner.f_ItemID, partner.f_Face);
        // The fallback keeps the partner's sex but none of the partner's clothes.
        return GetDefaultPlayerData(partner.f_Gender);
    }

    PlayerData data{
        .sex = partner.f_Gender, .defaultCloths = partner.DefaultClothesList(), .putonCloths = partner.ClothesList()};
    const auto& face = preset->PartAndValue();
    for (uint8_t slider = 1; slider <= kFaceSliders; ++slider) {
        // A slider that the preset lacks is stored as 0 rather than skipped, since skipping it
        // would shift all later values down one place. Preset values are taken as they are,
        // without the scaling that the default face needs.
        data.defaultFacialValues.push_back(face.contains(slider) ? face.at(slider) : 0);
    }
    return data;
}

std::shared_ptr<ShowModelData> ClientPlayer::SelfShowModelData(bool isContainVehicle) {
    PATCHABLE(ClientPlayer::SelfShowModelData, isContainVehicle);
    const ClientClothGroups& outfits = Clients().CClothGroups();
    std::vector<uint32_t> worn = isContainVehicle ? outfits.GetCurrentEquipedClothByID(kCurrentClothGroup)
                                                  : outfits.GetCurrentEquipedClothByID_FilterVehicle();
    // Made on first use and shared from then on. After a call with true and then one with false,
    // the pointer from the first call also shows the outfit without the vehicle, so a caller that
    // needs both must copy.
    if (!m_ModelData) m_ModelData = std::make_shared<ShowModelData>();
    m_ModelData->Clone(RoleInfo()->RoleSex, std::move(worn), RoleInfo()->RoleFaceData, RoleInfo()->RoleClothData);
    return m_ModelData;
}

void ClientPlayer::OnSyncRoomFaceInfo(const SyncRoomFaceInfoEventArgs& event) {
    PATCHABLE(ClientPlayer::OnSyncRoomFaceInfo, event);
    if (!IsSelf(event.RoleID)) return;
    // An empty list means that this part has not changed. Clothes and face are judged separately,
    // so an event may replace one and keep the other.
    if (!event.ListModelItem.empty()) RoleInfo()->RoleClothData = event.ListModelItem;
    if (!event.ListFaceData.empty()) RoleInfo()->RoleFaceData = event.ListFaceData;
}

// ---- Photos

void ClientPlayer::GetPhotoData() {
    PATCHABLE(ClientPlayer::GetPhotoData);
    // The list is set by the callback, so do not count on it being new when this method returns.
    // It is replaced as a whole and takes the length of the answer.
    PhotoHelp::GetPhotoJsonData(RoleInfo()->RoleID,
                                Bind(this, [this](const std::vector<std::string>& digests) { PhotoList = digests; }));
}

std::string ClientPlayer::GetPhotoMD5(int index) const {
    PATCHABLE(ClientPlayer::GetPhotoMD5, index);
    // The signed size lets a negative or too large index, or an empty list, fall through to "0".
    return index >= 0 && index < std::ssize(PhotoList) ? PhotoList[index] : kNoPhoto;
}

void ClientPlayer::UpdatePhotoMD5(int index, const std::string& md5) {
    PATCHABLE(ClientPlayer::UpdatePhotoMD5, index, md5);
    // Pads a short list so that any of the four slots can be written: two digests become those two
    // and two "0" entries. A longer list keeps its length, and an index outside the list is
    // ignored.
    if (std::ssize(PhotoList) < kPhotoSlots) PhotoList.resize(kPhotoSlots, kNoPhoto);
    if (index >= 0 && index < std::ssize(PhotoList)) PhotoList[index] = md5;
}

bool ClientPlayer::IsHeadMD5(int index) const {
    PATCHABLE(ClientPlayer::IsHeadMD5, index);
    // Compares digests, not positions: index 0 is true whenever the list has entries, and so is a
    // slot holding a second copy of the head photo, or "0" when the head is "0" too. The range
    // check also keeps front() from being called on an empty list.
    return index >= 0 && index < std::ssize(PhotoList) && PhotoList[index] == PhotoList.front();
}

}  // namespace Modules::Client
