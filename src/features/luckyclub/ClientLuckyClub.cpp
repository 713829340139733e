/*
 * Keeps the player's clothing shop, wish, gift and roulette state in step with the server. A Send
 * method posts a request with a bound handler; the handler stores what changed and fires an event
 * for listeners, while server pushes enter through the handlers set in RegisterMessage. Wish lists
 * are stored by shop type, and the circles' lists also depend on the time of their last fill. The
 * assist diary is held twice, as the raw push and as the filtered list on show, so that troupe
 * entries can join later. Goods and limits are read from the tables during RegisterMessage.
 */
#include "features/luckyclub/ClientLuckyClub.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClubView.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_clothing_shop_const.h"
#include "engine/base/Log.h"
#include "features/family/FamilyEvents.h"
#include "features/login/LoginEvents.h"
#include "features/luckyclub/LuckyClubCircles.h"
#include "features/luckyclub/LuckyClubEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/LuckyClubBlock.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using enum EClothingShopType;

CLIENT_SYSTEM(ClientLuckyClub, CLClub, 16);

// ---- Records

std::optional<ClothShopData> ClothShopData::CreateData(const Item_t_clothing_shop* row) {
    PATCHABLE_STATIC(ClothShopData::CreateData, row);
    // A missing row gives no good, and CreateData's caller relies on that before it reads the row
    // itself.
    if (!row) return std::nullopt;
    const std::optional<ItemInfo> material = row->ExchnageMaterial();
    // A good without a price is logged and left out, so every ClothShopData made here has a
    // material to pay with.
    if (!material) {
        Log::Error("The clothing shop's good {} names nothing to pay with", row->f_ExchangeID);
        return std::nullopt;
    }
    return ClothShopData{.Config = row,
                         .ExchnageId = row->f_ExchangeID,
                         .ClothId = row->f_ClothingID,
                         .PartType = row->f_PartType,
                         .ExchangeMaterial = *material,
                         .ExchangeItemMale = row->f_ExchangeItemMale,
                         .ExchangeItemFemale = row->f_ExchangeItemFemale};
}

std::shared_ptr<ClothShopWishInfo> ClothShopWishInfo::Create(const ClothingShopWishInfo* record, uint32_t roleId) {
    PATCHABLE_STATIC(ClothShopWishInfo::Create, record, roleId);
    // Role id 0 counts as no role. The caller must check for null before storing the result.
    if (!record || roleId == 0) return nullptr;
    return std::make_shared<ClothShopWishInfo>(ClothShopWishInfo{
        .m_nRoleId = roleId, .m_nWishItemType = record->m_nWishItemType, .m_nRecvCount = record->m_nRecvCount});
}

// ---- The system

void ClientLuckyClub::RegisterMessage() {
    PATCHABLE(ClientLuckyClub::RegisterMessage);
    Events().Subscribe(Bind(this, &ClientLuckyClub::OnCreateRoleRes));
    Events().Subscribe(Bind(this, &ClientLuckyClub::OnKinfolkMemberRemoved));
    Net().RegPushMsgNotifyUpdateClothingShopDiary(Bind(this, &ClientLuckyClub::PushMsgNotifyUpdateClothingShopDiary));
    Net().RegPushMsgSyncClothingShopAssistDiary(Bind(this, &ClientLuckyClub::PushMsgSyncClothingShopAssistDiary));
    Net().RegPushMsgSyncClothingShopWishInfo(Bind(this, &ClientLuckyClub::OnSyncClothingShopWishInfo));
    // The goods, wish chips and limits are empty or zero until this has run.
    InitClothShopData();
}

void ClientLuckyClub::RemoveMessage() {
    PATCHABLE(ClientLuckyClub::RemoveMessage);
    // The bindings are built anew here, so they must name the same object and methods as those in
    // RegisterMessage.
    Events().Unsubscribe(Bind(this, &ClientLuckyClub::OnCreateRoleRes));
    Events().Unsubscribe(Bind(this, &ClientLuckyClub::OnKinfolkMemberRemoved));
}

