/// The boss fight: the player's attacks and taken steps as the server keeps them, the boss's pushed blood, and the
/// messages of attacking and taking a step's reward, with their events.
#pragma once

#include <cstdint>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "engine/reflect/Enum.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"

namespace Common {

NAMED_ENUM(FightResult, uint8_t, eLose, eTie, eWin);
/// Fire, water and thunder.
NAMED_ENUM(EBossAttackType, uint8_t, eFire, eWater, eThunder);

}  // namespace Common

namespace Modules::Network {

struct ActivityBoss {
    static constexpr Common::EActivityType kActivityType = Common::EActivityType::eFightSprite;
    /// The day of the last attack, in server seconds.
    uint32_t m_nAttackTime = 0;
    /// Attacks left today.
    uint8_t m_nAttackCount = 0;
    uint32_t m_nTotalAttackCount = 0;
    /// The steps taken, by id.
    std::vector<uint8_t> m_setGotRewards;
    FIELDS(m_nAttackTime, m_nAttackCount, m_nTotalAttackCount, m_setGotRewards)

    /// Not in the record's block: only the blood push sets it. A new list keeps the last blood of the same activity.
    uint32_t m_nBossBlood = 0;
    /// A blood push has come for `BloodActivityID`; before one has, no step counts as reached.
    bool HasBlood = false;
    uint32_t BloodActivityID = 0;

    /// The blood that the server pushed for that activity.
    void SetBlood(uint32_t blood, uint32_t activityId) {
        m_nBossBlood = blood;
        HasBlood = true;
        BloodActivityID = activityId;
    }
    /// Takes the last record's blood when it was pushed for the same activity.
    void CarryBloodFrom(const ActivityBoss& last, uint32_t activityId) {
        if (last.HasBlood && last.BloodActivityID == activityId) SetBlood(last.m_nBossBlood, activityId);
    }
};

struct GameMsg_C2S_OnActivityBossAttack
    : Message<GameMsg_C2S_OnActivityBossAttack, GameMsgType::MSG_C2S_OnActivityBossAttack> {
    uint8_t m_nAttackType = 0;
    FIELDS(m_nAttackType)
};

struct GameMsg_S2C_OnActivityBossAttackRes
    : Message<GameMsg_S2C_OnActivityBossAttackRes, GameMsgType::MSG_S2C_OnActivityBossAttackRes> {
    uint32_t m_nMsgCode = 0;
    /// A `FightResult`.
    uint8_t m_nResult = 0;
    FIELDS(m_nMsgCode, m_nResult)
};

struct GameMsg_C2S_OnActivityBossGetReward
    : Message<GameMsg_C2S_OnActivityBossGetReward, GameMsgType::MSG_C2S_OnActivityBossGetReward> {
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_OnActivityBossGetRewardRes
    : Message<GameMsg_S2C_OnActivityBossGetRewardRes, GameMsgType::MSG_S2C_OnActivityBossGetRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nRewardID = 0;
    FIELDS(m_nMsgCode, m_nRewardID)
};

struct GameMsg_S2C_SyncActivityBossBlood
    : Message<GameMsg_S2C_SyncActivityBossBlood, GameMsgType::MSG_S2C_SyncActivityBossBlood> {
    uint32_t m_nBossBlood = 0;
    FIELDS(m_nBossBlood)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct ActivityFightBossResEventAgrs : EventOf<ActivityFightBossResEventAgrs> {
    uint32_t Result = 0;
    FIELDS(Result)
};

struct ActivityFightBossGetRewardRes : EventOf<ActivityFightBossGetRewardRes> {
    uint32_t RewardID = 0;
    FIELDS(RewardID)
};

struct ActivityPushBossBloodEventAgrs : EventOf<ActivityPushBossBloodEventAgrs> {};

}  // namespace Modules::Event
