/*
 * Mirrors the server's bag in three maps that must change together: stacks by single id, the total
 * per item id, and the list of stacks per item id. A full sync adds stacks and announces nothing.
 * An update deletes and re-adds stacks, notes the touched items in an ordered map, and fires
 * events only once all its stacks are in place, so listeners read the finished state. Pet items
 * have their own entry points but share the maps. Questions are answered from these maps, except
 * that counts and first stacks ask the player's currencies before the bag.
 */
#include "commons/items/ClientItem.h"

#include "commons/items/CurrencyEvents.h"
#include "commons/items/ItemMessages.h"
#include "commons/items/ItemsView.h"
#include "commons/items/PetItemData.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_sprite_const.h"
#include "engine/base/Log.h"
#include "net/NetworkModule.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

void SetHeadFrameRedPoint(uint32_t itemId, uint32_t count) {
    // The item id is part of the key, so each frame has its own dot: a count of 1 lights it and 0
    // puts it out.
    const std::string key = Utility::Text::Format(RedPointType::PlayerInfoSystem_Frame_, itemId);
    Clients().CRedPoint().SetTargetNum(SystemType::PlayerInfoSystem, key, count);
}

}  // namespace

CLIENT_SYSTEM(ClientItem, CItem, 5);

namespace {

// The constant exists for its initializer: the comma expression registers the lambdas during
// static initialization and then yields true. Each lambda looks up `CItem` when it is called, not
// here, so the system need not exist yet.
const bool kItemsViewRead =
    (ItemsView::ReadFrom({
         .countOf = [](uint32_t itemId) { return Clients().CItem().GetItemAllCount(itemId); },
         .holds = [](uint32_t itemId) { return bool(Clients().CItem().GetItemByItemID(itemId)); },
         .isWorn = [](uint32_t itemId) { return Clients().CItem().CheckItemIsEquiped(itemId); },
         .seeHeadFrame = [](uint32_t itemId) { Clients().CItem().RemoveNewHeadFrame(itemId); },
     }),
     true);

}  // namespace

void ClientItem::Init() {
    PATCHABLE(ClientItem::Init);
    // `Func` copies the count of the bag's root dot into `CurRedPointNum` whenever the red dots
    // report it.
    BindFunc(SystemType::Bag, RedPointType::BagSystem, Bind(this, &ClientItem::Func));
}

void ClientItem::RegisterMessage() {
    PATCHABLE(ClientItem::RegisterMessage);
    Net().RegPushMsgItemSync(Bind(this, &ClientItem::PushMsgItemSyncHandle));
    Net().RegPushMsgItemUpdate(Bind(this, &ClientItem::PushMsgItemUpdateHandle));
    Net().RegPushMsgItemOpenGiftRes(Bind(this, &ClientItem::PushMsgItemOpenGiftHandle));
    Net().RegPushMsgSyncMagazine(Bind(this, &ClientItem::PushMsgSyncMagazineHandle));
}

// Has to run before another full sync: `SyncStack` refuses a single id that is still held, so old
// stacks would keep their old counts.
void ClientItem::Clear() {
    PATCHABLE(ClientItem::Clear);
    m_dicAllItems.clear();
    m_dicItemsCount.clear();
    m_dicItemTypes.clear();
    // With a deadline of 0, no earlier decompose request counts as awaited any more.
    m_decomposeDeadline = 0;
}

// ---- The server's pushes

void ClientItem::PushMsgItemSyncHandle(const GameMsg_S2C_Item_Sync& msg) {
    PATCHABLE(ClientItem::PushMsgItemSyncHandle, msg);
    // The new stack needs no null check, because this overload of `CreateItem` gives a record even
    // for an item that the table lacks.
    for (const Item& item : msg.m_listItems) SyncStack(ClientItemData::CreateItem(item));
    // `PetTicketItemID` answers 0 until the first sync has passed here.
    m_petTicketItemID = Config_t_sprite_const::Instance()->First().f_TicketID;
}