void ClientLuckyClub::InitClothShopData() {
    PATCHABLE(ClientLuckyClub::InitClothShopData);
    // Goods are appended to whatever clothDic holds, so this expects to start with an empty one.
    // Several rows may share a clothing id and then end up in one list.
    for (const Item_t_clothing_shop* row : Config_t_clothing_shop::Instance()->ConfigDic()) {
        std::optional<ClothShopData> good = ClothShopData::CreateData(row);
        // The row is read only after a good was made from it, which proves that it is not null.
        if (good) clothDic[row->f_ClothingID].push_back(*good);
    }
    // Without a rules row the goods stay usable, but there are no wish chips and DailyMaxSendCount
    // stays 0, so CanSendWish is false.
    if (Config_t_clothing_shop_const::Instance()->Array().empty())
        return Log::Error("The clothing shop has no rules row");
    const Item_t_clothing_shop_const* rules = &Config_t_clothing_shop_const::Instance()->First();
    clothShopWishChipList = Utility::ConvertExcel::ParseUIntArray2(rules->f_WishChip);
    DailyMaxSendCount = rules->f_DailySendCount;
    RefreshWishListCD = rules->f_RefreshWishListCD;
    // Builds the rewards on display: the fixed ones first, then one empty entry for each random
    // drop. Two fixed rewards and three drop ids give five entries, the last three empty. Only the
    // number of drop ids matters here, not their values.
    const auto rewardsOf = [](const std::string& fixed, const std::string& drops) {
        std::vector<std::optional<ItemInfo>> rewards;
        for (const ItemInfo& reward : Utility::ConvertExcel::ParseRewards(fixed)) rewards.emplace_back(reward);
        for (size_t drop = Utility::ConvertExcel::ParseIntArray(drops).size(); drop > 0; --drop)
            rewards.emplace_back(std::nullopt);
        return rewards;
    };
    KinfolkSendReward = rewardsOf(rules->f_KinfolkFixReward, rules->f_KinfolkAssistDrop);
    TroupekSendReward = rewardsOf(rules->f_TroupeFixReward, rules->f_TroupeAssistDrop);
}

int32_t ClientLuckyClub::Now() const {
    PATCHABLE(ClientLuckyClub::Now);
    return Clients().CPlayer().Clock().SavedServerTime();
}

// ---- The clothing shop

const std::vector<uint32_t>& ClientLuckyClub::AllWishChip() const {
    SCRIPT_CALLABLE(ClientLuckyClub::AllWishChip);
    return clothShopWishChipList;
}

bool ClientLuckyClub::IsClothShopId(uint32_t itemId) const {
    PATCHABLE(ClientLuckyClub::IsClothShopId, itemId);
    // Looks among the wish chips, not among the clothing ids that key clothDic.
    return std::ranges::count(clothShopWishChipList, itemId) != 0;
}

const std::vector<ClothShopData>* ClientLuckyClub::GetClothShopDataById(uint16_t clothId) const {
    PATCHABLE(ClientLuckyClub::GetClothShopDataById, clothId);
    const auto found = clothDic.find(clothId);
    // The pointer leads into clothDic, so it must not be kept across a change to that map.
    return found == clothDic.end() ? nullptr : &found->second;
}

// Copies the matching goods. An unknown id gives none, while a known id without goods of the
// wanted kind gives an empty list, so callers can tell the two apart.
std::optional<std::vector<ClothShopData>> ClientLuckyClub::GetClothShopDataById(uint16_t clothId, bool isCloth) const {
    PATCHABLE(ClientLuckyClub::GetClothShopDataById, clothId, isCloth);
    const std::vector<ClothShopData>* goods = GetClothShopDataById(clothId);
    if (!goods) return std::nullopt;
    std::vector<ClothShopData> part;
    for (const ClothShopData& good : *goods) {
        // Keeps a good when "is not jewellery" equals the flag: a jewellery part gives false,
        // which matches only isCloth = false.
        if ((good.PartType != ClothShopData::kJewelryPart) == isCloth) part.push_back(good);
    }
    return part;
}

std::vector<uint32_t> ClientLuckyClub::GetClothItemIdById(uint16_t clothid) const {
    PATCHABLE(ClientLuckyClub::GetClothItemIdById, clothid);
    std::vector<uint32_t> items;
    const std::vector<ClothShopData>* goods = GetClothShopDataById(clothid);
    if (!goods) return items;
    // Gives one item per good in table order, so the result lines up index by index with the full
    // list from GetClothShopDataById.
    for (const ClothShopData& good : *goods)
        items.push_back(ForLocalSex(good.ExchangeItemMale, good.ExchangeItemFemale));
    return items;
}

