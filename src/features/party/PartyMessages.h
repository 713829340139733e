/// The party block's requests, replies and pushes: rooms, skins, gifts and their value, show cards and show dances,
/// the seats' voice, and the gift announcements that reach the whole server.
#pragma once

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "features/party/PartyRecords.h"
#include "net/Message.h"
#include "types/PlayerBaseInfo.h"

namespace Modules::Network {

// ---- The room

struct GameMsg_C2S_CreateParty : Message<GameMsg_C2S_CreateParty, GameMsgType::MSG_C2S_Party_CreateParty> {
    CreatePartyInfo m_CreatePartyInfo;
    FIELDS(m_CreatePartyInfo)
};

struct GameMsg_S2C_CreatePartyRes : Message<GameMsg_S2C_CreatePartyRes, GameMsgType::MSG_S2C_Party_CreatePartyRes> {
    uint32_t m_nMsgCode = 0;
    /// Carried; the client does not act on it.
    bool m_bOpenGiftReward = false;
    FIELDS(m_nMsgCode, m_bOpenGiftReward)
};

struct GameMsg_C2S_BuyRoomSkin : Message<GameMsg_C2S_BuyRoomSkin, GameMsgType::MSG_C2S_Party_BuyRoomSkin> {
    /// An `f_SkinID`.
    int32_t m_nRoomID = 0;
    FIELDS(m_nRoomID)
};

struct GameMsg_S2C_BuyRoomSkinRes : Message<GameMsg_S2C_BuyRoomSkinRes, GameMsgType::MSG_S2C_Party_BuyRoomSkinRes> {
    uint32_t m_nMsgCode = 0;
    int32_t m_nRoomID = 0;
    FIELDS(m_nMsgCode, m_nRoomID)
};

struct GameMsg_C2S_BuyShowSkin : Message<GameMsg_C2S_BuyShowSkin, GameMsgType::MSG_C2S_Party_BuyShowSkin> {
    uint32_t m_nSkinID = 0;
    FIELDS(m_nSkinID)
};

struct GameMsg_S2C_BuyShowSkinRes : Message<GameMsg_S2C_BuyShowSkinRes, GameMsgType::MSG_S2C_Party_BuyShowSkinRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nSkinID = 0;
    FIELDS(m_nMsgCode, m_nSkinID)
};

struct GameMsg_C2S_OnChangeParytInfo
    : Message<GameMsg_C2S_OnChangeParytInfo, GameMsgType::MSG_C2S_Party_OnChangePartyInfo> {
    std::string m_strName;
    /// Empty for none.
    std::string m_strPassword;
    std::string m_strDec;
    uint8_t m_nLanguage = 0;
    FIELDS(m_strName, m_strPassword, m_strDec, m_nLanguage)
};

struct GameMsg_S2C_OnChangeParytInfoRes
    : Message<GameMsg_S2C_OnChangeParytInfoRes, GameMsgType::MSG_S2C_Party_OnChangePartyInfoRes> {
    uint32_t m_nMsgCode = 0;
    std::string m_strName;
    std::string m_strPassword;
    std::string m_strDec;
    uint8_t m_nLanguage = 0;
    /// Server seconds from which the room's info may be changed again.
    uint32_t m_nNextChangePartyInfoTime = 0;
    FIELDS(m_nMsgCode, m_strName, m_strPassword, m_strDec, m_nLanguage, m_nNextChangePartyInfoTime)
};

/// To the guests: they learn only that there is a password.
struct GameMsg_S2C_SyncChangePartyInfo
    : Message<GameMsg_S2C_SyncChangePartyInfo, GameMsgType::MSG_S2C_Party_SyncChangePartyInfo> {
    std::string m_strName;
    bool m_bHasPassword = false;
    std::string m_strDec;
    uint8_t m_nLanguage = 0;
    FIELDS(m_strName, m_bHasPassword, m_strDec, m_nLanguage)
};

