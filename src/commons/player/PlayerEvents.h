/// The events of the local player's arrival, level, profile and rewards, and of other players' records. All are fired
/// at once.
#pragma once

#include <memory>

#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"
#include "types/ModelShowInfo.h"
#include "ui/window/UIFlag.h"

namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::Event {

struct RefreshLevelEventArgs : EventOf<RefreshLevelEventArgs> {};

struct RefreshExpEventArgs : EventOf<RefreshExpEventArgs> {};

/// The account that logged in has no role yet.
struct RequireCreateRoleResEventArgs : EventOf<RequireCreateRoleResEventArgs> {};

/// With code 0 the role has arrived, new or not; any other is why none was created.
struct CreateRoleResEventArgs : EventOf<CreateRoleResEventArgs> {
    uint32_t Code = 0;
    FIELDS(Code)
};

/// The role has arrived, at a login, a line switch or its creation, and has been read: the last step of its arrival.
struct RoleArrivedEventArgs : EventOf<RoleArrivedEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

/// The role has arrived with its record of the party rooms' gifts, at a login, a line switch or its creation. The party
/// keeps the values.
struct RolePartyGiftsEventArgs : EventOf<RolePartyGiftsEventArgs> {
    uint32_t TotalGiftValue = 0;
    uint32_t CurrentGiftValue = 0;
    uint32_t GoldMasterValue = 0;
    FIELDS(TotalGiftValue, CurrentGiftValue, GoldMasterValue)
};

// ---- The profile

struct ChangeHeadPhotoResEventArgs : EventOf<ChangeHeadPhotoResEventArgs> {};

struct ChangeHeadFrameResEventArgs : EventOf<ChangeHeadFrameResEventArgs> {};

struct ChangeRoleNameResEventArgs : EventOf<ChangeRoleNameResEventArgs> {
    std::string RoleName;
    FIELDS(RoleName)
};

struct ChangeSingatureResEventArgs : EventOf<ChangeSingatureResEventArgs> {};

/// Also after a refusal.
struct ChangeLabelResEventArgs : EventOf<ChangeLabelResEventArgs> {};

/// A face change has been paid for.
struct ChangeFaceInfoResEventArgs : EventOf<ChangeFaceInfoResEventArgs> {};

/// A face slider has moved.
struct ChangeFaceEventArgs : EventOf<ChangeFaceEventArgs> {};

struct BeautifySettingResEventArgs : EventOf<BeautifySettingResEventArgs> {};

struct BeautifyBuyResEventArgs : EventOf<BeautifyBuyResEventArgs> {};

struct EquipAnimCardResEventArgs : EventOf<EquipAnimCardResEventArgs> {};

// ---- Other players

struct GetPlayerInfoResEventArgs : EventOf<GetPlayerInfoResEventArgs> {
    std::shared_ptr<Client::ClientPlayerData> PlayerInfo;
    FIELDS(PlayerInfo)
};

struct GetPlayerShowInfoResEventArgs : EventOf<GetPlayerShowInfoResEventArgs> {
    ModelShowInfo PlayerModelShowInfo;
    /// The window that asked.
    UI::UIFlag CurrUIFlag = UI::UIFlag::none;
    FIELDS(PlayerModelShowInfo, CurrUIFlag)
};

// ---- Rewards

/// Also after a refusal.
struct ExchangeGiftCodeResEventArgs : EventOf<ExchangeGiftCodeResEventArgs> {
    uint32_t MsgCode = 0;
    uint16_t RewardID = 0;
    FIELDS(MsgCode, RewardID)
};

struct GetLevelRewardResEventArgs : EventOf<GetLevelRewardResEventArgs> {
    std::vector<ItemInfo> RewardList;
    FIELDS(RewardList)
};

/// The level road's paid track has been bought.
struct ChargeLevelRoadSucEventArgs : EventOf<ChargeLevelRoadSucEventArgs> {};

}  // namespace Modules::Event
