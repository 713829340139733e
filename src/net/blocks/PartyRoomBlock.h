/// The party room block: party rooms, gifts and show dances.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Offers party room creation, purchases, gifts and show dances as requests, and room changes as
// pushes, under the party block number. A caller learns the result of its own action from the
// reply, while the Sync and Update messages come through separately registered handlers.
struct PartyRoomMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_PARTY> {};

class PartyRoomOperations {
public:
    Request<struct GameMsg_C2S_CreateParty, struct GameMsg_S2C_CreatePartyRes> SendMsg_Party_CreateParty;
    Request<struct GameMsg_C2S_BuyRoomSkin, struct GameMsg_S2C_BuyRoomSkinRes> SendMsg_Party_BuyRoomSkin;
    Request<struct GameMsg_C2S_BuyShowSkin, struct GameMsg_S2C_BuyShowSkinRes> SendMsg_Party_BuyShowSkin;
    // The sender's result comes back as GameMsg_S2C_SendRewardGiftRes. The gift as pushed by the
    // server is another type, handled through RegPushMsg_SyncSendRewardGift.
    Request<struct GameMsg_C2S_SendRewardGift, struct GameMsg_S2C_SendRewardGiftRes> SendMsg_Party_SendRewardGift;
    Request<struct GameMsg_C2S_OnShowDancing, struct GameMsg_S2C_OnShowDancingRes> SendMsg_Party_OnShowDancing;
    Request<struct GameMsg_C2S_OnShowDanceEdit, struct GameMsg_S2C_OnShowDanceEditRes> SendMsg_Party_OnShowDanceEdit;
    // The type names contain Paryt where the member says Party, so search for the type's own
    // spelling when tracing this message.
    Request<struct GameMsg_C2S_OnChangeParytInfo, struct GameMsg_S2C_OnChangeParytInfoRes>
        SendMsg_Party_OnChangePartyInfo;
    Request<struct GameMsg_C2S_OnBuyShowCardSlot, struct GameMsg_S2C_OnBuyShowCardSlotRes>
        SendMsg_Party_OnBuyShowCardSlot;
    Request<struct GameMsg_C2S_OnGiftValueExchangeGem, struct GameMsg_S2C_OnGiftValueExchangeGemRes>
        SendMsg_Party_OnGiftValueExchangeGem;
    Request<struct GameMsg_C2S_OnBuyShowCard, struct GameMsg_S2C_OnBuyShowCardRes> SendMsg_Party_OnBuyShowCard;
    Request<struct GameMsg_C2S_OnChangePosVoiceState, struct GameMsg_S2C_OnChangePosVoiceStateRes>
        SendMsg_Party_OnChangePosVoiceState;
    // Destory is part of the message names and of the member name; a correction in one place would
    // break the match with the others.
    Request<struct GameMsg_C2S_OnActiveDestoryPartyRoom, struct GameMsg_S2C_OnActiveDestoryPartyRoomRes>
        SendMsg_Party_ActiveDestoryPartyRoom;

    Push<struct GameMsg_S2C_SyncSendRewardGift> RegPushMsg_SyncSendRewardGift;
    Push<struct GameMsg_S2C_UpdateGiftValue> RegPushMsg_UpdateGiftValue;
    Push<struct GameMsg_S2C_SyncShowDancing> RegPushMsg_Party_SyncShowDancing;
    Push<struct GameMsg_S2C_SyncChangePartyInfo> RegPushMsg_Party_SyncChangePartyInfo;
    Push<struct GameMsg_S2C_SyncPartyInfo> RegPushMsg_Party_SyncPartyInfo;
    Push<struct GameMsg_S2C_SyncEnterPartyRoomInfo> RegPushMsg_Party_SyncEnterPartyRoomInfo;
    // This is the push counterpart of SendMsg_Party_OnChangePosVoiceState, with a type separate
    // from that request's reply.
    Push<struct GameMsg_S2C_SyncChangePosVoiceState> RegPushMsg_Party_SyncChangePosVoiceState;
    Push<struct GameMsg_S2C_SyncMyPartyRoomID> RegPushMsg_Party_SyncMyPartyRoomID;
    Push<struct GameMsg_S2C_PartySendGiftAnnoun> RegPushMsg_Party_SyncSendGiftAnnoun;
};

}  // namespace Modules::Network
