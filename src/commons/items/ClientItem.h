/// The bag as the server describes it: its stacks and counts, the requests about them, and the magazines that they
/// complete. Only the server's pushes change it.
#pragma once

#include <map>
#include <unordered_map>

#include "commons/items/BagFilterTypes.h"
#include "commons/items/ClientItemData.h"
#include "commons/items/ItemUseTypes.h"
#include "commons/items/MagazineData.h"
#include "commons/items/MagazineInfo.h"
#include "core/module/IClientSystem.h"
#include "net/blocks/ItemBlock.h"
#include "types/BagSortTypes.h"
#include "types/SystemType.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {

class ClientItem final : public IClientSystem {
    REFLECTED(ClientItem, IClientSystem)

    void Init() override;
    void RegisterMessage() override;
    /// Only the stacks go.
    void Clear() override;

    // ---- Stacks and counts (ClientItem.cpp)

    void PushMsgItemSyncHandle(const Network::GameMsg_S2C_Item_Sync& msg);
    void PushMsgItemUpdateHandle(const Network::GameMsg_S2C_Item_Update& msg);
    void SyncPetItemData(const std::vector<Network::PetItemData>& items);
    void UpdatePetItem(const std::vector<int64_t>& deleted, const std::vector<Network::PetItemData>& updated);

    ItemDataPtr GetItemBySingleID(int64_t singleId) const;
    /// The item's first stack; for one of the four currencies, a new record of the balance.
    ItemDataPtr GetItemByItemID(uint32_t itemId) const;
    /// A permanent stack, or else the one that expires last.
    ItemDataPtr GetItemByLongestTime(uint32_t itemId) const;
    /// Appends to the list.
    void GetSameItemIDInBag(uint32_t itemId, ItemDataList& list) const;
    /// Of a currency too. An expired stack counts until the server deletes it.
    uint32_t GetItemAllCount(uint32_t itemId) const;
    /// No cost is always covered.
    bool CheckItemEnough(const std::optional<ItemInfo>& cost) const;
    bool CheckItemIsEquiped(uint32_t itemId) const;
    bool CheckBagHasForeverById(uint32_t itemId) const;
    bool IsTimeOverdue(int32_t expiredTime) const;
    uint32_t PetTicketItemID() const;

    bool HasBagRedPoint() const;
    void SetBagGiftRedPoint(uint32_t count);
    void AddNewHeadFrame(uint32_t itemId);
    void RemoveNewHeadFrame(uint32_t itemId);

    // ---- Requests (ClientItemRequests.cpp)

    /// `optional` is the chosen entry of a selectable gift pack.
    void SendUseItem(int64_t singleId, uint8_t count, uint8_t optional);
    /// Takes how many pieces of each stack, by single id. Ignored while an earlier request awaits its reply.
    void SendItemDecompose(const std::map<int64_t, uint8_t>& items);
    /// The reply is what `GetFilteredBagExpire` lists.
    void SendMsgGetExpiredItems();

    // ---- Using and salvaging one stack (ClientItemUse.cpp)

    ItemUseWay UseWayOf(const ClientItemData& item) const;
    /// For `count` pieces of the item, as `UseItemResEventArgs` tells them.
    UsedItemNotice NoticeOfUse(uint32_t itemId, uint8_t count) const;
    /// What `count` pieces of the stack give, each product times the count.
    std::vector<ItemInfo> SalvageYield(const ClientItemData& item, uint32_t count) const;
    /// `SendItemDecompose` for one stack, whose yield the answer's event carries.
    void SendStackDecompose(int64_t singleId, uint32_t count);

    // ---- Lists (ClientItemLists.cpp). A filter replaces the contents of the list that it is given.

    void GetFilteredBagOfFashion(ItemDataList& list, ItemBagFilter_Fashion filter) const;
    void GetFilteredBagOfJewelry(ItemDataList& list, ItemBagFilter_Jewelry filter) const;
    void GetFilteredBagOfFunction(ItemDataList& list, ItemBagFilter_Function filter) const;
    void GetFilteredBagGift(ItemDataList& list) const;
    /// The stacks that grew last, the newest first.
    void GetFilteredBagLately(ItemDataList& list) const;
    /// Not stacks, but one expired record for each item that the server has taken away.
    void GetFilteredBagExpire(ItemDataList& list) const;
    void FindBagItemsByName(ItemDataList& list, const std::string& text) const;
    ItemDataList GetCanResolveItemList() const;
    void GetAllPetBagItem(ItemDataList& list) const;
    void GetAllPetBagItem_ByEgg(ItemDataList& list) const;
    void GetAllPetBagItem_ByMaterial(ItemDataList& list) const;
    /// What is worn in that outfit comes first, whatever the direction.
    void SortItemsByType(ItemDataList& list, eBagItem1ndSortType key, eBagItem2ndSortType direction,
                         uint8_t groupsId) const;

