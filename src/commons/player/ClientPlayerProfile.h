/// The requests that change the local player's profile, the visitors of the player's page, and the two small rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commons/player/VisitorInfo.h"
#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Network {
struct GameMsg_S2C_ChangeFaceInfoRes;
struct GameMsg_S2C_ChangeHeadFrameRes;
struct GameMsg_S2C_ChangeHeadPhotoRes;
struct GameMsg_S2C_ChangeLabelRes;
struct GameMsg_S2C_ChangeRoleNameRes;
struct GameMsg_S2C_ChangeRoleSignatureRes;
struct GameMsg_S2C_ExchangeGiftCodeRes;
struct GameMsg_S2C_GetFirstBindRewardRes;
struct GameMsg_S2C_SyncVisitorList;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientPlayer;

class ClientPlayerProfile final : public Object {
    REFLECTED(ClientPlayerProfile, Object)

    explicit ClientPlayerProfile(ClientPlayer& player);

    void SendMsgChangeHeadPhoto(uint8_t headPhotoID);
    void SendMsgChangeHeadFrame(uint32_t headFrameID);
    void SendChangeRoleName(const std::string& name);
    void SendMsgChangeSignature(const std::string& signature);
    void SendMsgChangeLabelGroup(uint32_t first, uint32_t second, uint32_t third);
    /// The reply leaves the role's look as it is: the room's face sync, or the caller, changes it.
    void SendChangeFaceInfo(uint16_t modelPrice, uint16_t facePrice, const std::vector<uint16_t>& modelItems,
                            const std::vector<uint8_t>& faceData);
    void SendMsgGetFirstBindReward();
    void SendMsgExchangeGiftCode(const std::string& code);

    /// Three mood labels travel as one number, with two decimal digits for each of the last two.
    static uint32_t SetLabelGroupValue(uint32_t first, uint32_t second, uint32_t third);
    static std::vector<uint32_t> GetLabelGroupList(uint32_t packed);

    std::vector<VisitorInfo> VisitorList;
    FIELDS(VisitorList)

private:
    friend class ClientPlayer;

    void OnChangeHeadPhotoRes(const Network::GameMsg_S2C_ChangeHeadPhotoRes& msg, uint8_t headPhotoID);
    void OnChangeHeadFrameRes(const Network::GameMsg_S2C_ChangeHeadFrameRes& msg, uint32_t headFrameID);
    void OnChangeRoleNameRes(const Network::GameMsg_S2C_ChangeRoleNameRes& msg);
    void OnChangeSignatureRes(const Network::GameMsg_S2C_ChangeRoleSignatureRes& msg);
    void OnChangeLabelRes(const Network::GameMsg_S2C_ChangeLabelRes& msg, uint32_t labels);
    void OnChangeFaceInfoRes(const Network::GameMsg_S2C_ChangeFaceInfoRes& msg, uint16_t modelPrice,
                             uint16_t facePrice);
    void OnGetFirstBindRewardRes(const Network::GameMsg_S2C_GetFirstBindRewardRes& msg);
    void OnExchangeGiftCodeRes(const Network::GameMsg_S2C_ExchangeGiftCodeRes& msg);
    void OnPushMsgVisitorList(const Network::GameMsg_S2C_SyncVisitorList& msg);

    ClientPlayer& m_player;
};

}  // namespace Modules::Client