void ClientLuckyClub::SendClothingShopExchange(const std::vector<uint16_t>& exchangeList) {
    PATCHABLE(ClientLuckyClub::SendClothingShopExchange, exchangeList);
    Net().SendMsgClothingShopExchange(Masked, exchangeList, Bind(this, &ClientLuckyClub::OnClothingShopExchangeRes));
}

void ClientLuckyClub::OnClothingShopExchangeRes(const GameMsg_S2C_ClothingShop_ExchangeRes& msg) {
    PATCHABLE(ClientLuckyClub::OnClothingShopExchangeRes, msg);
    // A refused exchange ends here, so listeners of the event hear only of accepted ones.
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    Events().FireNow(this, ClothingShopExchangeResEventArgs::Create());
}

// ---- Wishes

bool ClientLuckyClub::CanFanilyWish() const {
    PATCHABLE(ClientLuckyClub::CanFanilyWish);
    // Takes both membership and an unused wish; isKinfolkWish is set by an accepted wish or by the
    // server's sync.
    return HasCircle(EClothingShopType_Kinfolk) && !isKinfolkWish;
}

bool ClientLuckyClub::CanDanceClubWish() const {
    PATCHABLE(ClientLuckyClub::CanDanceClubWish);
    return HasCircle(EClothingShopType_DanceTroupe) && !isTroupekWish;
}

bool ClientLuckyClub::CanSendWish() const {
    PATCHABLE(ClientLuckyClub::CanSendWish);
    // This limits gifts, not wishes. With a daily limit of 5, a count of 4 still allows one more
    // and a count of 5 does not.
    return SendCount < DailyMaxSendCount;
}

// Only the kinfolk and the dance troupe are circles; another type is never joined. A new circle
// would have to be added here, in IsInCircle, in FillTimeOf and in both isCircle tests of the wish
// lists.
bool ClientLuckyClub::HasCircle(EClothingShopType type) {
    PATCHABLE_STATIC(ClientLuckyClub::HasCircle, type);
    if (type == EClothingShopType_Kinfolk) return LuckyClubCircles::HasKinfolk();
    if (type == EClothingShopType_DanceTroupe) return ClubView::InClub();
    return false;
}

bool ClientLuckyClub::IsInCircle(EClothingShopType type, uint32_t roleId) {
    PATCHABLE_STATIC(ClientLuckyClub::IsInCircle, type, roleId);
    if (type == EClothingShopType_Kinfolk) return LuckyClubCircles::IsKinfolk(roleId);
    // Membership is looked up at the time of the call, so the result can change as people join and
    // leave.
    if (type == EClothingShopType_DanceTroupe) return ClubView::Member(roleId) != nullptr;
    return false;
}

void ClientLuckyClub::SendClothingShopWish(EClothingShopType shopType, uint32_t wishItemId) {
    PATCHABLE(ClientLuckyClub::SendClothingShopWish, shopType, wishItemId);
    // The shop type travels with the request as context, because the handler needs it to know
    // which circle's flag to set.
    Net().SendMsgClothingShopWish(Masked, shopType, wishItemId,
                                  WithContext(Bind(this, &ClientLuckyClub::OnClothingShopWishRes), shopType));
}

void ClientLuckyClub::OnClothingShopWishRes(const GameMsg_S2C_ClothingShop_WishRes& msg, EClothingShopType shopType) {
    PATCHABLE(ClientLuckyClub::OnClothingShopWishRes, msg, shopType);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Set at once on acceptance, so the matching Can check turns false without waiting for the
    // next sync from the server.
    if (shopType == EClothingShopType_DanceTroupe) isTroupekWish = true;
    if (shopType == EClothingShopType_Kinfolk) isKinfolkWish = true;
    Events().FireNow(this, ClothingShopWishResEventArgs::Create(shopType));
}

void ClientLuckyClub::OnSyncClothingShopWishInfo(const GameMsg_S2C_ClothingShop_SyncWishInfo& msg) {
    PATCHABLE(ClientLuckyClub::OnSyncClothingShopWishInfo, msg);
    // The server's values replace all three, including flags set locally by OnClothingShopWishRes.
    // No event is fired from here.
    SendCount = msg.m_nSendCount;
    isKinfolkWish = msg.m_bKinfolkWish;
    isTroupekWish = msg.m_bTroupekWish;
}

void ClientLuckyClub::RestData() {
    PATCHABLE(ClientLuckyClub::RestData);
    // Only the daily counters start again; the stored wish lists and the diary are kept.
    SendCount = 0;
    isKinfolkWish = false;
    isTroupekWish = false;
}

