/// The party room block: party rooms, gifts and show dances.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct PartyRoomMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_PARTY> {
    Slot<struct GameMsg_S2C_CreatePartyRes> createPartyRes;
    Slot<struct GameMsg_S2C_BuyRoomSkinRes> buyRoomSkinRes;
    Slot<struct GameMsg_S2C_BuyShowSkinRes> buyShowSkinRes;
    Slot<struct GameMsg_S2C_SendRewardGiftRes> sendRewardGiftRes;
    Slot<struct GameMsg_S2C_SyncSendRewardGift> syncSendRewardGift;
    Slot<struct GameMsg_S2C_UpdateGiftValue> updateGiftValue;
    Slot<struct GameMsg_S2C_OnShowDancingRes> onShowDancingRes;
    Slot<struct GameMsg_S2C_SyncShowDancing> syncShowDancing;
    Slot<struct GameMsg_S2C_OnShowDanceEditRes> onShowDanceEditRes;
    Slot<struct GameMsg_S2C_OnChangeParytInfoRes> onChangePartyInfoRes;
    Slot<struct GameMsg_S2C_SyncChangePartyInfo> syncChangePartyInfo;
    Slot<struct GameMsg_S2C_SyncPartyInfo> syncPartyInfo;
    Slot<struct GameMsg_S2C_SyncEnterPartyRoomInfo> syncEnterPartyRoomInfo;
    Slot<struct GameMsg_S2C_OnBuyShowCardSlotRes> onBuyShowCardSlotRes;
    Slot<struct GameMsg_S2C_OnGiftValueExchangeGemRes> onGiftValueExchangeGemRes;
    Slot<struct GameMsg_S2C_OnBuyShowCardRes> onBuyShowCardRes;
    Slot<struct GameMsg_S2C_OnChangePosVoiceStateRes> onChangePosVoiceState;
    Slot<struct GameMsg_S2C_SyncChangePosVoiceState> syncChangePosVoiceState;
    Slot<struct GameMsg_S2C_SyncMyPartyRoomID> syncMyPartyRoomID;
    Slot<struct GameMsg_S2C_OnActiveDestoryPartyRoomRes> onActiveDestoryPartyRoomRes;
    Slot<struct GameMsg_S2C_PartySendGiftAnnoun> syncPartySendGiftAnnoun;
};

class PartyRoomOperations {
    using Slots = PartyRoomMsgProcesser;

public:
    Request<struct GameMsg_C2S_CreateParty, &Slots::createPartyRes> SendMsg_Party_CreateParty;
    Request<struct GameMsg_C2S_BuyRoomSkin, &Slots::buyRoomSkinRes> SendMsg_Party_BuyRoomSkin;
    Request<struct GameMsg_C2S_BuyShowSkin, &Slots::buyShowSkinRes> SendMsg_Party_BuyShowSkin;
    Request<struct GameMsg_C2S_SendRewardGift, &Slots::sendRewardGiftRes> SendMsg_Party_SendRewardGift;
    Request<struct GameMsg_C2S_OnShowDancing, &Slots::onShowDancingRes> SendMsg_Party_OnShowDancing;
    Request<struct GameMsg_C2S_OnShowDanceEdit, &Slots::onShowDanceEditRes> SendMsg_Party_OnShowDanceEdit;
    Request<struct GameMsg_C2S_OnChangeParytInfo, &Slots::onChangePartyInfoRes> SendMsg_Party_OnChangePartyInfo;
    Request<struct GameMsg_C2S_OnBuyShowCardSlot, &Slots::onBuyShowCardSlotRes> SendMsg_Party_OnBuyShowCardSlot;
    Request<struct GameMsg_C2S_OnGiftValueExchangeGem, &Slots::onGiftValueExchangeGemRes>
        SendMsg_Party_OnGiftValueExchangeGem;
    Request<struct GameMsg_C2S_OnBuyShowCard, &Slots::onBuyShowCardRes> SendMsg_Party_OnBuyShowCard;
    Request<struct GameMsg_C2S_OnChangePosVoiceState, &Slots::onChangePosVoiceState>
        SendMsg_Party_OnChangePosVoiceState;
    Request<struct GameMsg_C2S_OnActiveDestoryPartyRoom, &Slots::onActiveDestoryPartyRoomRes>
        SendMsg_Party_ActiveDestoryPartyRoom;

    Push<&Slots::syncSendRewardGift> RegPushMsg_SyncSendRewardGift;
    Push<&Slots::updateGiftValue> RegPushMsg_UpdateGiftValue;
    Push<&Slots::syncShowDancing> RegPushMsg_Party_SyncShowDancing;
    Push<&Slots::syncChangePartyInfo> RegPushMsg_Party_SyncChangePartyInfo;
    Push<&Slots::syncPartyInfo> RegPushMsg_Party_SyncPartyInfo;
    Push<&Slots::syncEnterPartyRoomInfo> RegPushMsg_Party_SyncEnterPartyRoomInfo;
    Push<&Slots::syncChangePosVoiceState> RegPushMsg_Party_SyncChangePosVoiceState;
    Push<&Slots::syncMyPartyRoomID> RegPushMsg_Party_SyncMyPartyRoomID;
    Push<&Slots::syncPartySendGiftAnnoun> RegPushMsg_Party_SyncSendGiftAnnoun;
};

}  // namespace Modules::Network
