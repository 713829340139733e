/// The continuous recharge: days on which the player buys (or spends) enough gems count, both in all and in an unbroken
/// run, and each activity day has its own gem tasks. The server counts; the client judges each reward from its record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Common {
struct Item_t_activity_keeprecharge;
}

namespace Modules::Network {

/// The player's progress. A record made before any list is on day 1 with nothing counted.
struct ActivityKeepRecharge {
    uint8_t m_nAccumDays = 0;
    /// The threshold of the last accumulated-day reward taken; every threshold up to it counts as taken.
    uint8_t m_nGotAccumDays = 0;
    /// The accumulated days have advanced; their go-recharge button stays hidden meanwhile.
    bool m_bAccumDayAct = false;
    uint8_t m_nKeepDays = 0;
    bool m_bGotKeepDaysReward = false;
    bool m_bKeepDayAct = false;
    /// The activity's day, 1 for its first.
    uint8_t m_m_nUnderwayDay = 1;
    std::vector<uint8_t> m_setGotDetailDayRecord;
    /// Gems of each day; a later pair for a day replaces an earlier one.
    std::vector<std::pair<uint8_t, uint32_t>> m_mapDetailDayRecharge;
    FIELDS(m_nAccumDays, m_nGotAccumDays, m_bAccumDayAct, m_nKeepDays, m_bGotKeepDaysReward, m_bKeepDayAct,
           m_m_nUnderwayDay, m_setGotDetailDayRecord, m_mapDetailDayRecharge)

    /// 0 for a day without gems.
    uint32_t AmountOf(uint32_t day) const;
    void SetAmount(uint8_t day, uint32_t amount);
};

struct GameMsg_C2S_KeepRecharge_GetAccumDayReward
    : Message<GameMsg_C2S_KeepRecharge_GetAccumDayReward, GameMsgType::MSG_C2S_KeepRecharge_GetAccumDayReward> {
    uint8_t m_nAccumDays = 0;
    FIELDS(m_nAccumDays)
};

struct GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes
    : Message<GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes,
              GameMsgType::MSG_S2C_KeepRecharge_GetAccumDayRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_KeepRecharge_GetKeepDayReward
    : Message<GameMsg_C2S_KeepRecharge_GetKeepDayReward, GameMsgType::MSG_C2S_KeepRecharge_GetKeepDayReward> {};

struct GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes
    : Message<GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes, GameMsgType::MSG_S2C_KeepRecharge_GetKeepDayRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_KeepRecharge_GetDetailDayReward
    : Message<GameMsg_C2S_KeepRecharge_GetDetailDayReward, GameMsgType::MSG_C2S_KeepRecharge_GetDetailDayReward> {
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes
    : Message<GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes,
              GameMsgType::MSG_S2C_KeepRecharge_GetDetailDayRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_KeepRecharge_NotifyUpdateInfo
    : Message<GameMsg_S2C_KeepRecharge_NotifyUpdateInfo, GameMsgType::MSG_S2C_KeepRecharge_NotifyUpdateInfo> {
    uint8_t m_nAccumDays = 0;
    uint8_t m_nKeepDays = 0;
    /// Today's gems.
    uint32_t m_nDetailDayAmount = 0;
    FIELDS(m_nAccumDays, m_nKeepDays, m_nDetailDayAmount)
};

}  // namespace Modules::Network

namespace Common {

enum class EChargeState : int32_t { eNotGet, eHaveReward, eHasGot, eOutTime };
/// What makes a day count.
enum class ETopTargetType : int32_t { eCharge = 1, eCost };
enum class ERightKeepType : int32_t { eNone, eCharge, eCost };
enum class EChargeTaskType : int32_t { eCharge = 1, eCost };
enum class EDayTaskGroupState : int32_t { eOnTime, eOutTime };

/// The main row, with the rewards of the role's sex chosen as it is built.
struct KeepChargeInfo {
    ETopTargetType CumulativeType{};
    uint32_t CumulativeDailyCost = 0;
    ERightKeepType KeepType{};
    uint32_t KeepDays = 0;
    std::string RewardsConfig;
    std::vector<ItemInfo> RewardsList;
    std::string ImageName;
    const Item_t_activity_keeprecharge* mCurConfig = nullptr;

    uint32_t CurKeepDays() const;
    /// Never `eOutTime`.
    EChargeState CurState() const;
    const std::string& ShowModuleConfig() const;
    static std::vector<uint32_t> Show(const std::string& modelConfig);
    std::vector<uint32_t> GrilShow() const;
    std::vector<uint32_t> BoyShow() const;
    std::vector<uint32_t> CurShow() const;
};

/// An accumulated-day reward.
struct CumulativeInfo {
    uint32_t CumulativeDays = 0;
    std::string RewardsConfig;
    std::vector<ItemInfo> RewardsList;

    uint32_t CurHoldDay() const;
    uint32_t CurGetRewardDay() const;
    int32_t MaxDay() const;
    EChargeState State() const;
};

/// A gem task of one day.
struct DailyChargeTaskInfo {
    uint32_t TargetCount = 0;
    std::string RewardsConfig;
    std::vector<ItemInfo> RewardsList;
    uint32_t TaskId = 0;
    /// 0 until a day's task list has named it.
    uint32_t SignDay = 0;

    void SetSignDay(uint32_t day) { SignDay = day; }
    uint32_t HasChargedValue() const;
    EChargeState State() const;
};

/// One activity day and its tasks.
struct ChargeTaskConfig {
    EChargeTaskType DayTaskType{};
    /// Fixed when the view is built.
    EDayTaskGroupState DayTaskGroupState{};
    std::vector<std::string> TaskList;
    uint32_t Day = 0;

    uint32_t HasChargedValue() const;
    /// The day's tasks that the detail table has, in order; built on first use, which names their day.
    const std::vector<uint32_t>& TaskIndexList();

private:
    std::optional<std::vector<uint32_t>> m_taskIndexList;
};

/// The view of the one running continuous recharge.
class KeepChargeView {
public:
    static void InitKeepChargeConfig(uint32_t activityID);
    static void ClearKeepChargeConfig();
    static uint32_t CurActivityID();
    /// Each logs, and yields nothing, while no view is built.
    static const KeepChargeInfo* MainConfig();
    static Engine::OrderedMap<uint32_t, CumulativeInfo>* CumulativeInfoDic();
    static Engine::OrderedMap<uint32_t, DailyChargeTaskInfo>* DailyChargeTaskInfoDic();
    static Engine::OrderedMap<uint32_t, ChargeTaskConfig>* ChargeTaskDic();
};

}  // namespace Common