// Returns a reference so that ResetList can write the time through it. Types other than the two
// circles share one field.
int32_t& ClientLuckyClub::FillTimeOf(EClothingShopType type) {
    PATCHABLE(ClientLuckyClub::FillTimeOf, type);
    if (type == EClothingShopType_Kinfolk) return kinfolkTime;
    if (type == EClothingShopType_DanceTroupe) return danceTroupeTime;
    return otherTime;
}

// Empties the type's list, creating it on first use, and stamps it as filled now. The caller adds
// the entries afterwards, so the stamp also covers a list that stays empty.
ClothShopWishList& ClientLuckyClub::ResetList(EClothingShopType type) {
    PATCHABLE(ClientLuckyClub::ResetList, type);
    std::shared_ptr<ClothShopWishList>& list = wishInfoDic[type];
    if (!list) list = std::make_shared<ClothShopWishList>();
    // Clears in place rather than making a new list, so anyone still holding the shared pointer
    // from an earlier event sees the change too.
    list->clear();
    FillTimeOf(type) = Now();
    return *list;
}

void ClientLuckyClub::FireWishList(const std::shared_ptr<ClothShopWishList>& list) {
    PATCHABLE(ClientLuckyClub::FireWishList, list);
    Events().FireNow(this, GetClothingShopWishListResEventArgs::Create(list));
}

void ClientLuckyClub::GetClothingShopWishListAsync(EClothingShopType shopType) {
    PATCHABLE(ClientLuckyClub::GetClothingShopWishListAsync, shopType);
    const bool isCircle = shopType == EClothingShopType_Kinfolk || shopType == EClothingShopType_DanceTroupe;
    // Outside the circle the answer is an empty list, with no request sent. This comes before the
    // look in the store, so a list kept from a circle the player has left is not shown.
    if (isCircle && !HasCircle(shopType)) {
        ResetList(shopType);
        return FireWishList(wishInfoDic[shopType]);
    }
    // A list that may still be reused is answered at once, within this call; otherwise the event
    // comes later, with the server's reply.
    if (const std::shared_ptr<ClothShopWishList> stored = GetClothingShopWishList(shopType))
        return FireWishList(stored);
    SendGetClothingShopWishList(shopType);
}

// Ignores the list's age, unlike GetClothingShopWishList. Null means that no list of this type was
// ever filled.
std::shared_ptr<ClothShopWishList> ClientLuckyClub::GetWishInfoListByType(EClothingShopType type) const {
    PATCHABLE(ClientLuckyClub::GetWishInfoListByType, type);
    const auto found = wishInfoDic.find(type);
    return found == wishInfoDic.end() ? nullptr : found->second;
}

std::shared_ptr<ClothShopWishList> ClientLuckyClub::GetClothingShopWishList(EClothingShopType shopType) const {
    PATCHABLE(ClientLuckyClub::GetClothingShopWishList, shopType);
    std::shared_ptr<ClothShopWishList> stored = GetWishInfoListByType(shopType);
    if (!stored) return nullptr;
    const bool isCircle = shopType == EClothingShopType_Kinfolk || shopType == EClothingShopType_DanceTroupe;
    // Lists of other types do not expire: once stored, they are reused whatever their age.
    if (!isCircle) return stored;
    const int32_t filled = shopType == EClothingShopType_Kinfolk ? kinfolkTime : danceTroupeTime;
    // The limit itself still counts as fresh. With a list filled at 1000 and a wait of 30 seconds,
    // it is reused at 1030 but not at 1031.
    return Now() - filled <= int32_t{RefreshWishListCD} ? stored : nullptr;
}

// Asks the server without looking at the store, so it also serves to force a refresh.
void ClientLuckyClub::SendGetClothingShopWishList(EClothingShopType shopType) {
    PATCHABLE(ClientLuckyClub::SendGetClothingShopWishList, shopType);
    Net().SendMsgClothingShopGetWishList(
        Masked, shopType, WithContext(Bind(this, &ClientLuckyClub::OnGetClothingShopWishListRes), shopType));
}

