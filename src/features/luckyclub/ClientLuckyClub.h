/// The lucky club: the clothing shop's goods and wish chips, wishes in the kinfolk and troupe circles with their lists
/// and the assist diary, the roulette's free call, and the requests of the roulette and the exchange shops.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/luckyclub/ClothShopData.h"
#include "features/luckyclub/LuckyClubMessages.h"

namespace Modules::Event {
struct CreateRoleResEventArgs;
struct KinfolkMemberRemovedEventArgs;
}  // namespace Modules::Event

namespace Modules::Client {

class ClientLuckyClub final : public IClientSystem {
    REFLECTED(ClientLuckyClub, IClientSystem)

    void RegisterMessage() override;
    void RemoveMessage() override;

    // ---- The clothing shop
    const std::vector<uint32_t>& AllWishChip() const;
    bool IsClothShopId(uint32_t itemId) const;
    /// None for a clothing id without goods.
    const std::vector<ClothShopData>* GetClothShopDataById(uint16_t clothId) const;
    /// The goods of that id that are clothes (`isCloth`) or jewellery; none for an id without goods.
    std::optional<std::vector<ClothShopData>> GetClothShopDataById(uint16_t clothId, bool isCloth) const;
    /// The item each good of that id gives the local player's sex; empty for an id without goods.
    std::vector<uint32_t> GetClothItemIdById(uint16_t clothid) const;
    void SendClothingShopExchange(const std::vector<uint16_t>& exchangeList);

    // ---- Wishes
    bool CanFanilyWish() const;
    bool CanDanceClubWish() const;
    bool CanSendWish() const;
    void SendClothingShopWish(EClothingShopType shopType, uint32_t wishItemId);
    /// Answers with `GetClothingShopWishListResEventArgs`, from the store while it may be reused, else from the server.
    void GetClothingShopWishListAsync(EClothingShopType shopType);
    std::shared_ptr<ClothShopWishList> GetWishInfoListByType(EClothingShopType type) const;
    /// The stored list while it may be reused, else none.
    std::shared_ptr<ClothShopWishList> GetClothingShopWishList(EClothingShopType shopType) const;
    void SendGetClothingShopWishList(EClothingShopType shopType);
    void SendClothingShopSend(uint32_t roleId, uint32_t sendItemId, EClothingShopType shopType);
    /// The daily reset: the day's wishes and gifts start again.
    void RestData();

    /// The reward shown for one gift in each circle; an empty entry is a random drop.
    std::vector<std::optional<ItemInfo>> KinfolkSendReward;
    std::vector<std::optional<ItemInfo>> TroupekSendReward;
    /// Gifts given today.
    uint32_t SendCount = 0;
    uint8_t DailyMaxSendCount = 0;
    /// Seconds a filled wish list is reused.
    uint8_t RefreshWishListCD = 0;

    // ---- The assist diary
    void AddAssistDiary(uint32_t roleId, EClothingShopType m_nShopType, uint32_t itemId);
    /// The troupe's information arrived while none was known: its members' entries of the last full diary join in.
    void AddDanceTroupeAssistDicary();
    void RemoveAssistDiary(uint32_t roleId);
    void RemoveAllDanceClubAssistDiary();
    void SetAssistDiaryRedPoint();
    /// The diary was seen.
    void RestAllAssistDiaryRedPoint();

    /// Newest first; absent until the first diary push or entry.
    std::optional<std::vector<ClothingShopAssistDiary>> AllWishDiary;

    // ---- The roulette and the exchange shops
    /// Whether the next roulette call is free.
    bool IsHaveFree() const;
    void SendGetRouletteInfo();
    void SendRouletteCall(uint8_t callTimes);
    void SendExchangeShop(EExchangeShopType type, uint16_t exchangeID);

    /// Server seconds from which the next free roulette call is allowed.
    uint32_t FreeCallTime = 0;

private:
    void InitClothShopData();
    void OnCreateRoleRes(const Event::CreateRoleResEventArgs& event);
    /// What a member of the kinfolk gave drops out of the diary once he is no longer kin.
    void OnKinfolkMemberRemoved(const Event::KinfolkMemberRemovedEventArgs& event);
    int32_t Now() const;
    int32_t& FillTimeOf(EClothingShopType type);
    ClothShopWishList& ResetList(EClothingShopType type);
    /// Whether the role belongs to that circle of the local player's.
    static bool IsInCircle(EClothingShopType type, uint32_t roleId);
    static bool HasCircle(EClothingShopType type);
    void AppendCircleEntries(const std::vector<ClothingShopAssistDiary>& entries, bool onlyTroupe);
    void SortDiary();
    void FireWishList(const std::shared_ptr<ClothShopWishList>& list);

    void OnClothingShopExchangeRes(const Network::GameMsg_S2C_ClothingShop_ExchangeRes& msg);
    void OnClothingShopWishRes(const Network::GameMsg_S2C_ClothingShop_WishRes& msg, EClothingShopType shopType);
    void OnGetClothingShopWishListRes(const Network::GameMsg_S2C_ClothingShop_GetWishListRes& msg,
                                      EClothingShopType shopType);
    void OnClothingShopSendRes(const Network::GameMsg_S2C_ClothingShop_SendRes& msg, uint32_t roleId,
                               EClothingShopType shopType);
    void GetRouletteInfoHandle(const Network::GameMsg_S2C_LuckClub_GetRouletteInfo& msg);
    void RouletteCallHandle(const Network::GameMsg_S2C_LuckClub_RouletteCallRes& msg);
    void ExchangeShopHandle(const Network::GameMsg_S2C_ExchangeShop_ExchangeRes& msg, uint16_t exchangeId);
    void OnSyncClothingShopWishInfo(const Network::GameMsg_S2C_ClothingShop_SyncWishInfo& msg);
    void PushMsgNotifyUpdateClothingShopDiary(const Network::GameMsg_S2C_ClothingShop_NotifyUpdateDiary& msg);
    void PushMsgSyncClothingShopAssistDiary(const Network::GameMsg_S2C_ClothingShop_SyncAssistDiary& msg);

    /// Goods by clothing id, each list in table order.
    OrderedMap<uint16_t, std::vector<ClothShopData>> clothDic;
    std::vector<uint32_t> clothShopWishChipList;
    bool isKinfolkWish = false;
    bool isTroupekWish = false;
    /// Server seconds of the last fill of each circle's wish list.
    int32_t kinfolkTime = 0;
    int32_t danceTroupeTime = 0;
    /// Another type's fill time, which reuse ignores.
    int32_t otherTime = 0;
    std::map<EClothingShopType, std::shared_ptr<ClothShopWishList>> wishInfoDic;
    /// The last full diary push, unfiltered.
    std::vector<ClothingShopAssistDiary> allClothingShopAssistDicary;
    FIELDS(SendCount, DailyMaxSendCount, RefreshWishListCD, AllWishDiary, FreeCallTime, isKinfolkWish, isTroupekWish,
           kinfolkTime, danceTroupeTime, allClothingShopAssistDicary)
};

}  // namespace Modules::Client
