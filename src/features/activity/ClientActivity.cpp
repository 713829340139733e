/*
 * Keeps the client's picture of the open activities and rebuilds it whole whenever the server
 * pushes its list. The push fills a map from type to id and one from type to `ActivityInfo`, sets
 * up the views of each open type, stores the players' records and then tells the rest of the
 * client by events. Queries about openness and time left read those two maps, which are empty
 * optionals until the first push. Finished recharge orders come in as events and are passed to the
 * activity that sold them.
 */
#include "features/activity/ClientActivity.h"

#include <algorithm>

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/activity/OpenActivities.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ActivityListMessages.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/angelbox/AngelBoxView.h"
#include "features/activity/bingo/BingoView.h"
#include "features/activity/boss/BossView.h"
#include "features/activity/celebration/CelebrationView.h"
#include "features/activity/danceparty/DancePartyView.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "features/activity/designerstore/DesignerStoreView.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/activity/limitbuy/LimitBuyView.h"
#include "features/activity/pyramid/PyramidView.h"
#include "features/activity/reservediscount/ReserveDiscountView.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDEvents.h"
#include "features/mail/MailEvents.h"
#include "features/task/TaskEvents.h"
#include "features/vip/ClientRecharge.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

CLIENT_SYSTEM(ClientActivity, CActivity, 19);

namespace {

/// The open activity of that type; every open type has its info from the same list.
const ActivityInfo* OpenInfo(EActivityType type) {
    const ClientActivity& activities = Clients().CActivity();
    // `at` relies on both maps having the same keys. `PushMsgSyncAllActivityData` fills one right
    // after the other and fires its first event only then, so no handler meets a type that has no
    // info.
    return activities.IsTargetAcitivtyOpen(type) ? &activities.ActivityInfoDic()->at(type) : nullptr;
}

// The constant exists for its initialiser, which hands the readers to `OpenActivities` during
// static initialisation; the comma operator supplies the value. The lambdas reach for `Clients()`
// only when called. `leftTime` and `daysLeft` dereference the info unchecked, so they may be asked
// only about an open type, which `rowOf` tells by a row that is not null.
const bool kOpenActivitiesRead = (OpenActivities::ReadFrom({
                                      .rowOf = [](EActivityType type) -> const Item_t_activity* {
                                          const ActivityInfo* info = OpenInfo(type);
                                          return info ? info->config : nullptr;
                                      },
                                      .leftTime = [](EActivityType type) { return OpenInfo(type)->LeftTime(); },
                                      .daysLeft = [](EActivityType type) { return OpenInfo(type)->LimitCoverToDay(); },
                                  }),
                                  true);

}  // namespace

// Ties the server's pushes and the events of other features to this object. An event subscribed
// here needs its counterpart in `RemoveMessage`, with the same event type and method.
void ClientActivity::RegisterMessage() {
    PATCHABLE(ClientActivity::RegisterMessage);
    Net().RegPushMsgSyncAllActivityData(Bind(this, &ClientActivity::PushMsgSyncAllActivityData));
    Net().RegNotifyDanceReward(Bind(this, &ClientActivity::PushMsgDancePartyRewardsData));
    Net().RegPushMsgActivityGroupBuySyncMember(Bind(this, &ClientActivity::PushActivityGroupBuySyncMember));
    Net().RegPushMsgActivityGroupNotifyInvite(Bind(this, &ClientActivity::PushActivityGroupNotifyInvite));
    Net().RegPushMsgActivityGroupNotifyMemberIn(Bind(this, &ClientActivity::PushActivityGroupNotifyMemberIn));
    Net().RegPushMsgActivityGroupNotifyMemberOut(Bind(this, &ClientActivity::PushActivityGroupNotifyMemberOut));
    Net().RegPushMsgActivityGroupNotifyMemberState(
        Bind(this, &ClientActivity::PushActivityGroupNotifyUpdateMemberState));
    Net().RegPushMsgSyncActivityBossBlood(Bind(this, &ClientActivity::PushSyncActivityBossBlood));
    Net().RegPushMsgSyncAllSyncProcessNum(Bind(this, &ClientActivity::PushActivityReserveDiscountProcessNum));
    Net().RegPushAngelBoxNewCode(Bind(this, &ClientActivity::PushActivityAngelBoxNewCode));
    Net().RegPushMsgSyncInviteProgress(Bind(this, &ClientActivity::PushInviteProgress));
    // The event type follows from the handler's parameter, `ChargeOrderResEventArgs`; the
    // subscriptions below name theirs.
    Events().Subscribe(Bind(this, &ClientActivity::RechargeOrderBack));
    Events().Subscribe<CommitTaskResEventArgs>(Bind(this, &ClientActivity::RefTaskRedPoint));
    Events().Subscribe<RefreshTaskInfoEventArgs>(Bind(this, &ClientActivity::RefTaskRedPoint));
    // An attachment may have been bingo stamps.
    Events().Subscribe<MailGetItemResEventArgs>(Bind(this, &ClientActivity::ComputBingoRedPoint));
    Events().Subscribe<MailGetAllItemResEventArgs>(Bind(this, &ClientActivity::ComputBingoRedPoint));
}