/// The player's own party things, at login.
struct GameMsg_S2C_SyncPartyInfo : Message<GameMsg_S2C_SyncPartyInfo, GameMsgType::MSG_S2C_Party_SyncPartyInfo> {
    std::vector<int32_t> m_setRoomSkin;
    /// Carried; the client does not act on it.
    std::vector<uint32_t> m_setShowSkin;
    /// The last show-card slot that is unlocked.
    uint8_t m_nMaxShowCardSlotIndex = 0;
    std::vector<uint16_t> m_setShowUnlockCard;
    OrderedMap<uint8_t, ShowDanceEdit> m_mapShowDanceEdit;
    FIELDS(m_setRoomSkin, m_setShowSkin, m_nMaxShowCardSlotIndex, m_setShowUnlockCard, m_mapShowDanceEdit)
};

/// Sent before the room itself on every entry into a party room.
struct GameMsg_S2C_SyncEnterPartyRoomInfo
    : Message<GameMsg_S2C_SyncEnterPartyRoomInfo, GameMsgType::MSG_S2C_Party_SyncEnterPartyRoomInfo> {
    uint32_t m_nShowSkin = 0;
    PlayerBaseInfo m_OwnerInfo;
    /// What the host received in this room.
    uint32_t m_nRoomGiftValue = 0;
    uint32_t m_nTotalGiftValue = 0;
    uint8_t m_nLanguage = 0;
    uint32_t m_nNextChangeRoomInfoTime = 0;
    uint32_t m_nCreateRoomTime = 0;
    std::string m_strDeclaration;
    /// Gifts may be sent in the room.
    bool m_nOpenReward = false;
    /// Role id to dance position.
    OrderedMap<uint32_t, uint8_t> m_mapRoleIDShowPos;
    OrderedMap<uint8_t, ShowDanceNote> m_mapShowPosShowNote;
    /// By room position.
    std::vector<bool> m_bVoiceState;
    /// Server seconds at which the host left; 0 while they are in the room.
    uint32_t m_nRoomOwnerOutTime = 0;
    FIELDS(m_nShowSkin, m_OwnerInfo, m_nRoomGiftValue, m_nTotalGiftValue, m_nLanguage, m_nNextChangeRoomInfoTime,
           m_nCreateRoomTime, m_strDeclaration, m_nOpenReward, m_mapRoleIDShowPos, m_mapShowPosShowNote,
           m_bVoiceState, m_nRoomOwnerOutTime)
};

struct GameMsg_S2C_SyncMyPartyRoomID
    : Message<GameMsg_S2C_SyncMyPartyRoomID, GameMsgType::MSG_S2C_Party_SyncMyPartyRoomID> {
    /// 0 for none.
    uint32_t m_nRoomID = 0;
    FIELDS(m_nRoomID)
};

struct GameMsg_C2S_OnActiveDestoryPartyRoom
    : Message<GameMsg_C2S_OnActiveDestoryPartyRoom, GameMsgType::MSG_C2S_Party_OnActiveDestory> {};

struct GameMsg_S2C_OnActiveDestoryPartyRoomRes
    : Message<GameMsg_S2C_OnActiveDestoryPartyRoomRes, GameMsgType::MSG_S2C_Party_OnActiveDestoryRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- The seats' voice

struct GameMsg_C2S_OnChangePosVoiceState
    : Message<GameMsg_C2S_OnChangePosVoiceState, GameMsgType::MSG_C2S_Party_OnChangePosVoiceState> {
    uint8_t m_nPos = 0;
    bool m_bOpen = false;
    FIELDS(m_nPos, m_bOpen)
};