void ClientLuckyClub::OnGetClothingShopWishListRes(const GameMsg_S2C_ClothingShop_GetWishListRes& msg,
                                                   EClothingShopType shopType) {
    PATCHABLE(ClientLuckyClub::OnGetClothingShopWishListRes, msg, shopType);
    // The old entries go before the new ones are added, so the reply replaces the list instead of
    // extending it.
    ClothShopWishList& list = ResetList(shopType);
    for (const auto& [roleId, record] : msg.m_mapWishInfo) {
        // The reply may name roles that are no longer in the circle, and those are dropped. For a
        // type that is not a circle IsInCircle is false, so only the player's own wish stays.
        const bool stays = Clients().CPlayer().IsSelf(roleId) || IsInCircle(shopType, roleId);
        if (!stays) continue;
        // Create gives null for role id 0, so the list holds no null entries and later code can
        // follow its pointers unchecked.
        if (std::shared_ptr<ClothShopWishInfo> wish = ClothShopWishInfo::Create(&record, roleId))
            list.push_back(std::move(wish));
    }
    FireWishList(wishInfoDic[shopType]);
}

void ClientLuckyClub::SendClothingShopSend(uint32_t roleId, uint32_t sendItemId, EClothingShopType shopType) {
    PATCHABLE(ClientLuckyClub::SendClothingShopSend, roleId, sendItemId, shopType);
    // The receiver's id and the shop type are carried along as context, since the handler uses
    // them to find the wish that was served.
    Net().SendMsgClothingShopSend(Masked, roleId, sendItemId, shopType,
                                  WithContext(Bind(this, &ClientLuckyClub::OnClothingShopSendRes), roleId, shopType));
}

void ClientLuckyClub::OnClothingShopSendRes(const GameMsg_S2C_ClothingShop_SendRes& msg, uint32_t roleId,
                                            EClothingShopType shopType) {
    PATCHABLE(ClientLuckyClub::OnClothingShopSendRes, msg, roleId, shopType);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Uses the stored list whatever its age, so the count on show goes up without a new request.
    // If no list is stored or the role is not in it, nothing is counted.
    if (const std::shared_ptr<ClothShopWishList> list = GetWishInfoListByType(shopType)) {
        const auto wish = std::ranges::find(*list, roleId, &ClothShopWishInfo::m_nRoleId);
        if (wish != list->end()) ++(*wish)->m_nRecvCount;
    }
    // A gift is counted by the wish-state push that follows it.
    std::optional<std::vector<ItemInfo>> rewards;
    // An empty reward list is passed on as none, so listeners need to test only for presence.
    if (!msg.m_listReward.empty()) rewards = msg.m_listReward;
    Events().FireNow(this, ClothingShopSendResEventArgs::Create(rewards));
}

// ---- The assist diary

void ClientLuckyClub::PushMsgNotifyUpdateClothingShopDiary(const GameMsg_S2C_ClothingShop_NotifyUpdateDiary& msg) {
    PATCHABLE(ClientLuckyClub::PushMsgNotifyUpdateClothingShopDiary, msg);
    AddAssistDiary(msg.m_nRoleID, msg.m_nShopType, msg.m_nItemType);
    SetAssistDiaryRedPoint();
}

void ClientLuckyClub::AddAssistDiary(uint32_t roleId, EClothingShopType m_nShopType, uint32_t itemId) {
    PATCHABLE(ClientLuckyClub::AddAssistDiary, roleId, m_nShopType, itemId);
    if (!AllWishDiary) AllWishDiary.emplace();
    const auto now = static_cast<uint32_t>(Now());
    // Putting the entry at the front keeps the newest first without a sort. It starts as unseen
    // (false), which lights the red point below.
    AllWishDiary->insert(AllWishDiary->begin(), ClothingShopAssistDiary{roleId, itemId, now, m_nShopType, false});
    SetAssistDiaryRedPoint();
}

void ClientLuckyClub::PushMsgSyncClothingShopAssistDiary(const GameMsg_S2C_ClothingShop_SyncAssistDiary& msg) {
    PATCHABLE(ClientLuckyClub::PushMsgSyncClothingShopAssistDiary, msg);
    // The push is the whole diary: it replaces what was held, rather than adding to it a second time.
    AllWishDiary.emplace();
    // The whole push is kept unfiltered, because entries of a troupe whose members are not known
    // yet would otherwise be lost; AddDanceTroupeAssistDicary picks them up later.
    allClothingShopAssistDicary = msg.m_listAssistDiary;
    AppendCircleEntries(allClothingShopAssistDicary, false);
    SortDiary();
    SetAssistDiaryRedPoint();
}

