// The activities' red dots: the counts of the activity leaves, worked out from the records and the tables, the
// listeners on the roots of the activity trees, and the copies of the limited activities' counts on the hub's tabs and
// the celebration's buttons. A count of an activity that is not open is 0, so that no dot is left that nothing clears.
#include <algorithm>

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/bingo/BingoView.h"
#include "features/activity/boss/BossView.h"
#include "features/activity/danceparty/DancePartyView.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/activity/reservediscount/ReserveDiscountView.h"
#include "features/activity/sevendays/SevenDays.h"
#include "features/task/ClientTask.h"
#include "features/task/ClientTaskData.h"
#include "types/RedPointType.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {

using namespace Network;

namespace {

// The predicate count is a signed difference type, so it is cast once here to the unsigned type
// that SetTargetNum is given.
uint32_t CountOf(auto&& range, auto&& predicate) {
    return static_cast<uint32_t>(std::ranges::count_if(range, predicate));
}

/// The activity types whose root counts are copied to the hub or the celebration, with the count of each.
struct HubCopy {
    EActivityType type;
    // Null where the hub has no tab for the activity; RefActivityRp then skips the hub copy.
    const char* hubKey;
    // False where the celebration has no button for the activity, so that no button key is built
    // for it.
    bool inCelebration;
    // A pointer to member, not a value: the table can be constant while RefActivityRp reads the
    // current count through `this` at each copy.
    uint32_t ClientActivity::* count;
};

// A type without a row here is copied nowhere, because RefActivityRp returns before it sets a key.
// A new row also needs a listener that fills its count, or the copy stays at 0.
constexpr HubCopy kHubCopies[] = {
    {EActivityType::eBingo, RedPointType::ActivityHub_ActivityCenter_Limit_Bingo, true, &ClientActivity::BingoRPNum},
    {EActivityType::eDesignerstore, nullptr, true, &ClientActivity::DesignerRPNum},
    {EActivityType::eDancerParty, RedPointType::ActivityHub_ActivityCenter_Limit_DancerParty, true,
     &ClientActivity::DancerRPNum},
    {EActivityType::eKeeprecharge, RedPointType::ActivityHub_ActivityCenter_Limit_KeepCharge, true,
     &ClientActivity::KeepChargeRPNum},
    {EActivityType::eContinuousCheckIn, nullptr, true, &ClientActivity::KeepSignInRPNum},
    {EActivityType::eInviteFriend, RedPointType::ActivityHub_ActivityCenter_Limit_FriendToghter, false,
     &ClientActivity::FriendToghterRPNum},
    {EActivityType::eFightSprite, nullptr, true, &ClientActivity::FightSpriteRpNum},
};

}  // namespace

// The hub and celebration trees may not exist yet when a count arrives. The copy is then dropped,
// but the count stays in its field, and the next SetActivityHubRp writes it again.
void ClientActivity::SetIfTree(SystemType system, const std::string& key, uint32_t count) {
    PATCHABLE(ClientActivity::SetIfTree, system, key, count);
    if (Clients().CRedPoint().FindSystem(system)) Clients().CRedPoint().SetTargetNum(system, key, count);
}

// ---- The full recompute

void ClientActivity::RedPointRef() {
    PATCHABLE(ClientActivity::RedPointRef);
    // Must run before ComputBingoRedPoint. It counts the completed bingo tasks without asking
    // whether bingo is open, and ComputBingoRedPoint sets that key back to 0 when bingo is closed.
    RefActivityTaskRP();
    RefSevenDayRedPoint();
    RefOnLineTimeRedPoint();
    ComputDailySignRedPoint();
    ComputBingoRedPoint();
    RefDesignerRP();
    // Copies the counts that the listeners stored last. It is needed even when no root count
    // changed, since a new list can close an activity or move it from the hub to the celebration.
    // Roots that change in the steps below are copied by their own listeners.
    SetActivityHubRp();
    RefDancerPartyRp();
    RefFriendToghterRp();
    RefAllKeepSignRp();
    RefFightSpriteRewardRpNum();
    // Also the boss's attacks, which only the attack replies and the blood push would count otherwise.
    RefFightCountRpNum();
    RefActivityDisCountRpNum();
    RefGroupBuyRP();
}

// ---- Tasks