void ClientActivity::RemoveMessage() {
    PATCHABLE(ClientActivity::RemoveMessage);
    // No handle was kept from subscribing, so each handler is found again by an equal binding:
    // object and method must match those given in `RegisterMessage`.
    Events().Unsubscribe(Bind(this, &ClientActivity::RechargeOrderBack));
    Events().Unsubscribe<CommitTaskResEventArgs>(Bind(this, &ClientActivity::RefTaskRedPoint));
    Events().Unsubscribe<RefreshTaskInfoEventArgs>(Bind(this, &ClientActivity::RefTaskRedPoint));
    Events().Unsubscribe<MailGetItemResEventArgs>(Bind(this, &ClientActivity::ComputBingoRedPoint));
    Events().Unsubscribe<MailGetAllItemResEventArgs>(Bind(this, &ClientActivity::ComputBingoRedPoint));
}

// ---- Open activities

bool ClientActivity::IsTargetAcitivtyOpen(EActivityType type) const {
    // Open means named in the last list, not that time is left: an activity that runs out stays
    // open here until the next list arrives. Before the first list the answer is false for every
    // type.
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

// Null until the first list has arrived, so callers must check. The map is emplaced anew with each
// list, so a pointer to one of its entries must not be kept across a push.
const OrderedMap<EActivityType, ActivityInfo>* ClientActivity::ActivityInfoDic() const {
    PATCHABLE(ClientActivity::ActivityInfoDic);
    if (!m_activityInfoDic) Log::Info("活动配置未初始化");
    return m_activityInfoDic ? &*m_activityInfoDic : nullptr;
}

// 0 has two meanings: the type is unknown, which also leaves a warning, or the activity ends at
// this very second. One that is over gives a negative number.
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

void ClientActivity::SendActivityTestGet() {
    PATCHABLE(ClientActivity::SendActivityTestGet);
    // No callback goes along. The answer is the ordinary list push, so it passes through
    // `PushMsgSyncAllActivityData` and rebuilds everything.
    Net().SendGetAllActivity();
}

void ClientActivity::SendActivityGetExclusionList(uint8_t activityType) {
    PATCHABLE(ClientActivity::SendActivityGetExclusionList, activityType);
    Net().SendMsgGetExclusionList(Masked, activityType, Bind(this, &ClientActivity::SendActivityGetExclusionListRes));
}

// The list is handed on as an event and not kept here, so whoever wants it must be subscribed
// before the request is answered.
void ClientActivity::SendActivityGetExclusionListRes(const GameMsg_S2C_Activity_GetExclusionListRes& msg) {
    PATCHABLE(ClientActivity::SendActivityGetExclusionListRes, msg);
    Events().FireNow(this, GetExclusionListResEventArgs::Create(msg.m_nActivityType, msg.m_setRoleList));
}

void ClientActivity::PushMsgDancePartyRewardsData(const GameMsg_S2C_Activity_NotifyDanceReward& msg) {
    PATCHABLE(ClientActivity::PushMsgDancePartyRewardsData, msg);
    // Replaces the rewards of the dance before rather than adding to them.
    TempRewardsList = msg.m_listReward;
    // Eight bits: the count stops at its top rather than start again at 0.
    uint8_t& danced = ActivityDancePartyData.m_nDanceCount;
    if (danced < UINT8_MAX) ++danced;
}

// The order of the steps matters: the maps first, since everything after them asks what is open;
// then the owners of records kept elsewhere; then the views; then the records kept here; and last
// the events that make others look.
void ClientActivity::PushMsgSyncAllActivityData(const GameMsg_S2C_SyncAllActivityData& msg) {
    PATCHABLE(ClientActivity::PushMsgSyncAllActivityData, msg);
    // A fresh map, so that types missing from the new list are closed. `InitOpenActivityTypeList`
    // writes into it and needs it to exist.
    m_curOpenActivityTypeDic.emplace();
    m_listOpenActivity = msg.m_listActivityID;
    InitOpenActivityTypeList();
    m_activityInfoDic.emplace();
    const auto& rows = Config_t_activity::Instance()->AllActivityConfigDic();
    // The row needs no check: the type map holds only ids whose row was found a moment ago.
    for (const auto& [type, id] : *m_curOpenActivityTypeDic) (*m_activityInfoDic)[type] = ActivityInfo{&*rows.Find(id)};
    // The features that own a record take it before any activity is set up again, so that its windows read it anew.
    Events().FireNow(this, IdolRoadListedEventArgs::Create(msg.m_idolRoad));
    Clients().CRecharge().TakeList(msg.m_rechargeCumulative, msg.m_keepRecharge);
    // The records below are not stored yet, so a handler of the turn events still finds the former
    // `BingoData`, `GroupBuyData` and the like.
    InitActivityConfig();
    SevenDaysData = msg.m_sevenDays;
    TakeRegularEvents(msg);
    TakeShopAndTeamEvents(msg);
    RpBindFunc();
    RedPointRef();
    Clients().CHUD().InitCountDown();
    // Fired once maps, views and records all belong to the new list, so that a listener may read
    // any of them.
    Events().FireNow(this, AllActivityDataPushEventArgs::Create());
    Events().FireNow(this, MainFuncIconsChangedEventArgs::Create());
}

// The records are replaced even for activities that are not listed. Those were never read from the
// frame, so the message's initial ones clear what an earlier list left. The designer store is the
// exception: its owner is given the record only while the activity is open.
void ClientActivity::TakeShopAndTeamEvents(const GameMsg_S2C_SyncAllActivityData& msg) {
    PATCHABLE(ClientActivity::TakeShopAndTeamEvents, msg);
    LimitBuyData = msg.m_limitBuy;
    GroupBuyData = msg.m_groupBuy;
    BingoData = msg.m_bingo;
    // The record's text has the highest cell first; turned round, character i is cell i.
    CurLightTag = BingoData.CurLightTag();
    // "0011" becomes "1100", so the '1's of cells 0 and 1 stand at indexes 0 and 1.
    std::ranges::reverse(CurLightTag);
    ActivityPyramidData = msg.m_pyramid;
    if (IsTargetAcitivtyOpen(EActivityType::eDesignerstore)) Clients().CDesignerStore().InitData(msg.m_designerStore);
    ActivityDancePartyData = msg.m_danceParty;
    ActivityReserveDiscountData = msg.m_reserveDiscount;
    ActivityCelebrationExchangeData = msg.m_celebrationExchange;
    ActivityIntegralMallData = msg.m_integralMall;
    TakeBossRecord(msg.m_boss);
    ActivityAngelBoxData = msg.m_angelBox;
    // Has to come after `TakeBossRecord`, because it may overwrite the attack count of the record
    // just taken.
    if (IsTargetAcitivtyOpen(EActivityType::eFightSprite)) RefFightBossCount();
}

// Gives the player the full daily attacks again when the record's last attack was on another
// server day. On the same day the server's count stands, and it also stands when the boss steps or
// the first step's row are not there.
void ClientActivity::RefFightBossCount() {
    PATCHABLE(ClientActivity::RefFightBossCount);
    const DateTime attacked = Utility::ConvertTime::ConvertIntDateTime(ActivityBossData.m_nAttackTime);
    // Calendar dates are compared, not elapsed hours: an attack at 23:59 is followed by a new day
    // at 00:01.
    if (attacked.Date() == Clients().CPlayer().Clock().CurDtServerTime().Date()) return;
    // A new day gives the day's attacks again.
    const auto* steps = BossView::ActivityBossDic();
    if (!steps) return;
    // The first step's row supplies the daily number, whichever step the boss has reached.
    const auto first = steps->find(1);
    if (first == steps->end() || !first->second.CurConfig) return;
    // The count has eight bits, so the row's number must not exceed 255.
    ActivityBossData.m_nAttackCount = static_cast<uint8_t>(first->second.CurConfig->f_DailyAttackCount);
}

void ClientActivity::InitOpenActivityTypeList() {
    PATCHABLE(ClientActivity::InitOpenActivityTypeList);
    const auto& rows = Config_t_activity::Instance()->AllActivityConfigDic();
    for (const uint8_t id : m_listOpenActivity) {
        // Where two ids share a type, the later one wins: with 3 and then 8 of one type, the type
        // maps to 8. An id without a row is left out, and so its type does not open.
        if (const auto row = rows.Find(id)) (*m_curOpenActivityTypeDic)[row->f_Type] = id;
    }
}

void ClientActivity::InitActivityConfig() {
    PATCHABLE(ClientActivity::InitActivityConfig);
    // A copy, since a handler of the turn may close windows that ask again.
    const OrderedMap<EActivityType, uint32_t> open = *m_curOpenActivityTypeDic;
    for (const auto& [type, id] : open) {
        // The views are set up before the type's turn event, so its handlers find the
        // configuration of the new id.
        InitShopAndTeamEventConfig(type, id);
        InitRegularEventConfig(type, id);
        Events().FireNow(this, ActivityTurnRoundEventAgrs::Create(type));
    }
}

// The id picks the row that the view is set up from, so the one that won its type in
// `InitOpenActivityTypeList` is used.
void ClientActivity::InitShopAndTeamEventConfig(EActivityType type, uint32_t id) {
    PATCHABLE(ClientActivity::InitShopAndTeamEventConfig, type, id);
    switch (type) {
        case EActivityType::eLimitbuy: return LimitBuyView::InitLimitBuyConst(id);
        case EActivityType::eBingo: return BingoView::InitBingoConfig(id);
        case EActivityType::eGroupBuy: return GroupBuyView::InitGroupConst(id);
        case EActivityType::ePyramid: return PyramidView::InitPyramidConfig(id);
        case EActivityType::eDesignerstore: return DesignerStoreView::InitDesignerStoreConfig(id);
        case EActivityType::eDancerParty: return DancePartyView::InitDancePartyConfig(id);
        case EActivityType::eCelebration: return CelebrationView::InitCelebrationConst(id);
        case EActivityType::eReservationDiscount: return ReserveDiscountView::InitDiscountConfig(id);
        // This exchange and the mall exchange below are set up by `LimitBuyView`, not by
        // `CelebrationView`.
        case EActivityType::eCelebrationExchange: return LimitBuyView::InitCelebrationExchange(id);
        case EActivityType::eCelebrationMallExchange: return LimitBuyView::InitmCurCelebrationMallExchangeConst(id);
        case EActivityType::eFightSprite: return BossView::InitFightSpriteConfig(id);
        case EActivityType::eLuckyBox: return AngelBoxView::InitConfig(id);
        // Not an error: `InitActivityConfig` offers every open type to this method and to
        // `InitRegularEventConfig` alike.
        default: return;
    }
}

// Finds which activity a returned order belongs to. The tests do not exclude each other: the
// pyramid and the designer store are asked whether they know the id, while the angel box and the
// reserve discount go by the activity type of the recharge row.
void ClientActivity::RechargeOrderBack(const ChargeOrderResEventArgs& event) {
    PATCHABLE(ClientActivity::RechargeOrderBack, event);
    const uint32_t id = event.OrderRes.m_nChargeID;
    // Orders that are not for an activity reach this handler too and are left alone.
    if (Config_t_recharge::Instance()->ChargeType(id) != ChargeType::Activity) return;
    if (PyramidView::ChargeBack(id)) {
        // The record changes before the event is fired, so that a listener already reads the
        // purchase in it.
        ActivityPyramidData.RechargeBack(id);
        AnalyticsManager::Instance().Send_PyramidGift(id);
        Events().FireNow(this, ActivityPyramidBuyGiftResEventArgs::Create(id));
    }
    // Nothing is changed here for the designer store; the event alone carries the purchase on.
    if (DesignerStoreView::ContainsRechargeID(id)) Events().FireNow(this, ChargeCallBackDesignerstoreArgs::Create(id));
    const EActivityType type = Config_t_recharge::Instance()->ChargeActivityType(id);
    if (type == EActivityType::eLuckyBox) AngelBoxRechargeBack();
    if (type == EActivityType::eReservationDiscount) ReserveDiscountRechargeBack(id);
}

}  // namespace Modules::Client
