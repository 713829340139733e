// The boss fight's part of the activity client system: its attacks, rewards and blood, and the record that a new list
// of open activities brings, with the boss's blood carried over.
#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/boss/BossView.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

void ClientActivity::TakeBossRecord(const ActivityBoss& record) {
    PATCHABLE(ClientActivity::TakeBossRecord, record);
    const ActivityBoss last = ActivityBossData;
    ActivityBossData = record;
    // The list carries no blood: until the next push the boss keeps the blood it had in this activity.
    if (IsTargetAcitivtyOpen(EActivityType::eFightSprite))
        ActivityBossData.CarryBloodFrom(last, m_curOpenActivityTypeDic->at(EActivityType::eFightSprite));
}

void ClientActivity::SendFightSprite(uint8_t attackType) {
    PATCHABLE(ClientActivity::SendFightSprite, attackType);
    Net().SendOnActivityBossAttack(Masked, attackType, Bind(this, &ClientActivity::SendFightSpriteRes));
}

void ClientActivity::SendFightSpriteRes(const GameMsg_S2C_OnActivityBossAttackRes& msg) {
    PATCHABLE(ClientActivity::SendFightSpriteRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    ActivityBossData.m_nAttackTime = static_cast<uint32_t>(Clients().CPlayer().Clock().GetTodayTime());
    ++ActivityBossData.m_nTotalAttackCount;
    // Eight bits: a count already at 0 stays there rather than wrap to 255 attacks.
    if (ActivityBossData.m_nAttackCount > 0) --ActivityBossData.m_nAttackCount;
    RefFightSpriteRewardRpNum();
    RefFightCountRpNum();
    Events().FireNow(this, ActivityFightBossResEventAgrs::Create(msg.m_nResult));
}

void ClientActivity::SendActivityBossGetReward(uint8_t rewardId) {
    PATCHABLE(ClientActivity::SendActivityBossGetReward, rewardId);
    Net().SendOnActivityBossGetReward(Masked, rewardId, Bind(this, &ClientActivity::ActivityBossGetRewardRes));
}

void ClientActivity::ActivityBossGetRewardRes(const GameMsg_S2C_OnActivityBossGetRewardRes& msg) {
    PATCHABLE(ClientActivity::ActivityBossGetRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<uint8_t>& taken = ActivityBossData.m_setGotRewards;
    if (std::ranges::count(taken, msg.m_nRewardID) == 0) taken.push_back(msg.m_nRewardID);
    RefFightSpriteRewardRpNum();
    RefFightCountRpNum();
    Events().FireNow(this, ActivityFightBossGetRewardRes::Create(msg.m_nRewardID));
}

void ClientActivity::PushSyncActivityBossBlood(const GameMsg_S2C_SyncActivityBossBlood& msg) {
    PATCHABLE(ClientActivity::PushSyncActivityBossBlood, msg);
    ActivityBossData.SetBlood(msg.m_nBossBlood, Common::BossView::ActivityID());
    RefFightCountRpNum();
    RefFightSpriteRewardRpNum();
    Events().FireNow(this, ActivityPushBossBloodEventAgrs::Create());
}

}  // namespace Modules::Client
