/// The player's saved outfits, one of which is worn. The server owns them.
///
///     const std::vector<uint32_t> worn = Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup);
#pragma once

#include "commons/items/ClientItemData.h"
#include "commons/items/ClothGroupInfo.h"
#include "core/module/IClientSystem.h"
#include "net/blocks/ItemBlock.h"

namespace Modules::Client {

/// A piece of an outfit. It is looked up whenever it is needed, since the bag replaces and deletes its records.
struct ClothPiece {
    /// 0 for the default piece of the part.
    int64_t singleID = 0;
    uint32_t itemID = 0;
    FIELDS(singleID, itemID)
};

struct ClientClothGroupsData {
    std::map<ItemCoustum_2rdType, ClothPiece> dicCloths;
    uint8_t groupID = 0;
    /// The VIP level from which the outfit can be used.
    uint16_t openVipLevel = 0;
    FIELDS(dicCloths, groupID, openVipLevel)
};

/// Everything that answers what is worn leaves out the stacks that have left the bag, and lists by ascending part.
/// Where an outfit is named, `kCurrentClothGroup` stands for the worn one.
class ClientClothGroups final : public IClientSystem {
    REFLECTED(ClientClothGroups, IClientSystem)

    void RegisterMessage() override;
    void Clear() override;

    uint8_t CurGroupID() const;
    const std::map<uint8_t, ClientClothGroupsData>& ClothGroups() const;
    /// What the player chose when creating the role, without the face. It fills the parts that an outfit leaves bare.
    const ItemsByPart& DefaultCloths() const;
    ItemDataPtr GetDefaultCloth(ItemCoustum_2rdType part) const;

    ItemDataList GetCurrentEquipedCloth(uint8_t clothGroupId) const;
    std::vector<uint32_t> GetCurrentEquipedClothByID(uint8_t groupId) const;
    std::vector<uint32_t> GetCurrentEquipedClothByID_FilterVehicle() const;
    bool IsInCurrentClothGroup(uint32_t itemID) const;
    /// Whether any outfit holds the stack.
    bool IsInClothGroups(int64_t singleID) const;
    /// Whether the worn outfit has something at the part.
    bool IsInClothGroupsItemType(ItemCoustum_2rdType part) const;
    /// The item id; 0 for a bare part.
    uint32_t GetItemInCurrentClothGroup(ItemCoustum_2rdType part) const;
    /// The worn outfit with one part changed, or taken off by 0, ready for `UpdateClothGroup`.
    ClothMap GetChangedClothGroupData(int64_t itemSingleID, ItemCoustum_2rdType part) const;
    /// The known items of the list, in its order. Of several for one part the last stays.
    std::vector<uint32_t> AppendDefaultClothGroup(const std::vector<uint32_t>& itemsID) const;

    /// Saves an outfit; with `isSelectClothGroups` it is worn as well.
    void UpdateClothGroup(const ClothMap& dicClothInfo, uint8_t groupID, bool isSelectClothGroups);
    /// Takes the outfit's own number.
    void SelectClothGroup(uint8_t groupID);

    void PushMsgItemSyncClothGroupHandle(const Network::GameMsg_S2C_Item_SyncClothGroup& msg);
    void PushMsgItemNotifyUpdateClothGroup(const Network::GameMsg_S2C_Item_NotifyUpdateClothGroup& msg);

    /// 0 until the outfits have arrived.
    int32_t MaxGroups = 0;
    FIELDS(MaxGroups)

private:
    void OnUpdateClothGroupRes(const Network::GameMsg_S2C_Item_UpdateClothGroupRes& msg, uint8_t groupID,
                               bool isSelectClothGroups);
    void SelectClothGroupRes(const Network::GameMsg_S2C_Item_SelectClothGroupRes& msg, uint8_t groupID);

    uint8_t ResolveGroupID(uint8_t groupID) const;
    ItemsByPart WornIn(uint8_t groupID) const;
    ClothMap OwnedIn(uint8_t groupID) const;
    void ReadDefaultCloths();
    void RefreshGroupCloths(ClientClothGroupsData& group, const ClothMap& clothes) const;
    void OnClothGroupChanged(uint8_t groupID, const ClothMap& clothes, bool isSave);
    /// Puts default pieces in their place, and gives their item ids.
    std::vector<uint32_t> DropMissingCloths();

    uint8_t m_CurGroupID = 0;
    std::map<uint8_t, ClientClothGroupsData> m_DicClothGroups;
    ItemsByPart m_DicDefaultCloth;
};

}  // namespace Modules::Client
