/*
 * Tracks how far the player has claimed the level rewards, with one mark for the free track and
 * one for the paid track. Server messages overwrite the marks, and from them the code works out
 * whether the road is open and whether its red dot is lit. Buying the paid track changes which
 * mark counts. The player's role record supplies the level and the player's clock the time, so the
 * role must be loaded first.
 */
#include "commons/player/ClientPlayerLevelRoad.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/PlayerMessages.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_recharge.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

REFLECT(ClientPlayerLevelRoad);

ClientPlayerLevelRoad::ClientPlayerLevelRoad(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerLevelRoad, player);
}

uint32_t ClientPlayerLevelRoad::LevelRoadHideTime() const {
    PATCHABLE(ClientPlayerLevelRoad::LevelRoadHideTime);
    // The end of the extra time, counted from the last claim.
    return LevelRoadGotTime + Config_t_popular_config::Instance()->First().f_LevelRoadHideTime;
}

int ClientPlayerLevelRoad::GetNextLevelRoad() const {
    PATCHABLE(ClientPlayerLevelRoad::GetNextLevelRoad);
    const uint16_t level = m_player.RoleInfo()->RoleLevel;
    for (const auto* row : Config_t_level::Instance()->AllLevelReward()) {
        // The first fitting row wins, so the rows must come in rising order of level for this to
        // be the nearest one.
        if (row->f_RoleLevel <= level) continue;
        const auto basic = row->BasicReward();
        // A free player passes over levels without a basic reward. At level 10, with such a level
        // at 12 and a reward at 15, the free player gets 5 and the paid one 2. When no row fits,
        // the result is 0.
        if (IsLvRecharege || (basic && !basic->empty())) return row->f_RoleLevel - level;
    }
    return 0;
}

// More than a query: each call also refreshes IsShowLevelRoadTime, so it has to run again after a
// mark, the claim time or the paid flag changes.
bool ClientPlayerLevelRoad::IsOpenLevelReward() {
    PATCHABLE(ClientPlayerLevelRoad::IsOpenLevelReward);
    // Only the mark of the track in use counts. It is compared with every row, including levels
    // that the player has yet to reach.
    const uint16_t taken = IsLvRecharege ? GotLVAdvanceReward : GotLVBasicReward;
    const bool rewardsLeft = std::ranges::any_of(Config_t_level::Instance()->AllLevelReward(),
                                                 [taken](const Item_t_level* row) { return taken < row->f_RoleLevel; });
    // A player who has finished the free track still gets some time to buy the paid one.
    IsShowLevelRoadTime =
        !rewardsLeft && !IsLvRecharege && std::cmp_less(m_player.Clock().SavedServerTime(), LevelRoadHideTime());
    // With everything on the free track claimed at 1000 and a hide time of 600, the road stays
    // open until 1600.
    return rewardsLeft || IsShowLevelRoadTime;
}

void ClientPlayerLevelRoad::SetLevelRoadRedPoint() {
    PATCHABLE(ClientPlayerLevelRoad::SetLevelRoadRedPoint);
    // A level must have been reached to be due. On the paid track any unclaimed one counts; on the
    // free track it must also have a basic reward.
    const auto isDue = [this](const Item_t_level* row) {
        if (row->f_RoleLevel > m_player.RoleInfo()->RoleLevel) return false;
        if (IsLvRecharege) return GotLVAdvanceReward < row->f_RoleLevel;
        return GotLVBasicReward < row->f_RoleLevel && row->BasicReward();
    };
    const bool anyDue = std::ranges::any_of(Config_t_level::Instance()->AllLevelReward(), isDue);
    // The number is a mere on or off, not the count of rewards waiting.
    Clients().CRedPoint().SetTargetNum(SystemType::LevelRoad, RedPointType::LevelRoad_Num, anyDue ? 1 : 0);
}

void ClientPlayerLevelRoad::SendGetLVReward() {
    PATCHABLE(ClientPlayerLevelRoad::SendGetLVReward);
    Net().SendMsgGetLVReward(Masked, Bind(this, &ClientPlayerLevelRoad::GetLvRewardRes));
}

void ClientPlayerLevelRoad::GetLvRewardRes(const GameMsg_S2C_GetLVRewardRes& msg) {
    PATCHABLE(ClientPlayerLevelRoad::GetLvRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    const auto levels = Config_t_level::Instance();
    // Must run before the marks below are overwritten: the rewards are the difference between the
    // old and new marks, and there would be none left to show.
    const std::vector<ItemInfo> rewards = levels->GetLevelRewardByLevelDiff(
        GotLVBasicReward, msg.m_nGotLVBasicReward, GotLVAdvanceReward, msg.m_nGotLVAdvanceReward);
    GotLVBasicReward = msg.m_nGotLVBasicReward;
    GotLVAdvanceReward = msg.m_nGotLVAdvanceReward;
    // Stored before IsOpenLevelReward is called, which measures the extra time from it.
    LevelRoadGotTime = m_player.Clock().SavedServerTime();
    IsOpenLevelRoad = IsOpenLevelReward();
    SetLevelRoadRedPoint();
    Events().FireNow(this, GetLevelRewardResEventArgs::Create(rewards));
}

void ClientPlayerLevelRoad::OnSyncLevelRoadInfo(const GameMsg_S2C_SyncLevelRoadInfo& msg) {
    PATCHABLE(ClientPlayerLevelRoad::OnSyncLevelRoadInfo, msg);
    GotLVBasicReward = msg.m_nGotBasicLevel;
    GotLVAdvanceReward = msg.m_nGotAdvanceLevel;
    IsLvRecharege = msg.m_bRecharge;
    LevelRoadGotTime = msg.m_nGotRewardTime;
    // A sync opens the road whatever is left to claim; the reply to a claim is where the
    // worked-out answer is stored.
    IsOpenLevelRoad = true;
    SetLevelRoadRedPoint();
    // Asked only because it sets `IsShowLevelRoadTime`.
    IsOpenLevelReward();
}

void ClientPlayerLevelRoad::RechargeOrderBack(uint32_t chargeID) {
    PATCHABLE(ClientPlayerLevelRoad::RechargeOrderBack, chargeID);
    // Other kinds of recharge pass through here too and are ignored.
    if (Config_t_recharge::Instance()->ChargeType(chargeID) != ChargeType::LevelRoad) return;
    // Set before the red dot is worked out, which then goes by the paid mark: at level 10 with
    // that mark at 0, a reward at level 5 lights the dot at once.
    IsLvRecharege = true;
    IsShowLevelRoadTime = false;
    SetLevelRoadRedPoint();
    Events().FireNow(this, ChargeLevelRoadSucEventArgs::Create());
}

}  // namespace Modules::Client