void ClientLuckyClub::AddDanceTroupeAssistDicary() {
    PATCHABLE(ClientLuckyClub::AddDanceTroupeAssistDicary);
    // Nothing to add before the first full push, or after an empty one.
    if (allClothingShopAssistDicary.empty()) return;
    // AppendCircleEntries and SortDiary use the diary without checking that it exists, so it has
    // to be created first.
    if (!AllWishDiary) AllWishDiary.emplace();
    AppendCircleEntries(allClothingShopAssistDicary, true);
    SortDiary();
    SetAssistDiaryRedPoint();
}

// Adds the entries whose sender is in the matching circle and that are not in the diary yet. Needs
// AllWishDiary to exist, and leaves the order to SortDiary.
void ClientLuckyClub::AppendCircleEntries(const std::vector<ClothingShopAssistDiary>& entries, bool onlyTroupe) {
    PATCHABLE(ClientLuckyClub::AppendCircleEntries, entries, onlyTroupe);
    // Two entries are the same when sender, item, time and shop type agree. The seen mark is left
    // out of the comparison because it changes after the diary is opened.
    const auto isHeld = [this](const ClothingShopAssistDiary& entry) {
        return std::ranges::any_of(*AllWishDiary, [&](const ClothingShopAssistDiary& held) {
            return held.m_nSenderRoleID == entry.m_nSenderRoleID && held.m_nSendItemType == entry.m_nSendItemType &&
                   held.m_nSendTime == entry.m_nSendTime && held.m_nShopType == entry.m_nShopType;
        });
    };
    for (const ClothingShopAssistDiary& entry : entries) {
        const bool isTroupe = entry.m_nShopType == EClothingShopType_DanceTroupe;
        const bool isKinfolk = entry.m_nShopType == EClothingShopType_Kinfolk;
        // Troupe entries pass in both modes. A kinfolk entry passes only when onlyTroupe is false,
        // and other shop types never do.
        if (!isTroupe && (onlyTroupe || !isKinfolk)) continue;
        if (!IsInCircle(entry.m_nShopType, entry.m_nSenderRoleID)) continue;
        // Joining a troupe again must not list its entries twice.
        if (isHeld(entry)) continue;
        AllWishDiary->push_back(entry);
    }
}

void ClientLuckyClub::SortDiary() {
    PATCHABLE(ClientLuckyClub::SortDiary);
    // Sorts by falling send time, so 10, 30, 20 becomes 30, 20, 10. Being stable, it leaves
    // entries of the same second in their existing order.
    std::ranges::stable_sort(*AllWishDiary, std::greater{}, &ClothingShopAssistDiary::m_nSendTime);
}

void ClientLuckyClub::RemoveAssistDiary(uint32_t roleId) {
    PATCHABLE(ClientLuckyClub::RemoveAssistDiary, roleId);
    // Covers a diary that does not exist yet, and saves a red point update when there is nothing
    // to remove.
    if (!AllWishDiary || AllWishDiary->empty()) return;
    std::erase_if(*AllWishDiary, [roleId](const auto& entry) { return entry.m_nSenderRoleID == roleId; });
    SetAssistDiaryRedPoint();
}

void ClientLuckyClub::RemoveAllDanceClubAssistDiary() {
    PATCHABLE(ClientLuckyClub::RemoveAllDanceClubAssistDiary);
    if (!AllWishDiary || AllWishDiary->empty()) return;
    // Only the diary on show is trimmed. The raw push keeps its troupe entries, so
    // AddDanceTroupeAssistDicary can bring them back for members of a troupe joined later.
    std::erase_if(*AllWishDiary, [](const auto& entry) { return entry.m_nShopType == EClothingShopType_DanceTroupe; });
    SetAssistDiaryRedPoint();
}

