#include "features/activity/ClientActivity.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ActivityMessages.h"
#include "features/battlepass/IdolRoadMessages.h"
#include "features/player/ClientPlayer.h"
#include "features/task/TaskEvents.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

CLIENT_SYSTEM(ClientActivity, CActivity, 19);

void ClientActivity::RegisterMessage() {
    PATCHABLE(ClientActivity::RegisterMessage);
    Net().RegPushMsgSyncAllActivityData(Bind(this, &ClientActivity::PushMsgSyncAllActivityData));
    Net().RegPushMsgSyncActivityIdolRoadUpdateLevel(Bind(this, &ClientActivity::PushMsgIdolRoadUpdateLevelData));
    Net().RegPushKeepRechargeNotifyUpdateInfo(Bind(this, &ClientActivity::PushKeepRechargeNotifyUpdateInfo));
    Events().Subscribe(Bind(this, &ClientActivity::RechargeOrderBack));
    Events().Subscribe<CommitTaskResEventArgs>(Bind(this, &ClientActivity::RefTaskRedPoint));
}

void ClientActivity::RemoveMessage() {
    PATCHABLE(ClientActivity::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientActivity::RechargeOrderBack));
    Events().Unsubscribe<CommitTaskResEventArgs>(Bind(this, &ClientActivity::RefTaskRedPoint));
}

// ---- Open activities

bool ClientActivity::IsTargetAcitivtyOpen(EActivityType type) const {
    PATCHABLE(ClientActivity::IsTargetAcitivtyOpen, type);
    return m_curOpenActivityTypeDic && m_curOpenActivityTypeDic->contains(type);
}

const std::optional<OrderedMap<EActivityType, uint32_t>>& ClientActivity::CurOpenActivityTypeDic() const {
    SCRIPT_CALLABLE(ClientActivity::CurOpenActivityTypeDic);
    return m_curOpenActivityTypeDic;
}

const std::vector<uint8_t>& ClientActivity::ListOpenActivity() const {
    SCRIPT_CALLABLE(ClientActivity::ListOpenActivity);
    return m_listOpenActivity;
}

const OrderedMap<EActivityType, ActivityInfo>* ClientActivity::ActivityInfoDic() const {
    PATCHABLE(ClientActivity::ActivityInfoDic);
    if (!m_activityInfoDic) Log::Info("活动配置未初始化");
    return m_activityInfoDic ? &*m_activityInfoDic : nullptr;
}

int32_t ClientActivity::GetActivityLeftTime(EActivityType type) const {
    PATCHABLE(ClientActivity::GetActivityLeftTime, type);
    if (!m_activityInfoDic) {
        Log::Warning("Config_t_activity GetActivityLeftTime, ActivityInfoDic can not be null.");
        return 0;
    }
    const auto found = m_activityInfoDic->find(type);
    if (found == m_activityInfoDic->end()) {
        Log::Warning("Config_t_activity GetActivityLeftTime, can not find info : {}", static_cast<uint32_t>(type));
        return 0;
    }
    return found->second.LeftTime();
}

void ClientActivity::PushMsgSyncAllActivityData(const GameMsg_S2C_SyncAllActivityData& msg) {
    PATCHABLE(ClientActivity::PushMsgSyncAllActivityData, msg);
    m_curOpenActivityTypeDic.emplace();
    m_listOpenActivity = msg.m_listActivityID;
    InitOpenActivityTypeList();
    m_activityInfoDic.emplace();
    const auto& rows = Config_t_activity::Instance()->AllActivityConfigDic();
    for (const auto& [type, id] : *m_curOpenActivityTypeDic) (*m_activityInfoDic)[type] = ActivityInfo{&*rows.Find(id)};
    InitActivityConfig();
    ActivityIdolRoadData = msg.m_idolRoad;
    RechargeCumulativeData = msg.m_rechargeCumulative;
    ActivityKeepRechargeData = msg.m_keepRecharge;
    // Built from the record that came with the list: its day is the one whose tasks are under way.
    Common::KeepChargeView::ClearKeepChargeConfig();
    if (IsTargetAcitivtyOpen(EActivityType::eKeeprecharge))
        Common::KeepChargeView::InitKeepChargeConfig(m_curOpenActivityTypeDic->at(EActivityType::eKeeprecharge));
    // TODO(features/activity): the records of the other activity types, their red dots, the questionnaires handed to
    // the function tips and the main screen's count-downs of other activities.
    RefBpRedPoint();
    RefTaskRedPoint();
    RechargeCumulativeRedPoint();
    Events().FireNow(this, AllActivityDataPushEventArgs::Create());
}

void ClientActivity::InitOpenActivityTypeList() {
    PATCHABLE(ClientActivity::InitOpenActivityTypeList);
    const auto& rows = Config_t_activity::Instance()->AllActivityConfigDic();
    for (const uint8_t id : m_listOpenActivity) {
        if (const auto row = rows.Find(id)) (*m_curOpenActivityTypeDic)[row->f_Type] = id;
    }
}

void ClientActivity::InitActivityConfig() {
    PATCHABLE(ClientActivity::InitActivityConfig);
    // A copy, since a handler of the turn may close windows that ask again.
    const OrderedMap<EActivityType, uint32_t> open = *m_curOpenActivityTypeDic;
    RechargeCumulativeView::ClearRechargeCumulativeConfig();
    for (const auto& [type, id] : open) {
        if (type == EActivityType::eBp) m_bpSeason.InitBpConfig(id, Clients().CPlayer().RoleInfo()->RoleSex);
        if (type == EActivityType::eRechargeCumulative) RechargeCumulativeView::InitRechargeCumulative(id);
        Events().FireNow(this, ActivityTurnRoundEventAgrs::Create(type));
    }
}

void ClientActivity::RechargeOrderBack(const ChargeOrderResEventArgs& event) {
    PATCHABLE(ClientActivity::RechargeOrderBack, event);
    const uint32_t id = event.OrderRes.m_nChargeID;
    if (Config_t_recharge::Instance()->ChargeType(id) != ChargeType::Activity) return;
    IdolRoadRechargeBack(id);
    const auto product = Config_t_recharge::Instance()->GetConfig(id);
    if (product && product->f_ActivityType == EActivityType::eDesignerstore)
        Events().FireNow(this, ChargeCallBackDesignerstoreArgs::Create(id));
    // TODO(features/activity): the pyramid's, the angel box's and the reserve discount's purchases.
}

}  // namespace Modules::Client