void ClientActivity::RefActivityTaskRP() {
    // The seven-day part is left to SevenDaysView, which works on its own keys; only the bingo
    // tasks are counted in this class.
    PATCHABLE(ClientActivity::RefActivityTaskRP);
    RefBingoTaskPoint();
    SevenDaysView::SetTaskRedPoint();
    SevenDaysView::RedPointActiveStamp();
}

// Forwards to RefActivityTaskRP, so both names refresh the same dots and a new task dot needs
// adding only there.
void ClientActivity::RefTaskRedPoint() {
    PATCHABLE(ClientActivity::RefTaskRedPoint);
    RefActivityTaskRP();
}

// ---- Shop, lottery and team events

void ClientActivity::RefGroupBuyRP() {
    PATCHABLE(ClientActivity::RefGroupBuyRP);
    // The view is asked only while the group buy is open, so a record left from a closed activity
    // cannot raise the dot.
    const uint32_t due = IsTargetAcitivtyOpen(EActivityType::eGroupBuy) ? GroupBuyView::CheckGroupBuyRedPoint() : 0;
    Clients().CRedPoint().SetTargetNum(SystemType::ActivityGroupBuy, RedPointType::ActivityGroupBuy_Rewards, due);
}

void ClientActivity::ComputBingoRedPoint() {
    PATCHABLE(ClientActivity::ComputBingoRedPoint);
    // The bingo view sets its own key.
    if (IsTargetAcitivtyOpen(EActivityType::eBingo)) return static_cast<void>(BingoView::BingoRedPointNum());
    // Both leaves are cleared, since either one alone would keep the Bingo root, and with it the
    // copies made from BingoRPNum, above 0.
    Clients().CRedPoint().SetTargetNum(SystemType::Bingo, RedPointType::Bingo_Push, 0);
    Clients().CRedPoint().SetTargetNum(SystemType::Bingo, RedPointType::Bingo_Task, 0);
}

void ClientActivity::RefBingoTaskPoint() {
    PATCHABLE(ClientActivity::RefBingoTaskPoint);
    // Only tasks in the completed state count: of five tasks with two completed, one already taken
    // and two in progress, the dot shows 2.
    const uint32_t done = CountOf(Clients().CTask().BingoTaskList(), [](const TaskDataPtr& task) {
        return task->ETaskState() == ETaskState::ETaskState_Completed;
    });
    Clients().CRedPoint().SetTargetNum(SystemType::Bingo, RedPointType::Bingo_Task, done);
}

void ClientActivity::RefDesignerRP() {
    PATCHABLE(ClientActivity::RefDesignerRP);
    // The store is asked for its money only when the activity is open. The leaf holds 1 or 0, not
    // the number of draws the player could pay for.
    const bool can = IsTargetAcitivtyOpen(EActivityType::eDesignerstore) && Clients().CDesignerStore().HasEnoughMoney();
    Clients().CRedPoint().SetTargetNum(SystemType::DesignerStore, RedPointType::DesignerStore_Draw, can ? 1 : 0);
}

uint32_t ClientActivity::MaxCanDraw() const {
    PATCHABLE(ClientActivity::MaxCanDraw);
    constexpr int64_t kMostAtOnce = 10;
    // Stock and payable draws are compared as signed 64-bit values, so that a negative one is
    // clamped to 0 before the cast instead of wrapping to a huge unsigned number. With a stock of
    // 25 and 13 payable the result is 10; with a stock of 3 it is 3.
    const int64_t stock = ActivityDancePartyData.MaxCanDraw();
    const int64_t payable = DancePartyView::CurCanDrawNum();
    return static_cast<uint32_t>(std::clamp<int64_t>(std::min(stock, payable), 0, kMostAtOnce));
}

void ClientActivity::RefDancerPartyDrawRP() {
    PATCHABLE(ClientActivity::RefDancerPartyDrawRP);
    // MaxCanDraw does not look at whether the party is open, so that is checked here first.
    const bool can = IsTargetAcitivtyOpen(EActivityType::eDancerParty) && MaxCanDraw() > 0;
    Clients().CRedPoint().SetTargetNum(SystemType::DancerParty, RedPointType::DancerParty_Draw, can ? 1 : 0);
}