struct GameMsg_S2C_OnChangePosVoiceStateRes
    : Message<GameMsg_S2C_OnChangePosVoiceStateRes, GameMsgType::MSG_S2C_Party_OnChangePosVoiceStateRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_SyncChangePosVoiceState
    : Message<GameMsg_S2C_SyncChangePosVoiceState, GameMsgType::MSG_S2C_Party_SyncChangePosVoiceState> {
    uint8_t m_nPos = 0;
    bool m_bOpen = false;
    FIELDS(m_nPos, m_bOpen)
};

// ---- Gifts and their value

struct GameMsg_C2S_SendRewardGift : Message<GameMsg_C2S_SendRewardGift, GameMsgType::MSG_C2S_Party_SendGift> {
    uint32_t m_nTargetID = 0;
    /// The gift's item id.
    uint32_t m_nGiftID = 0;
    uint16_t m_nCount = 0;
    FIELDS(m_nTargetID, m_nGiftID, m_nCount)
};

struct GameMsg_S2C_SendRewardGiftRes
    : Message<GameMsg_S2C_SendRewardGiftRes, GameMsgType::MSG_S2C_Party_SendGiftRes> {
    uint32_t m_nMsgCode = 0;
    /// The sender's gift-giving value now.
    uint32_t m_nTotalGoldMasterValue = 0;
    FIELDS(m_nMsgCode, m_nTotalGoldMasterValue)
};

/// To the room.
struct GameMsg_S2C_SyncSendRewardGift
    : Message<GameMsg_S2C_SyncSendRewardGift, GameMsgType::MSG_S2C_Party_NotifySendGift> {
    PlayerBaseInfo m_Sender;
    PlayerBaseInfo m_Receiver;
    uint32_t m_nGiftID = 0;
    uint16_t m_nCount = 0;
    /// What the receiver gained.
    uint32_t m_nAddGiftValue = 0;
    FIELDS(m_Sender, m_Receiver, m_nGiftID, m_nCount, m_nAddGiftValue)
};

/// To the receiver.
struct GameMsg_S2C_UpdateGiftValue : Message<GameMsg_S2C_UpdateGiftValue, GameMsgType::MSG_S2C_Party_UpdateGiftValue> {
    /// All that the player ever received.
    uint32_t m_nTotalGiftValue = 0;
    /// What is left to exchange.
    uint32_t m_nCurrGiftValue = 0;
    FIELDS(m_nTotalGiftValue, m_nCurrGiftValue)
};

/// A gift sent in some party room, to the whole server.
struct GameMsg_S2C_PartySendGiftAnnoun
    : Message<GameMsg_S2C_PartySendGiftAnnoun, GameMsgType::MSG_S2C_Party_OnSendGiftAnnoun> {
    PlayerBaseInfo m_Sender;
    PlayerBaseInfo m_Receiver;
    std::string m_strRoomName;
    uint32_t m_nRoomID = 0;
    uint32_t m_nGiftID = 0;
    uint16_t m_nCount = 0;
    FIELDS(m_Sender, m_Receiver, m_strRoomName, m_nRoomID, m_nGiftID, m_nCount)
};

struct GameMsg_C2S_OnGiftValueExchangeGem
    : Message<GameMsg_C2S_OnGiftValueExchangeGem, GameMsgType::MSG_C2S_Party_OnGiftValueExchangeGem> {
    /// The gems wanted, not the gift value given.
    int32_t m_nGemCount = 0;
    FIELDS(m_nGemCount)
};

struct GameMsg_S2C_OnGiftValueExchangeGemRes
    : Message<GameMsg_S2C_OnGiftValueExchangeGemRes, GameMsgType::MSG_S2C_Party_OnGiftValueExchangeGemRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nCurrGiftValue = 0;
    FIELDS(m_nMsgCode, m_nCurrGiftValue)
};

// ---- Show cards and show dances

/// Unlocks the next locked slot.
struct GameMsg_C2S_OnBuyShowCardSlot
    : Message<GameMsg_C2S_OnBuyShowCardSlot, GameMsgType::MSG_C2S_Party_OnBuyShowCardSlot> {};