void ClientItem::PushMsgItemUpdateHandle(const GameMsg_S2C_Item_Update& msg) {
    PATCHABLE(ClientItem::PushMsgItemUpdateHandle, msg);
    ChangedItems changed;
    // Deletions go first, so an item that is both deleted and updated in one push ends with the
    // update's verdict on whether it grew.
    for (const int64_t singleId : msg.m_setDelete) {
        // The item id is taken from the returned stack, since the maps can no longer tell which
        // item the single id belonged to.
        if (const ItemDataPtr stack = DeleteStack(singleId, changed)) NoteRemovedMagazinePart(stack->ItemID());
    }
    for (const Item& item : msg.m_setUpdate) UpdateStack(ClientItemData::CreateItem(item), changed);

    // Two loops on purpose: all magazines are up to date before the first event lets a listener
    // ask about them.
    for (const auto& [itemId, grew] : changed) RefreshMagazineOfPart(itemId);
    for (const auto& [itemId, grew] : changed) EventArgsRefreshItem(itemId, grew);
}

void ClientItem::SyncPetItemData(const std::vector<PetItemData>& items) {
    PATCHABLE(ClientItem::SyncPetItemData, items);
    for (const PetItemData& item : items) SyncStack(ClientItemData::CreateItem(item));
}

// The same two steps as for bag items, but without the magazine work.
void ClientItem::UpdatePetItem(const std::vector<int64_t>& deleted, const std::vector<PetItemData>& updated) {
    PATCHABLE(ClientItem::UpdatePetItem, deleted, updated);
    ChangedItems changed;
    for (const int64_t singleId : deleted) DeleteStack(singleId, changed);
    for (const PetItemData& item : updated) UpdateStack(ClientItemData::CreateItem(item), changed);

    for (const auto& [itemId, grew] : changed) EventArgsRefreshItem(itemId, grew);
}

void ClientItem::SyncStack(const ItemDataPtr& stack) {
    PATCHABLE(ClientItem::SyncStack, stack);
    // The first record wins. Adding it again would count the stack twice: 5 held and 5 sent once
    // more would give a total of 10.
    if (m_dicAllItems.contains(stack->SingleID())) {
        return Log::Error("ItemSync Error Same ItemSingleID: {}", stack->SingleID());
    }
    AddStack(stack);
}

// The single id must not be held yet, because the total and the list only grow here. For a new
// item both start empty, as `operator[]` creates them. The same pointer goes into both maps, which
// `DeleteStack` relies on.
void ClientItem::AddStack(const ItemDataPtr& stack) {
    PATCHABLE(ClientItem::AddStack, stack);
    m_dicAllItems[stack->SingleID()] = stack;
    m_dicItemsCount[stack->ItemID()] += stack->Count();
    m_dicItemTypes[stack->ItemID()].push_back(stack);
}

ItemDataPtr ClientItem::DeleteStack(int64_t singleId, ChangedItems& listRefreshItemID) {
    PATCHABLE(ClientItem::DeleteStack, singleId, listRefreshItemID);
    // This copy of the pointer keeps the record alive through the erasures below and for the
    // caller. An unknown id changes nothing and is not noted as touched.
    ItemDataPtr stack = GetItemBySingleID(singleId);
    if (!stack) return nullptr;

    const uint32_t itemId = stack->ItemID();
    m_dicAllItems.erase(singleId);
    std::erase(m_dicItemTypes[itemId], stack);
    m_dicItemsCount[itemId] -= stack->Count();
    // Only the total's entry goes. The list in `m_dicItemTypes` may stay behind empty, so callers
    // of `StacksOf` have to test for emptiness.
    if (m_dicItemsCount[itemId] == 0) m_dicItemsCount.erase(itemId);
    // False means "did not grow"; `UpdateStack` overwrites it when it puts a stack of the same
    // item back.
    listRefreshItemID[itemId] = false;
    return stack;
}

// Replaces by deleting and adding, which moves the stack to the end of its item's list and can
// change which one `GetItemByItemID` finds first.
void ClientItem::UpdateStack(const ItemDataPtr& stack, ChangedItems& listRefreshItemID) {
    PATCHABLE(ClientItem::UpdateStack, stack, listRefreshItemID);
    const ItemDataPtr old = DeleteStack(stack->SingleID(), listRefreshItemID);
    // An old count matters only for the same item under the same single id. From 3 to 5 is growth,
    // from 3 to 2 is not, and a new stack is compared with 0. If the id now carries another item,
    // both items are noted as touched.
    const uint32_t oldCount = old && old->IsSameAs(*stack) ? old->Count() : 0;
    AddStack(stack);
    listRefreshItemID[stack->ItemID()] = oldCount < stack->Count();
}