void ClientActivity::RefDancerPartyWishRP() {
    PATCHABLE(ClientActivity::RefDancerPartyWishRP);
    const bool can = IsTargetAcitivtyOpen(EActivityType::eDancerParty) && DancePartyView::CurCanWishNum() > 0;
    Clients().CRedPoint().SetTargetNum(SystemType::DancerParty, RedPointType::DancerParty_Wish_Go, can ? 1 : 0);
}

uint32_t ClientActivity::ReachedWish() const {
    PATCHABLE(ClientActivity::ReachedWish);
    // Stays 0 when the wish table is not there or no threshold is reached.
    uint32_t reached = 0;
    if (const auto* wishes = DancePartyView::WishInfoDic()) {
        for (const auto& [id, wish] : *wishes) {
            // The last match in the map's order wins, so the result is right only if the wishes
            // come with rising thresholds. With ids 1, 2, 3 at 10, 30, 60 and a WishProgress of
            // 35, ids 1 and 2 match and 2 is returned. Reaching a threshold exactly counts, and a
            // wish without a table row is skipped.
            if (wish.Config && WishProgress >= wish.Config->f_WishProgress) reached = id;
        }
    }
    return reached;
}

void ClientActivity::RefDancerPartyWishRewardRP() {
    PATCHABLE(ClientActivity::RefDancerPartyWishRewardRP);
    // Compares ids, not progress, so ids must rise with the thresholds. If wish 2 is reached and 1
    // was the last taken, a reward is due; once m_nGotWishID is 2 the dot goes out until wish 3 is
    // reached.
    const bool due =
        IsTargetAcitivtyOpen(EActivityType::eDancerParty) && ActivityDancePartyData.m_nGotWishID < ReachedWish();
    Clients().CRedPoint().SetTargetNum(SystemType::DancerParty, RedPointType::DancerParty_Wish_Reward, due ? 1 : 0);
}

void ClientActivity::RefDancerPartyRp() {
    PATCHABLE(ClientActivity::RefDancerPartyRp);
    RefDancerPartyWishRP();
    RefDancerPartyDrawRP();
    RefDancerPartyWishRewardRP();
}

uint32_t ClientActivity::ComputeRpCanFightNum() const {
    PATCHABLE(ClientActivity::ComputeRpCanFightNum);
    // Gives 1 however many attacks are left, and 0 once either the attacks or the blood run out.
    // It does not ask whether the activity is open; RefFightCountRpNum does that.
    return ActivityBossData.m_nAttackCount != 0 && ActivityBossData.m_nBossBlood != 0 ? 1 : 0;
}

void ClientActivity::RefFightCountRpNum() {
    PATCHABLE(ClientActivity::RefFightCountRpNum);
    const uint32_t can = IsTargetAcitivtyOpen(EActivityType::eFightSprite) ? ComputeRpCanFightNum() : 0;
    Clients().CRedPoint().SetTargetNum(SystemType::FightSprite, RedPointType::FightSprite_CanFight, can);
}

void ClientActivity::RefFightSpriteRewardRpNum() {
    PATCHABLE(ClientActivity::RefFightSpriteRewardRpNum);
    if (IsTargetAcitivtyOpen(EActivityType::eFightSprite)) {
        Clients().CRedPoint().SetTargetNum(SystemType::FightSprite, RedPointType::FightSprite_HaveReward,
                                           BossView::ComputeRpGetRewardNum());
        return;
    }
    // When the fight is closed this clears the attack leaf as well as the reward leaf, so a caller
    // that refreshes only the rewards still leaves the whole tree at 0.
    Clients().CRedPoint().SetTargetNum(SystemType::FightSprite, RedPointType::FightSprite_HaveReward, 0);
    Clients().CRedPoint().SetTargetNum(SystemType::FightSprite, RedPointType::FightSprite_CanFight, 0);
}

void ClientActivity::RefActivityDisCountRpNum() {
    PATCHABLE(ClientActivity::RefActivityDisCountRpNum);
    const DisCountInfo* info =
        IsTargetAcitivtyOpen(EActivityType::eReservationDiscount) ? ReserveDiscountView::Info() : nullptr;
    // A closed activity, or one without info, is treated as out of time, which matches neither
    // comparison below and so clears both dots. As both leaves are worked out from this one state,
    // ordering and buying never show a dot together.
    const CurDiscountState state = info ? info->CurState() : CurDiscountState::eOutTime;
    Clients().CRedPoint().SetTargetNum(SystemType::ActivityDisCount, RedPointType::ActivityDiscount_TipsCharge,
                                       state == CurDiscountState::eCanOrder ? 1 : 0);
    Clients().CRedPoint().SetTargetNum(SystemType::ActivityDisCount, RedPointType::ActivityDiscount_TipsBuy,
                                       state == CurDiscountState::eCanBuy ? 1 : 0);
}