    // ---- Magazines (ClientItemMagazines.cpp)

    void PushMsgSyncMagazineHandle(const Network::GameMsg_S2C_Item_SyncMagazine& msg);
    void SendGetMagazineReward(uint16_t magazineId);

    bool ItemIDIsMagazine(uint32_t itemId) const;
    /// Not to be kept: the next push may replace the records.
    Found<const MagazineInfo> GetMagazineInfoById(uint16_t magazineId) const;
    bool IsGotMagazineReward(uint16_t magazineId) const;
    /// The part is in the bag for good, or has left it.
    bool IsGotMagazinePart(uint32_t itemId) const;
    uint32_t GotMagazinePartCount(uint16_t magazineId) const;
    EMagazineRewardState GetMagazineRewardState(uint16_t magazineId) const;
    std::shared_ptr<MagazineData> GetMagazineDataByTypeAndMagazineId(EMagazineType type, uint16_t magazineId) const;
    std::shared_ptr<MagazineData> GetMagazineDataByTypeAndItemId(EMagazineType type, uint32_t itemId) const;
    /// Highest `sortIndex` first. For a type that has no entries yet, the given list is only sorted.
    void GetMagazineDataListByType(MagazineList& list, EMagazineType type);

    /// The gift pack that the random gift window is opening.
    uint32_t CurrentUseItemID = 0;
    std::vector<MagazineInfo> magazineInfoList;
    /// The frames that were gained and not yet looked at.
    std::vector<uint32_t> newHeadFrameList;
    /// The last counts of the bag's and the magazines' red dots.
    uint32_t CurRedPointNum = 0;
    uint32_t MagazineRPNum = 0;
    FIELDS(CurrentUseItemID, magazineInfoList, newHeadFrameList, CurRedPointNum, MagazineRPNum)

private:
    static constexpr size_t m_BagLatelyGetMaxCount = 50;

    /// The items that one update touched, in order, and whether the last stack of each grew.
    using ChangedItems = OrderedMap<uint32_t, bool>;

    void SyncStack(const ItemDataPtr& stack);
    void AddStack(const ItemDataPtr& stack);
    /// Both enter what they change. `DeleteStack` gives the stack, if there was one.
    ItemDataPtr DeleteStack(int64_t singleId, ChangedItems& listRefreshItemID);
    void UpdateStack(const ItemDataPtr& stack, ChangedItems& listRefreshItemID);
    const ItemDataList& StacksOf(uint32_t itemId) const;
    void EventArgsRefreshItem(uint32_t itemId, bool grew);
    void AnnounceAmount(uint32_t itemId, bool grew);
    void BindFunc(SystemType type, const std::string& key, OnPointNumChange callBack);
    void Func(const RedPointInfo& info);

    void UseItemResHandle(const Network::GameMsg_S2C_Item_UseRes& msg, uint32_t itemId, uint8_t count);
    void PushMsgItemOpenGiftHandle(const Network::GameMsg_S2C_Item_OpenGiftRes& msg);
    void ItemDecomposeRes(const Network::GameMsg_S2C_Item_DecomposeRes& msg);
    /// True while a decompose request awaits its answer, which a tip then tells.
    bool RefusesDecompose() const;
    void GetExpiredItemsRes(const Network::GameMsg_S2C_Item_GetExpiredListRes& msg);

    void InitMagazineData();
    /// Gives the magazine's record, which it makes when there is none.
    MagazineInfo& AddMagazineInfo(uint16_t magazineId);
    void NoteRemovedMagazinePart(uint32_t itemId);
    void RefreshMagazineOfPart(uint32_t itemId);
    void UpdateMagazineRewardState(EMagazineType type, uint16_t magazineId, EMagazineRewardState state);
    void SetMagazineRedPoint(EMagazineType type);
    void OnGetMagazineRewardRes(const Network::GameMsg_S2C_Item_GetMagazineRewardRes& msg, uint16_t magazineId);
    void RpBindFunc();
    void MagazineRpFunc(const RedPointInfo& info);

    /// By single id. The next two hold the same stacks by item id: their total, and they themselves as they arrived.
    std::map<int64_t, ItemDataPtr> m_dicAllItems;
    std::unordered_map<uint32_t, uint32_t> m_dicItemsCount;
    std::unordered_map<uint32_t, ItemDataList> m_dicItemTypes;
    OrderedMap<uint32_t, uint32_t> m_dicItemExpired;
    uint32_t m_petTicketItemID = 0;

    /// Real seconds until which a decompose request is awaited.
    double m_decomposeDeadline = 0;
    /// What the awaited decompose request of `SendStackDecompose` yields.
    std::vector<ItemInfo> m_stackYield;

    std::map<EMagazineType, MagazineList> allMagazineData;
    bool m_isMagazineRpBound = false;
};

}  // namespace Modules::Client