// ---- Telling others

void ClientItem::EventArgsRefreshItem(uint32_t itemId, bool grew) {
    PATCHABLE(ClientItem::EventArgsRefreshItem, itemId, grew);
    AnnounceAmount(itemId, grew);
    Events().FireNow(this, RefreshItemAmountEventArgs::Create(itemId));
    const ItemDataList& stacks = StacksOf(itemId);
    // The type belongs to the item, so the first stack speaks for all. The dot is set to 1, not
    // raised by 1, however many packs arrive.
    if (grew && !stacks.empty() && stacks.front()->IsGiftOfBagGift()) SetBagGiftRedPoint(1);
}

// The first match returns, so an item causes one special announcement at most.
// `EventArgsRefreshItem` fires the general event afterwards in any case.
void ClientItem::AnnounceAmount(uint32_t itemId, bool grew) {
    PATCHABLE(ClientItem::AnnounceAmount, itemId, grew);
    using enum eConsumeItemType;
    const auto is = [&](eConsumeItemType kind) {
        return Config_t_consume::Instance()->GetConsumeItemID(kind) == itemId;
    };
    if (is(Cosmetolo)) return Events().FireNow(this, RefreshCometoloEventArgs::Create());
    if (is(Brush)) return Events().FireNow(this, RefreshBrushEventArgs::Create());
    if (is(DanceClubCurrency)) return Events().FireNow(this, RefreshDanceClubCoinEventArgs::Create());
    if (is(LuckyStone)) return Events().FireNow(this, RefreshLuckyStoneEventArgs::Create());
    if (is(StarLuckyStone)) return Events().FireNow(this, RefreshStarLuckyStoneEventArgs::Create());
    // A frame that did not grow falls through to the tests below, so losing one lights no dot.
    if (grew && Config_t_head_frame::Instance()->GetConfig(itemId)) return AddNewHeadFrame(itemId);
    if (is(Resolve)) return Events().FireNow(this, RefreshResolveCoinEventArgs::Create());
    if (is(Magazine)) return Events().FireNow(this, RefreshMagazineCoinEventArgs::Create());
    if (itemId == PetTicketItemID()) Events().FireNow(this, RefreshPetTicketEventArgs::Create());
}

// ---- Questions

ItemDataPtr ClientItem::GetItemBySingleID(int64_t singleId) const {
    PATCHABLE(ClientItem::GetItemBySingleID, singleId);
    const auto found = m_dicAllItems.find(singleId);
    return found == m_dicAllItems.end() ? nullptr : found->second;
}

ItemDataPtr ClientItem::GetItemByItemID(uint32_t itemId) const {
    PATCHABLE(ClientItem::GetItemByItemID, itemId);
    // Currencies are asked first; the bag is searched only for an item that is not one of them.
    if (auto currency = Clients().CPlayer().Currencies().GetBaseCurrencyCount(itemId)) return currency;
    const ItemDataList& stacks = StacksOf(itemId);
    return stacks.empty() ? nullptr : stacks.front();
}

ItemDataPtr ClientItem::GetItemByLongestTime(uint32_t itemId) const {
    PATCHABLE(ClientItem::GetItemByLongestTime, itemId);
    ItemDataPtr longest;
    for (const ItemDataPtr& stack : StacksOf(itemId)) {
        // A permanent stack has the expiry 0 and would lose every comparison below, so it has to
        // return at once. Expiries of 100, 0 and 300 give the second stack; 100 and 300 alone give
        // the last.
        if (stack->IsForever()) return stack;
        if (!longest || stack->ExpiredTime() > longest->ExpiredTime()) longest = stack;
    }
    return longest;
}

void ClientItem::GetSameItemIDInBag(uint32_t itemId, ItemDataList& list) const {
    PATCHABLE(ClientItem::GetSameItemIDInBag, itemId, list);
    const ItemDataList& stacks = StacksOf(itemId);
    list.insert(list.end(), stacks.begin(), stacks.end());
}

