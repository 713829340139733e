/// The messages of VIP levels, recharges, month cards and special gifts.
#pragma once

#include "core/Game.h"
#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "features/vip/MonthCardInfo.h"
#include "features/vip/SpecialGiftChargeInfo.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- VIP levels

struct RoleVipData {
    // Held in a byte, as are the levels in m_listRecord and in the level reward's messages,
    // although the events carry a level as uint32_t.
    uint8_t m_nLevel = 0;
    bool m_bHideVIP = false;
    uint8_t m_nNameColor = 0;
    uint32_t m_nGrowth = 0;
    /// Server seconds of the last weekly reward, or 0.
    uint32_t m_nDailyRewardTime = 0;
    /// The levels whose reward has been taken.
    std::vector<uint8_t> m_listRecord;
    // The list repeats the members in the order of their declaration; a new member belongs in both
    // places.
    FIELDS(m_nLevel, m_bHideVIP, m_nNameColor, m_nGrowth, m_nDailyRewardTime, m_listRecord)
};

// Carries the whole VIP state rather than a change to it, so a receiver can replace what it holds.
struct GameMsg_S2C_SyncVipData : Message<GameMsg_S2C_SyncVipData, GameMsgType::MSG_S2C_SyncVipData> {
    RoleVipData m_vipData;
    FIELDS(m_vipData)
};

// Names the level whose reward is asked for, since each level's reward is taken separately.
struct GameMSG_C2S_GetVipLevelReward : Message<GameMSG_C2S_GetVipLevelReward, GameMsgType::MSG_C2S_GetVipLevelReward> {
    uint8_t m_nVipLevel = 0;
    FIELDS(m_nVipLevel)
};

// Repeats the level beside the result code, so the reply can be handled without remembering the
// request.
struct GameMsg_S2C_GetVipLevelRewardRes
    : Message<GameMsg_S2C_GetVipLevelRewardRes, GameMsgType::MSG_S2C_GetVipLevelRewardRes> {
    uint32_t MsgCode = 0;
    uint8_t VipLevel = 0;
    FIELDS(MsgCode, VipLevel)
};

// Has no fields: the request doesn't say which level's reward is meant. In spite of the name, the
// reward is the weekly one.
struct GameMsg_C2S_GetDailyVipReward : Message<GameMsg_C2S_GetDailyVipReward, GameMsgType::MSG_C2S_GetDailyVipReward> {
};

struct GameMsg_S2C_GetDailyVipRewardRes
    : Message<GameMsg_S2C_GetDailyVipRewardRes, GameMsgType::MSG_S2C_GetDailyVipRewardRes> {
    uint32_t MsgCode = 0;
    // Has the same width as m_nDailyRewardTime in RoleVipData, which holds the time of the last
    // weekly reward.
    uint32_t LastRewardTime = 0;
    FIELDS(MsgCode, LastRewardTime)
};

struct GameMsg_C2S_HideVip : Message<GameMsg_C2S_HideVip, GameMsgType::MSG_C2S_HideVip> {
    bool m_bHideVIP = false;
    FIELDS(m_bHideVIP)
};

// Brings the flag back with the code, so the new setting can be read from the reply itself.
struct GameMsg_S2C_HideVipRes : Message<GameMsg_S2C_HideVipRes, GameMsgType::MSG_S2C_HideVipRes> {
    uint32_t MsgCode = 0;
    bool HideVIP = false;
    FIELDS(MsgCode, HideVIP)
};

struct GameMsg_C2S_ChangeVIPNameColor
    : Message<GameMsg_C2S_ChangeVIPNameColor, GameMsgType::MSG_C2S_ChangeVIPNameColor> {
    uint8_t m_nNameColor = 0;
    FIELDS(m_nNameColor)
};

// Unlike the reply to HideVip, this one has only a code. Whoever handles it has to know the
// requested colour from elsewhere.
struct GameMsg_S2C_ChangeVIPNameColorRes
    : Message<GameMsg_S2C_ChangeVIPNameColorRes, GameMsgType::MSG_S2C_ChangeVIPNameColorRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Month cards and special gifts

/// A key that repeats makes the message malformed.
template <class Record>
void ReadByUniqueKey(WireReader& wire, OrderedMap<uint8_t, Record>& records) {
    // The pairs are read into a vector first because a map would merge repeated keys before they
    // could be counted.
    std::vector<std::pair<uint8_t, Record>> entries;
    wire(entries);
    records = {entries.begin(), entries.end()};
    // Keys 1, 2, 2 make three entries but a map of two, so the sizes differ and the read fails. By
    // then `records` has already been overwritten.
    if (records.size() != entries.size()) Fail("a key is listed twice");
}

struct GameMsg_C2S_GetMonthCardInfo : Message<GameMsg_C2S_GetMonthCardInfo, GameMsgType::MSG_C2S_GetMonthCardInfo> {};

// Month cards are keyed by a byte. Layout is written out here so that the map is read through
// ReadByUniqueKey, which refuses a repeated card.
struct GameMsg_S2C_GetMonthCardInfoRes
    : Message<GameMsg_S2C_GetMonthCardInfoRes, GameMsgType::MSG_S2C_GetMonthCardInfoRes> {
    OrderedMap<uint8_t, MonthCard> m_mapMonthCard;
    FIELDS(m_mapMonthCard)

    void Layout(WireReader& wire) { ReadByUniqueKey(wire, m_mapMonthCard); }
};