// ---- Hub and celebration copies

void ClientActivity::SetActivityHubRp() {
    PATCHABLE(ClientActivity::SetActivityHubRp);
    // Goes through the table instead of the open activities, so that closed ones are visited too
    // and their copies reset.
    for (const HubCopy& copy : kHubCopies) RefActivityRp(copy.type);
}

void ClientActivity::RefActivityRp(EActivityType type) {
    PATCHABLE(ClientActivity::RefActivityRp, type);
    const auto copy = std::ranges::find(kHubCopies, type, &HubCopy::type);
    if (copy == std::end(kHubCopies)) return;
    // The starting value matches neither place, so a closed activity gets 0 in both.
    EActivityShowType shown = EActivityShowType::eOutHub;
    // The lookup comes after the open check because `at` needs the type to be in the map, and the
    // optional must hold a map before it is read.
    if (IsTargetAcitivtyOpen(type) && m_activityInfoDic) shown = m_activityInfoDic->at(type).ActivityShowType();
    // Bingo with a BingoRPNum of 3 gives its hub tab 3 and its celebration button 0 when shown as
    // eLimit, and the reverse when shown as eInParty.
    const uint32_t count = this->*(copy->count);
    // The place that does not show the activity is set to 0, so that a closed activity leaves no dot behind.
    if (copy->hubKey) SetIfTree(SystemType::ActivityHub, copy->hubKey, shown == EActivityShowType::eLimit ? count : 0);
    if (copy->inCelebration)
        SetIfTree(SystemType::Celebration,
                  Utility::Text::Format(RedPointType::Celebration_Btn, static_cast<uint32_t>(type)),
                  shown == EActivityShowType::eInParty ? count : 0);
}

// ---- Listeners on the roots

void ClientActivity::BindFunc(SystemType system, const char* key, OnPointNumChange listener) {
    PATCHABLE(ClientActivity::BindFunc, system, key, listener);
    const Handle<RedPointSystemBase> tree = Clients().CRedPoint().FindSystem(system);
    // Without a tree nothing is recorded, so a later call can still attach the listener once the
    // tree exists.
    if (!tree) return;
    // Each list of open activities asks again; a tree is listened to once, and a new tree after a reconnect anew.
    if (std::ranges::count(m_boundTrees, tree) != 0) return;
    // Handles of destroyed trees test false and are dropped here, so the list does not grow with
    // each reconnect.
    std::erase_if(m_boundTrees, [](const Handle<RedPointSystemBase>& bound) { return !bound; });
    // The tree is remembered, not the key. A second BindFunc for another key of the same tree
    // would therefore return above without attaching its listener.
    m_boundTrees.push_back(tree);
    tree->RedPointCallBack(key, std::move(listener));
}