const ItemDataList& ClientItem::StacksOf(uint32_t itemId) const {
    PATCHABLE(ClientItem::StacksOf, itemId);
    // One shared empty list lets an unknown item return a reference too, without making a map
    // entry. A reference to a real list shows later changes and ends with `Clear`.
    static const ItemDataList kNone;
    const auto found = m_dicItemTypes.find(itemId);
    return found == m_dicItemTypes.end() ? kNone : found->second;
}

uint32_t ClientItem::GetItemAllCount(uint32_t itemId) const {
    PATCHABLE(ClientItem::GetItemAllCount, itemId);
    // Tests whether there is a balance, not whether it is above zero: an empty purse answers 0
    // here and does not go on to the bag.
    if (const auto balance = Clients().CPlayer().Currencies().BalanceOf(itemId)) return *balance;
    const auto found = m_dicItemsCount.find(itemId);
    return found == m_dicItemsCount.end() ? 0 : found->second;
}

bool ClientItem::CheckItemEnough(const std::optional<ItemInfo>& cost) const {
    PATCHABLE(ClientItem::CheckItemEnough, cost);
    return !cost || GetItemAllCount(cost->m_nItemID) >= cost->m_nCount;
}

bool ClientItem::CheckItemIsEquiped(uint32_t itemId) const {
    PATCHABLE(ClientItem::CheckItemIsEquiped, itemId);
    return std::ranges::any_of(StacksOf(itemId), &ClientItemData::IsEquiped);
}

bool ClientItem::CheckBagHasForeverById(uint32_t itemId) const {
    PATCHABLE(ClientItem::CheckBagHasForeverById, itemId);
    return std::ranges::any_of(StacksOf(itemId), &ClientItemData::IsForever);
}

bool ClientItem::IsTimeOverdue(int32_t expiredTime) const {
    PATCHABLE(ClientItem::IsTimeOverdue, expiredTime);
    // An expiry of 0 means permanent and is never overdue. The moment itself counts as overdue:
    // with 1000, the answer is false at 999 and true at 1000.
    return expiredTime > 0 && Clients().CPlayer().Clock().SavedServerTime() >= expiredTime;
}

uint32_t ClientItem::PetTicketItemID() const {
    SCRIPT_CALLABLE(ClientItem::PetTicketItemID);
    return m_petTicketItemID;
}

// ---- Red dots

bool ClientItem::HasBagRedPoint() const {
    PATCHABLE(ClientItem::HasBagRedPoint);
    return Clients().CRedPoint().RootNum(SystemType::Bag) != 0;
}

void ClientItem::SetBagGiftRedPoint(uint32_t count) {
    PATCHABLE(ClientItem::SetBagGiftRedPoint, count);
    Clients().CRedPoint().SetTargetNum(SystemType::Bag, RedPointType::BagSystem_Gift, count);
    // Fired after the count is set, so a listener that asks `HasBagRedPoint` does so with the new
    // number in place.
    Events().FireNow(this, RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientItem::AddNewHeadFrame(uint32_t itemId) {
    PATCHABLE(ClientItem::AddNewHeadFrame, itemId);
    if (std::ranges::count(newHeadFrameList, itemId) == 0) newHeadFrameList.push_back(itemId);
    SetHeadFrameRedPoint(itemId, 1);
}

void ClientItem::RemoveNewHeadFrame(uint32_t itemId) {
    PATCHABLE(ClientItem::RemoveNewHeadFrame, itemId);
    // The dot is touched only if the frame was still on the list, so looking at an old frame again
    // does nothing.
    if (std::erase(newHeadFrameList, itemId) != 0) SetHeadFrameRedPoint(itemId, 0);
}

void ClientItem::BindFunc(SystemType type, const std::string& key, OnPointNumChange callBack) {
    PATCHABLE(ClientItem::BindFunc, type, key, callBack);
    Clients().CRedPoint().RedPointCallBack(type, key, std::move(callBack));
}

void ClientItem::Func(const RedPointInfo& info) {
    PATCHABLE(ClientItem::Func, info);
    CurRedPointNum = info.CachePointNum;
}

}  // namespace Modules::Client