struct GameMsg_S2C_OnBuyShowCardSlotRes
    : Message<GameMsg_S2C_OnBuyShowCardSlotRes, GameMsgType::MSG_S2C_Party_OnBuyShowCardSlotRes> {
    uint32_t m_nMsgCode = 0;
    /// The last slot that is unlocked now.
    uint8_t m_nSlotIndex = 0;
    FIELDS(m_nMsgCode, m_nSlotIndex)
};

struct GameMsg_C2S_OnBuyShowCard : Message<GameMsg_C2S_OnBuyShowCard, GameMsgType::MSG_C2S_Party_OnBuyShowCard> {
    std::vector<uint16_t> m_setUnlockShowCard;
    FIELDS(m_setUnlockShowCard)
};

struct GameMsg_S2C_OnBuyShowCardRes
    : Message<GameMsg_S2C_OnBuyShowCardRes, GameMsgType::MSG_S2C_Party_OnBuyShowCardRes> {
    uint32_t m_nMsgCode = 0;
    /// The cards that the purchase gave.
    std::vector<uint16_t> m_setUnlockShowCard;
    FIELDS(m_nMsgCode, m_setUnlockShowCard)
};

struct GameMsg_C2S_OnShowDanceEdit
    : Message<GameMsg_C2S_OnShowDanceEdit, GameMsgType::MSG_C2S_Party_OnShowDanceEdit> {
    ShowDanceEdit m_ShowDanceEdit;
    FIELDS(m_ShowDanceEdit)
};

struct GameMsg_S2C_OnShowDanceEditRes
    : Message<GameMsg_S2C_OnShowDanceEditRes, GameMsgType::MSG_S2C_Party_OnShowDanceEditRes> {
    uint32_t m_nMsgCode = 0;
    /// As the server stored it.
    ShowDanceEdit m_ShowDanceEdit;
    FIELDS(m_nMsgCode, m_ShowDanceEdit)
};

/// Starts or stops the sender's show dance. The server takes the dance from the saved edit and reads an empty note
/// in its place, whatever the message holds, so the note always travels empty.
struct GameMsg_C2S_OnShowDancing : Message<GameMsg_C2S_OnShowDancing, GameMsgType::MSG_C2S_Party_OnShowDancing> {
    void Layout(WireWriter& wire) const { wire(m_nTargetID, m_bUpDancing, m_nPos, m_nShowEditID, ShowDanceNote()); }
    void Layout(WireReader& wire) { wire(m_nTargetID, m_bUpDancing, m_nPos, m_nShowEditID, m_ShowDanceNote); }

    uint32_t m_nTargetID = 0;
    /// True to start.
    bool m_bUpDancing = false;
    uint8_t m_nPos = 0;
    /// 0 when stopping.
    uint8_t m_nShowEditID = 0;
    ShowDanceNote m_ShowDanceNote;
    FIELDS(m_nTargetID, m_bUpDancing, m_nPos, m_nShowEditID, m_ShowDanceNote)
};

struct GameMsg_S2C_OnShowDancingRes
    : Message<GameMsg_S2C_OnShowDancingRes, GameMsgType::MSG_S2C_Party_OnShowDancingRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// To the room, the dancer included.
struct GameMsg_S2C_SyncShowDancing
    : Message<GameMsg_S2C_SyncShowDancing, GameMsgType::MSG_S2C_Party_SyncShowDancing> {
    bool m_bUpDancing = false;
    /// Carried; the client does not act on it.
    uint32_t m_nRoleIDSender = 0;
    uint32_t m_nRoleIDReceive = 0;
    uint8_t m_nPos = 0;
    /// Not read when stopping.
    ShowDanceNote m_ShowDanceNote;
    FIELDS(m_bUpDancing, m_nRoleIDSender, m_nRoleIDReceive, m_nPos, m_ShowDanceNote)
};

}  // namespace Modules::Network