// Can be called again at any time, as BindFunc skips trees already bound. Each system may appear
// only once in this list.
void ClientActivity::RpBindFunc() {
    PATCHABLE(ClientActivity::RpBindFunc);
    BindFunc(SystemType::ActivitySevenDay, RedPointType::ActivitySevenDay,
             Bind(this, &ClientActivity::SevenDayRefRPFunc));
    // Listens to the rewards leaf, the same key that RefGroupBuyRP sets, where most of the other
    // calls name a key for the whole tree.
    BindFunc(SystemType::ActivityGroupBuy, RedPointType::ActivityGroupBuy_Rewards,
             Bind(this, &ClientActivity::GroupBuyRefRPFunc));
    BindFunc(SystemType::ActivityHub, RedPointType::ActivityHub, Bind(this, &ClientActivity::ActivityHubRPFunc));
    BindFunc(SystemType::Bingo, RedPointType::Bingo, Bind(this, &ClientActivity::BingoRefRPFunc));
    BindFunc(SystemType::DesignerStore, RedPointType::DesignerStore, Bind(this, &ClientActivity::DesignerRPFunc));
    BindFunc(SystemType::DancerParty, RedPointType::DancerParty, Bind(this, &ClientActivity::DancerPartyRefRPFunc));
    BindFunc(SystemType::KeepCharge, RedPointType::KeepCharge, Bind(this, &ClientActivity::KeepChargeRPFunc));
    BindFunc(SystemType::DailyCheckIn, RedPointType::ActivityDailyCheckIn,
             Bind(this, &ClientActivity::DailyCheckInRefRPFunc));
    BindFunc(SystemType::FriendToghter, RedPointType::FriendToghter,
             Bind(this, &ClientActivity::FriendToghterRefRPFunc));
    BindFunc(SystemType::KeepSign, RedPointType::KeepSign, Bind(this, &ClientActivity::KeepSignInRpFunc));
    BindFunc(SystemType::FightSprite, RedPointType::FightSprite, Bind(this, &ClientActivity::FightSpriteRpFunc));
    BindFunc(SystemType::ActivityDisCount, RedPointType::ActivityDiscount,
             Bind(this, &ClientActivity::ActivityDisCountRpFunc));
}

// Only stores the count: the seven-day event has no row in kHubCopies, so there is nothing to
// copy.
void ClientActivity::SevenDayRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::SevenDayRefRPFunc, node);
    CurSevenDayRedPointNum = node.CachePointNum;
}

void ClientActivity::GroupBuyRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::GroupBuyRefRPFunc, node);
    CurGroupBuyRPNum = node.CachePointNum;
}

// Stores the hub's own count and sets no key. RefActivityRp writes into the hub tree, so calling
// it from here would change the tree while handling that tree's change.
void ClientActivity::ActivityHubRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::ActivityHubRPFunc, node);
    CurActivityHubRPNum = node.CachePointNum;
}

void ClientActivity::BingoRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::BingoRefRPFunc, node);
    // The count must be stored before RefActivityRp runs, because that reads it back from the
    // field through kHubCopies; the other way round the previous count would be copied. The
    // listeners below that also copy follow the same order.
    BingoRPNum = node.CachePointNum;
    RefActivityRp(EActivityType::eBingo);
}

void ClientActivity::DesignerRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::DesignerRPFunc, node);
    DesignerRPNum = node.CachePointNum;
    // The designer store has no hub key, so this reaches only its celebration button.
    RefActivityRp(EActivityType::eDesignerstore);
}

void ClientActivity::DancerPartyRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::DancerPartyRefRPFunc, node);
    DancerRPNum = node.CachePointNum;
    RefActivityRp(EActivityType::eDancerParty);
}

void ClientActivity::KeepChargeRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::KeepChargeRPFunc, node);
    KeepChargeRPNum = node.CachePointNum;
    RefActivityRp(EActivityType::eKeeprecharge);
}

void ClientActivity::DailyCheckInRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::DailyCheckInRefRPFunc, node);
    DailyCheckInRPNum = node.CachePointNum;
}

void ClientActivity::FriendToghterRefRPFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::FriendToghterRefRPFunc, node);
    FriendToghterRPNum = node.CachePointNum;
    // The invitation is not in the celebration, so its count goes to the hub tab alone, and only
    // while it is shown as eLimit.
    RefActivityRp(EActivityType::eInviteFriend);
}

void ClientActivity::KeepSignInRpFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::KeepSignInRpFunc, node);
    KeepSignInRPNum = node.CachePointNum;
    // Without a hub key, the continuous sign-in shows its count only on the celebration button,
    // and only while it is shown as eInParty.
    RefActivityRp(EActivityType::eContinuousCheckIn);
}

void ClientActivity::FightSpriteRpFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::FightSpriteRpFunc, node);
    FightSpriteRpNum = node.CachePointNum;
    // Covers both leaves of the boss fight, attacks and rewards, since the listener is attached to
    // the FightSprite key above them.
    RefActivityRp(EActivityType::eFightSprite);
}

void ClientActivity::ActivityDisCountRpFunc(const RedPointInfo& node) {
    PATCHABLE(ClientActivity::ActivityDisCountRpFunc, node);
    ActivityDisCountNum = node.CachePointNum;
    RefActivityRp(EActivityType::eReservationDiscount);
}

}  // namespace Modules::Client