struct GameMsg_C2S_GetMonthCardDailyRewards
    : Message<GameMsg_C2S_GetMonthCardDailyRewards, GameMsgType::MSG_C2S_GetMonthCardDailyRewards> {
    uint8_t m_nMonthCardID = 0;
    FIELDS(m_nMonthCardID)
};

// GetMonthCardDailyRewardsResEventArgs carries this message whole, so listeners get the code and
// the items as well as the card.
struct GameMsg_S2C_GetMonthCardDailyRewardsRes
    : Message<GameMsg_S2C_GetMonthCardDailyRewardsRes, GameMsgType::MSG_S2C_GetMonthCardDailyRewardsRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nMonthCardID = 0;
    uint32_t m_nGotDailyRewardsTime = 0;
    std::vector<ItemInfo> m_listDailyRewards;
    FIELDS(m_nMsgCode, m_nMonthCardID, m_nGotDailyRewardsTime, m_listDailyRewards)
};

struct GameMsg_C2S_GetMonthCardRechargeRewards
    : Message<GameMsg_C2S_GetMonthCardRechargeRewards, GameMsgType::MSG_C2S_GetMonthCardRechargeRewards> {
    uint8_t m_nMonthCardID = 0;
    FIELDS(m_nMonthCardID)
};

// The matching event passes on only a month card id, so its listeners don't see the items or
// m_nCanGetTimes.
struct GameMsg_S2C_GetMonthCardRechargeRewardsRes
    : Message<GameMsg_S2C_GetMonthCardRechargeRewardsRes, GameMsgType::MSG_S2C_GetMonthCardRechargeRewardsRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nMonthCardID = 0;
    uint32_t m_nCanGetTimes = 0;
    std::vector<ItemInfo> m_listDailyRewards;
    FIELDS(m_nMsgCode, m_nMonthCardID, m_nCanGetTimes, m_listDailyRewards)
};

struct GameMsg_C2S_GetSpecialGiftInfo
    : Message<GameMsg_C2S_GetSpecialGiftInfo, GameMsgType::MSG_C2S_GetSpecialGiftInfo> {};

// Read like the month cards, with a repeated gift id refused. The byte key is why SpecialGiftData
// narrows a gift's id.
struct GameMsg_S2C_GetSpecialGiftInfoRes
    : Message<GameMsg_S2C_GetSpecialGiftInfoRes, GameMsgType::MSG_S2C_GetSpecialGiftInfoRes> {
    OrderedMap<uint8_t, SpecialGift> m_mapSpecialGift;
    FIELDS(m_mapSpecialGift)

    void Layout(WireReader& wire) { ReadByUniqueKey(wire, m_mapSpecialGift); }
};

/// A special gift has been bought.
struct GameMsg_S2C_SyncSpecialGiftRewards
    : Message<GameMsg_S2C_SyncSpecialGiftRewards, GameMsgType::MSG_S2C_SyncSpecialGiftRewards> {
    std::vector<ItemInfo> m_listRewards;
    // The gift's full record, of the same type as the values of m_mapSpecialGift, so it can stand
    // in for the entry with its m_nGiftID.
    SpecialGift m_SpecialGift;
    FIELDS(m_listRewards, m_SpecialGift)
};

// ---- Recharges

struct GameMsg_C2S_GetChargeInfo : Message<GameMsg_C2S_GetChargeInfo, GameMsgType::MSG_C2S_GetChargeInfo> {};

// m_setChargeID is a vector in spite of its name, so its type doesn't keep an id from appearing
// twice.
struct GameMsg_S2C_GetChargeInfoRes : Message<GameMsg_S2C_GetChargeInfoRes, GameMsgType::MSG_S2C_GetChargeInfoRes> {
    /// The products that have been bought at least once.
    std::vector<uint32_t> m_setChargeID;
    bool m_bCanGetFirstChargeReward = false;
    // Kept apart from the flag above because having paid doesn't tell whether the reward is still
    // waiting: true here with false above means a player who has paid and has no first reward to
    // take.
    bool m_bHasCharged = false;
    FIELDS(m_setChargeID, m_bCanGetFirstChargeReward, m_bHasCharged)
};

struct GameMsg_C2S_GetFirstChargeReward
    : Message<GameMsg_C2S_GetFirstChargeReward, GameMsgType::MSG_C2S_GetFirstChargeReward> {};

struct GameMsg_S2C_GetFirstChargeRewardRes
    : Message<GameMsg_S2C_GetFirstChargeRewardRes, GameMsgType::MSG_S2C_GetFirstChargeRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// A payment has gone through.
struct GameMsg_S2C_UpdateCharge : Message<GameMsg_S2C_UpdateCharge, GameMsgType::MSG_S2C_UpdateCharge> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nChargeID = 0;
    // The same flag as in GetChargeInfoRes, so a payment brings the first reward's state with it.
    bool m_bCanGetFirstChargeReward = false;
    std::string m_strOrderId;
    uint32_t m_nGetGem = 0;
    std::string m_strPidName;
    FIELDS(m_nMsgCode, m_nChargeID, m_bCanGetFirstChargeReward, m_strOrderId, m_nGetGem, m_strPidName)
};

}  // namespace Modules::Network