void ClientLuckyClub::SetAssistDiaryRedPoint() {
    PATCHABLE(ClientLuckyClub::SetAssistDiaryRedPoint);
    // The m_bGotReward field serves as the seen mark: one entry with false is enough to light the
    // point. A diary that does not exist counts as seen.
    const bool hasUnseen =
        AllWishDiary && std::ranges::any_of(*AllWishDiary, std::logical_not{}, &ClothingShopAssistDiary::m_bGotReward);
    // The number is a switch, not a count: three unseen entries still give 1.
    Clients().CRedPoint().SetTargetNum(SystemType::ClothShopSystem, RedPointType::ClothShopSystem_AssistDiary,
                                       hasUnseen ? 1 : 0);
    Events().FireNow(this, RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientLuckyClub::RestAllAssistDiaryRedPoint() {
    PATCHABLE(ClientLuckyClub::RestAllAssistDiaryRedPoint);
    if (AllWishDiary) {
        // Entries are marked in place, so a later SetAssistDiaryRedPoint does not light the point
        // for them again.
        for (ClothingShopAssistDiary& entry : *AllWishDiary) entry.m_bGotReward = true;
    }
    Clients().CRedPoint().SetTargetNum(SystemType::ClothShopSystem, RedPointType::ClothShopSystem_AssistDiary, 0);
    Events().FireNow(this, RefreshRoomExBtnRedPointEventArgs::Create());
}

// ---- The roulette and the exchange shops

bool ClientLuckyClub::IsHaveFree() const {
    PATCHABLE(ClientLuckyClub::IsHaveFree);
    // The unsigned difference is read as signed, so a time already past comes out negative. A free
    // time of 1000 gives 1 at 999, not free; 0 at 1000, free; and -5 at 1005, free.
    return static_cast<int32_t>(FreeCallTime - static_cast<uint32_t>(Now())) < 1;
}

void ClientLuckyClub::OnKinfolkMemberRemoved(const KinfolkMemberRemovedEventArgs& event) {
    PATCHABLE(ClientLuckyClub::OnKinfolkMemberRemoved, event);
    // Removing the entries also refreshes the red point, which may go out if the last unseen one
    // was among them.
    RemoveAssistDiary(event.RoleId);
}

void ClientLuckyClub::OnCreateRoleRes(const CreateRoleResEventArgs& event) {
    PATCHABLE(ClientLuckyClub::OnCreateRoleRes, event);
    // Code 0 means that the role was created; only then is the roulette's state requested.
    if (event.Code == 0) SendGetRouletteInfo();
}

void ClientLuckyClub::SendGetRouletteInfo() {
    PATCHABLE(ClientLuckyClub::SendGetRouletteInfo);
    Net().SendMsgGetRouletteInfo(Masked, Bind(this, &ClientLuckyClub::GetRouletteInfoHandle));
}

void ClientLuckyClub::GetRouletteInfoHandle(const GameMsg_S2C_LuckClub_GetRouletteInfo& msg) {
    PATCHABLE(ClientLuckyClub::GetRouletteInfoHandle, msg);
    // Stored before the event is fired, so a listener that calls IsHaveFree already gets the new
    // answer.
    FreeCallTime = msg.m_nRouletteFreeCallTime;
    Events().FireNow(this, GetRouletteInfoResEventArgs::Create(msg));
}

void ClientLuckyClub::SendRouletteCall(uint8_t callTimes) {
    PATCHABLE(ClientLuckyClub::SendRouletteCall, callTimes);
    // Reported when the call is asked for, so a call that the server then refuses has been
    // reported as well.
    AnalyticsManager::Instance().Send_LuckClub(callTimes);
    Net().SendMsgRouletteCall(Masked, callTimes, Bind(this, &ClientLuckyClub::RouletteCallHandle));
}

void ClientLuckyClub::RouletteCallHandle(const GameMsg_S2C_LuckClub_RouletteCallRes& msg) {
    PATCHABLE(ClientLuckyClub::RouletteCallHandle, msg);
    // On refusal the earlier FreeCallTime stays in force and no event is fired.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    FreeCallTime = msg.m_nRouletteFreeCallTime;
    Events().FireNow(this, RouletteCallResEventArgs::Create(msg));
}

void ClientLuckyClub::SendExchangeShop(EExchangeShopType type, uint16_t exchangeID) {
    PATCHABLE(ClientLuckyClub::SendExchangeShop, type, exchangeID);
    // The exchange id goes along as context so that the event can tell listeners which exchange
    // was accepted.
    Net().SendMsgRouletteExchange(Masked, type, exchangeID,
                                  WithContext(Bind(this, &ClientLuckyClub::ExchangeShopHandle), exchangeID));
}

void ClientLuckyClub::ExchangeShopHandle(const GameMsg_S2C_ExchangeShop_ExchangeRes& msg, uint16_t exchangeId) {
    PATCHABLE(ClientLuckyClub::ExchangeShopHandle, msg, exchangeId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, ExchangeShopResEventArgs::Create(exchangeId));
}

}  // namespace Modules::Client
