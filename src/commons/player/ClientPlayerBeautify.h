/// What decorates the local player's page and dances: backgrounds, action cards and note skins. Id 0 takes one off.
#pragma once

#include <cstdint>
#include <vector>

#include "commons/player/BeautifyInfo.h"
#include "commons/player/PrimpData.h"
#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Network {
struct GameMSG_S2C_SyncBeautifyInfo;
struct GameMsg_S2C_BeautifyBuyRes;
struct GameMsg_S2C_BeautifySettingRes;
struct GameMsg_S2C_EquipAnimCardRes;
struct GameMsg_S2C_NotifyUnlockBeautify;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientPlayerBeautify final : public Object {
    REFLECTED(ClientPlayerBeautify, Object)

    void SendBeautifySetting(uint32_t id, EBeautifyType type);
    void SendBeautifyBuy(uint32_t id, EBeautifyType type);
    void SendEquipAnimCard(uint32_t cardItemID);
    bool OwnNoteSkin(uint32_t id) const;
    /// A new background has a red dot until the player looks at it.
    void AddNewPrimp(uint32_t id);
    void RemoveNewPrimp(uint32_t id);
    /// The one in use first, then the owned ones, then the rest.
    void GetAllPrimpByType(std::vector<PrimpData>& list, EPrimpType type) const;

    uint32_t EquipedAnimCardId = 0;
    uint32_t EquipedBackGround = 0;
    uint32_t DanceSkinID = 0;
    std::vector<uint32_t> UnlockBackGround;
    std::vector<uint32_t> OwnerNoteSkinID;
    FIELDS(EquipedAnimCardId, EquipedBackGround, DanceSkinID, UnlockBackGround, OwnerNoteSkinID)

private:
    friend class ClientPlayer;

    void OnPushMsgSyncBeautifyInfo(const Network::GameMSG_S2C_SyncBeautifyInfo& msg);
    void OnPushMsgUnlockBeautify(const Network::GameMsg_S2C_NotifyUnlockBeautify& msg);
    void OnBeautifySettingRes(const Network::GameMsg_S2C_BeautifySettingRes& msg);
    void OnBeautifyBuyRes(const Network::GameMsg_S2C_BeautifyBuyRes& msg);
    void OnEquipAnimCardRes(const Network::GameMsg_S2C_EquipAnimCardRes& msg, uint32_t cardItemID);
    void UnlockBeautify(EBeautifyType type, uint32_t id);

    std::vector<uint8_t> newPrimpList;
};

}  // namespace Modules::Client
