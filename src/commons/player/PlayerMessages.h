/// The messages of the role's balances, level, profile, guide and level road, and of other players' records.
#pragma once

#include "commons/player/BeautifyInfo.h"
#include "commons/player/PlayerInfo.h"
#include "commons/player/PlayerSwitch.h"
#include "net/Message.h"
#include "types/CurrencyPurchaseType.h"
#include "types/CurrencyType.h"
#include "types/ModelShowInfo.h"

namespace Modules::Network {

// ---- Balances, level and switches

struct GameMsg_S2C_RefreshCurrency : Message<GameMsg_S2C_RefreshCurrency, GameMsgType::MSG_S2C_RefreshCurrency> {
    // Says which balance the value replaces. One message carries one currency, so a change to two
    // balances takes two messages.
    CurrencyType m_nCurrencyType = CurrencyType::Min;
    /// The new balance.
    uint32_t m_nValue = 0;
    // The message has no `Layout` of its own, so this list is what describes it to the wire. Here
    // and below, the order and the types of the fields are part of the protocol.
    FIELDS(m_nCurrencyType, m_nValue)
};

// Brings the experience along with the level, so that both can be replaced together;
// `GameMsg_S2C_RefreshExp` is for a change that leaves the level alone.
struct GameMsg_S2C_RefreshLevel : Message<GameMsg_S2C_RefreshLevel, GameMsgType::MSG_S2C_RefreshLevel> {
    uint16_t m_nLevel = 0;
    uint32_t m_nExp = 0;
    FIELDS(m_nLevel, m_nExp)
};

struct GameMsg_S2C_RefreshExp : Message<GameMsg_S2C_RefreshExp, GameMsgType::MSG_S2C_RefreshExp> {
    uint32_t m_nExp = 0;
    FIELDS(m_nExp)
};

struct GameMsg_S2C_SyncCurrencyPurchase
    : Message<GameMsg_S2C_SyncCurrencyPurchase, GameMsgType::MSG_S2C_SyncCurrencyPurchase> {
    /// Today's purchases.
    OrderedMap<ECurrencyPurchaseType, uint8_t> m_mapCurrencyPurchase;
    // Each count is one byte, so it can be 255 at most.
    FIELDS(m_mapCurrencyPurchase)
};

// Names only the kind of purchase; neither an amount nor a price is sent.
struct GameMsg_C2S_CurrencyPurchase : Message<GameMsg_C2S_CurrencyPurchase, GameMsgType::MSG_C2S_CurrencyPurchase> {
    ECurrencyPurchaseType m_nType = ECurrencyPurchaseType::ECurrencyPurchaseType_None;
    FIELDS(m_nType)
};

// Holds neither the kind bought nor the new balance. Balances and purchase counts have messages of
// their own above.
struct GameMsg_S2C_CurrencyPurchaseRes
    : Message<GameMsg_S2C_CurrencyPurchaseRes, GameMsgType::MSG_S2C_CurrencyPurchaseRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Has no reply.
struct GameMsg_C2S_UpdatePlayerSwitch
    : Message<GameMsg_C2S_UpdatePlayerSwitch, GameMsgType::MSG_C2S_UpdatePlayerSwitch> {
    // A map, so a switch that is absent differs from one that is present and false.
    PlayerSwitches m_mapPlayerSwitch;
    FIELDS(m_mapPlayerSwitch)
};

// ---- The profile

struct GameMsg_C2S_ChangeRoleName : Message<GameMsg_C2S_ChangeRoleName, GameMsgType::MSG_C2S_ChangeRoleName> {
    std::string m_strName;
    FIELDS(m_strName)
};

// Repeats the name beside the code, so the handler can fill `ChangeRoleNameResEventArgs` without
// remembering the request.
struct GameMsg_S2C_ChangeRoleNameRes : Message<GameMsg_S2C_ChangeRoleNameRes, GameMsgType::MSG_S2C_ChangeRoleNameRes> {
    uint32_t m_nMsgCode = 0;
    std::string m_strName;
    FIELDS(m_nMsgCode, m_strName)
};

struct GameMsg_C2S_ChangeRoleSignature
    : Message<GameMsg_C2S_ChangeRoleSignature, GameMsgType::MSG_C2S_ChangeRoleSignature> {
    std::string m_szNewSignature;
    FIELDS(m_szNewSignature)
};

// Repeats the text, as the reply to a name change does.
struct GameMsg_S2C_ChangeRoleSignatureRes
    : Message<GameMsg_S2C_ChangeRoleSignatureRes, GameMsgType::MSG_S2C_ChangeRoleSignatureRes> {
    uint32_t m_nMsgCode = 0;
    std::string m_szNewSignature;
    FIELDS(m_nMsgCode, m_szNewSignature)
};

struct GameMsg_C2S_ChangeHeadPhoto : Message<GameMsg_C2S_ChangeHeadPhoto, GameMsgType::MSG_C2S_ChangeHeadPhoto> {
    // One byte, like `RoleInfoData::HeadIcon`: ids end at 255, and 300 would be cut to 44. Head
    // frames have 32 bits.
    uint8_t m_nHeadPhotoID = 0;
    FIELDS(m_nHeadPhotoID)
};

// Does not repeat the id, so whoever handles the reply must know from elsewhere which photo was
// asked for. The replies for the head frame, the labels and the face are the same.
struct GameMsg_S2C_ChangeHeadPhotoRes
    : Message<GameMsg_S2C_ChangeHeadPhotoRes, GameMsgType::MSG_S2C_ChangeHeadPhotoRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangeHeadFrame : Message<GameMsg_C2S_ChangeHeadFrame, GameMsgType::MSG_C2S_ChangeHeadFrame> {
    uint32_t m_nHeadFrameID = 0;
    FIELDS(m_nHeadFrameID)
};

struct GameMsg_S2C_ChangeHeadFrameRes
    : Message<GameMsg_S2C_ChangeHeadFrameRes, GameMsgType::MSG_S2C_ChangeHeadFrameRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangeLabel : Message<GameMsg_C2S_ChangeLabel, GameMsgType::MSG_C2S_ChangeLabel> {
    // All three mood labels in one number, the packed form that `RoleInfoData::SetLabelGroup`
    // takes apart.
    uint32_t m_nLabelGroup = 0;
    FIELDS(m_nLabelGroup)
};

struct GameMsg_S2C_ChangeLabelRes : Message<GameMsg_S2C_ChangeLabelRes, GameMsgType::MSG_S2C_ChangeLabelRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangeFaceInfo : Message<GameMsg_C2S_ChangeFaceInfo, GameMsgType::MSG_C2S_ChangeFaceInfo> {
    /// In brushes, and in beauty liquid.
    uint16_t m_nModelItemPrice = 0;
    uint16_t m_nFaceDataPrice = 0;
    // Bare ids with no body part beside them, unlike the map in `GameMsg_C2S_CreateRole`, so their
    // order in the list matters.
    std::vector<uint16_t> m_listModelItem;
    std::vector<uint8_t> m_listFaceData;
    FIELDS(m_nModelItemPrice, m_nFaceDataPrice, m_listModelItem, m_listFaceData)
};

struct GameMsg_S2C_ChangeFaceInfoRes : Message<GameMsg_S2C_ChangeFaceInfoRes, GameMsgType::MSG_S2C_ChangeFaceInfoRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_SyncVisitorList : Message<GameMsg_S2C_SyncVisitorList, GameMsgType::MSG_S2C_SyncVisitorList> {
    // The same records as `PlayerInfo::m_listVisitor`, sent here without the rest of the profile.
    std::vector<VisitorInfo> m_listVisitor;
    FIELDS(m_listVisitor)
};

// ---- Beautify items

struct GameMSG_S2C_SyncBeautifyInfo : Message<GameMSG_S2C_SyncBeautifyInfo, GameMsgType::MSG_S2C_SyncBeautifyInfo> {
    BeautifyInfo m_beautifyInfo;
    FIELDS(m_beautifyInfo)
};

struct GameMsg_C2S_BeautifySetting : Message<GameMsg_C2S_BeautifySetting, GameMsgType::MSG_C2S_BeautifySetting> {
    // The type goes with the id in each beautify message, so an id should be looked up only
    // together with its type.
    EBeautifyType m_nBeautifyType = EBeautifyType::None;
    uint32_t m_nBeautifyID = 0;
    FIELDS(m_nBeautifyType, m_nBeautifyID)
};

// Repeats the type and the id, so the reply can be handled without the request at hand.
// `GameMsg_S2C_BeautifyBuyRes` has the same fields.
struct GameMsg_S2C_BeautifySettingRes
    : Message<GameMsg_S2C_BeautifySettingRes, GameMsgType::MSG_S2C_BeautifySettingRes> {
    uint32_t m_nMsgCode = 0;
    EBeautifyType m_nBeautifyType = EBeautifyType::None;
    uint32_t m_nBeautifyID = 0;
    FIELDS(m_nMsgCode, m_nBeautifyType, m_nBeautifyID)
};

struct GameMsg_C2S_BeautifyBuy : Message<GameMsg_C2S_BeautifyBuy, GameMsgType::MSG_C2S_BeautifyBuy> {
    EBeautifyType m_nBeautifyType = EBeautifyType::None;
    uint32_t m_nBeautifyID = 0;
    FIELDS(m_nBeautifyType, m_nBeautifyID)
};

struct GameMsg_S2C_BeautifyBuyRes : Message<GameMsg_S2C_BeautifyBuyRes, GameMsgType::MSG_S2C_BeautifyBuyRes> {
    uint32_t m_nMsgCode = 0;
    EBeautifyType m_nBeautifyType = EBeautifyType::None;
    uint32_t m_nBeautifyID = 0;
    FIELDS(m_nMsgCode, m_nBeautifyType, m_nBeautifyID)
};

// A notice and not a reply, so it has no code to check.
struct GameMsg_S2C_NotifyUnlockBeautify
    : Message<GameMsg_S2C_NotifyUnlockBeautify, GameMsgType::MSG_S2C_NotifyUnlockBeautify> {
    EBeautifyType m_nType = EBeautifyType::None;
    uint32_t m_nID = 0;
    FIELDS(m_nType, m_nID)
};

struct GameMsg_C2S_EquipAnimCard : Message<GameMsg_C2S_EquipAnimCard, GameMsgType::MSG_C2S_EquipAnimCard> {
    /// 0 takes the card off.
    uint32_t m_nCardID = 0;
    FIELDS(m_nCardID)
};

// Has no card id, so the reply alone does not tell putting a card on from taking one off.
struct GameMsg_S2C_EquipAnimCardRes : Message<GameMsg_S2C_EquipAnimCardRes, GameMsgType::MSG_S2C_EquipAnimCardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Other players

struct GameMsg_C2S_GetRoleInfo : Message<GameMsg_C2S_GetRoleInfo, GameMsgType::MSG_C2S_GetRoleInfo> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

// Has no code. The record's own `m_nRoleID` tells whose it is.
struct GameMsg_S2C_GetRoleInfoRes : Message<GameMsg_S2C_GetRoleInfoRes, GameMsgType::MSG_S2C_GetRoleInfoRes> {
    // Has its own `Layout`, which the wire needs because the background is a byte in the struct
    // but travels as 32 bits.
    PlayerInfo m_playerInfo;
    FIELDS(m_playerInfo)
};

// The window that asks is not sent, so the client must keep it for
// `GetPlayerShowInfoResEventArgs::CurrUIFlag`.
struct GameMsg_C2S_GetPlayerShowInfo : Message<GameMsg_C2S_GetPlayerShowInfo, GameMsgType::MSG_C2S_GetPlayerShowInfo> {
    uint32_t m_nQueryRoleID = 0;
    FIELDS(m_nQueryRoleID)
};

struct GameMsg_S2C_GetPlayerShowInfoRes
    : Message<GameMsg_S2C_GetPlayerShowInfoRes, GameMsgType::MSG_S2C_GetPlayerShowInfoRes> {
    ModelShowInfo m_aPlayerShowInfo;
    FIELDS(m_aPlayerShowInfo)
};

// ---- Rewards

struct GameMsg_C2S_ExchangeGiftCode : Message<GameMsg_C2S_ExchangeGiftCode, GameMsgType::MSG_C2S_ExchangeGiftCode> {
    std::string m_strGiftCode;
    FIELDS(m_strGiftCode)
};

// The matching event is fired after a refusal too, so check the code before using the reward id.
struct GameMsg_S2C_ExchangeGiftCodeRes
    : Message<GameMsg_S2C_ExchangeGiftCodeRes, GameMsgType::MSG_S2C_ExchangeGiftCodeRes> {
    uint32_t m_nMsgCode = 0;
    /// A row of `Config_t_gift_code_exchange`.
    uint16_t m_nRewardID = 0;
    FIELDS(m_nMsgCode, m_nRewardID)
};

// Has no fields: the message type is the whole request.
struct GameMsg_C2S_GetFirstBindReward
    : Message<GameMsg_C2S_GetFirstBindReward, GameMsgType::MSG_C2S_GetFirstBindReward> {};

struct GameMsg_S2C_GetFirstBindRewardRes
    : Message<GameMsg_S2C_GetFirstBindRewardRes, GameMsgType::MSG_S2C_GetFirstBindRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- The guide and the level road

struct GameMsg_C2S_SyncGuideInfo : Message<GameMsg_C2S_SyncGuideInfo, GameMsgType::MSG_C2S_SyncGuideInfo> {
    /// The finished step.
    uint16_t m_nID = 0;
    FIELDS(m_nID)
};

// Does not repeat the step that was reported.
struct GameMsg_S2C_SyncGuideInfoRes : Message<GameMsg_S2C_SyncGuideInfoRes, GameMsgType::MSG_S2C_SyncGuideInfoRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_SkipGuide : Message<GameMsg_C2S_SkipGuide, GameMsgType::MSG_C2S_SkipGuide> {};

// Brings a list of guide ids, as wide as `GameMsg_C2S_SyncGuideInfo::m_nID`, and no code.
struct GameMsg_S2C_SkipGuideRes : Message<GameMsg_S2C_SkipGuideRes, GameMsgType::MSG_S2C_SkipGuideRes> {
    std::vector<uint16_t> m_listGuide;
    FIELDS(m_listGuide)
};

struct GameMsg_C2S_GetLVReward : Message<GameMsg_C2S_GetLVReward, GameMsgType::MSG_C2S_GetLVReward> {};

// Brings no items, although `GetLevelRewardResEventArgs` carries a list of them; that list has to
// come from elsewhere.
struct GameMsg_S2C_GetLVRewardRes : Message<GameMsg_S2C_GetLVRewardRes, GameMsgType::MSG_S2C_GetLVRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint16_t m_nGotLVBasicReward = 0;
    uint16_t m_nGotLVAdvanceReward = 0;
    FIELDS(m_nMsgCode, m_nGotLVBasicReward, m_nGotLVAdvanceReward)
};

// The fuller state of the level road: the reply to a claim has neither the flag nor the time.
struct GameMsg_S2C_SyncLevelRoadInfo : Message<GameMsg_S2C_SyncLevelRoadInfo, GameMsgType::MSG_S2C_SyncLevelRoadInfo> {
    bool m_bRecharge = false;
    uint16_t m_nGotBasicLevel = 0;
    uint16_t m_nGotAdvanceLevel = 0;
    uint32_t m_nGotRewardTime = 0;
    FIELDS(m_bRecharge, m_nGotBasicLevel, m_nGotAdvanceLevel, m_nGotRewardTime)
};

}  // namespace Modules::Network
