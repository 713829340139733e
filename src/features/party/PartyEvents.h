/// What the party tells the party scene and its windows. All are fired at once, after the party's state has changed.
#pragma once

#include "commons/player/PartyRoomEvents.h"
#include "core/event/GameEventArgs.h"
#include "features/party/PartyMessages.h"
#include "scene/RoomSyncEvents.h"

namespace Modules::Event {

// ---- The room

struct OnChangePartyRoomInfoEventArgs : EventOf<OnChangePartyRoomInfoEventArgs> {};

/// The host left or came back: `ClientPartyRoomInfo::hostLeaveTime` has changed.
struct ChangePartyRoomDestroyTimeEventArgs : EventOf<ChangePartyRoomDestroyTimeEventArgs> {};

struct DestroyPartyRoomResEventArgs : EventOf<DestroyPartyRoomResEventArgs> {};

struct BuyRoomSkinSucEventArgs : EventOf<BuyRoomSkinSucEventArgs> {};

/// An audience member asks for the next camera point.
struct ChangeAudienceCameraPosEventArgs : EventOf<ChangeAudienceCameraPosEventArgs> {};

/// The local player's avatar walked into or out of the dance area.
struct OnEnterOrExitDancePosEventArgs : EventOf<OnEnterOrExitDancePosEventArgs> {
    bool IsEnter = false;
    FIELDS(IsEnter)
};

// ---- Voice

struct SyncVoiceStateEventArgs : EventOf<SyncVoiceStateEventArgs> {
    uint8_t Pos = 0;
    bool IsOpen = false;
    FIELDS(Pos, IsOpen)
};

// ---- Gifts

struct OnShowSendGiftWndEventArgs : EventOf<OnShowSendGiftWndEventArgs> {
    bool IsShow = false;
    FIELDS(IsShow)
};

struct PartyRoomSendGiftSucEventArgs : EventOf<PartyRoomSendGiftSucEventArgs> {};

/// Somebody in the room sent a gift; fired before the values change.
struct PartyRoomSyncSendGiftEventArgs : EventOf<PartyRoomSyncSendGiftEventArgs> {
    Network::GameMsg_S2C_SyncSendRewardGift MSG;
    FIELDS(MSG)
};

/// That player's `m_nExtendValue` in the room has grown.
struct SyncPlayerRewardValueEventArgs : EventOf<SyncPlayerRewardValueEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

/// Somebody in the room sent a gift; fired after the values changed.
struct SyncSendRewardGiftEventArgs : EventOf<SyncSendRewardGiftEventArgs> {
    Network::GameMsg_S2C_SyncSendRewardGift MSG;
    FIELDS(MSG)
};

struct GiftValueExchangeGemResEventArgs : EventOf<GiftValueExchangeGemResEventArgs> {};

// ---- Show dances

struct PartyRoomChangeDancingStateEventArgs : EventOf<PartyRoomChangeDancingStateEventArgs> {
    uint32_t RoleID = 0;
    uint8_t Pos = 0;
    bool IsDancing = false;
    FIELDS(RoleID, Pos, IsDancing)
};

struct ShowDancingEditResEventArgs : EventOf<ShowDancingEditResEventArgs> {};

struct BuyShowCardSlotResEventArgs : EventOf<BuyShowCardSlotResEventArgs> {};

struct BuyShowCardSucEventArgs : EventOf<BuyShowCardSucEventArgs> {};

}  // namespace Modules::Event
