/*
 * Keeps the player's outfits as the server reports them and answers what each one wears. The full
 * sync reads the default pieces first and then fills each group's map from part to piece; later
 * pushes and successful saves replace one group's map. The maps hold stack ids, not items, so
 * `WornIn` looks the stacks up in the bag at each call, and the other queries of worn items build
 * on it. Requests change nothing here until the server answers: the response handlers set
 * `m_CurGroupID`, refresh the group and then fire an event.
 */
#include "commons/items/ClientClothGroups.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ClothGroupsView.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ItemMessages.h"
#include "commons/items/SuitRules.h"
#include "commons/player/ClientPlayer.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_vip.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

using UI::UIMessageMgr;

uint16_t VipLevelThatOpens(uint8_t groupID) {
    for (const Item_t_vip& vip : Config_t_vip::Instance()->Array()) {
        // Groups count from 0, so group 2 needs a row that grants at least 3. The first such row
        // wins, which is the lowest level as long as the table ascends. With 2, 2 and 3 groups at
        // levels 0, 1 and 2, group 2 opens at level 2.
        if (vip.f_BagClothGroupNum > groupID) return static_cast<uint16_t>(vip.f_VIP);
    }
    return 0;
}

void ReportChangedClothes(const ItemsByPart& worn) {
    std::vector<AnalyticsManager::WornItem> outfit;
    for (const auto& [part, item] : worn) outfit.push_back({item->ItemID(), static_cast<uint16_t>(part)});
    AnalyticsManager::Instance().Send_ChangeClothes(AnalyticsManager::TransStructs(outfit));
}

// The comma expression runs `ReadFrom` while the program's statics are initialized, and the
// constant exists only to hold it. The lambdas call `Clients()` when they are asked, not here, so
// the system need not exist yet.
const bool kClothGroupsViewSet =
    (ClothGroupsView::ReadFrom({
         .holds = [](int64_t singleID) { return Clients().CClothGroups().IsInClothGroups(singleID); },
         .wornIn = [](uint8_t groupId) { return Clients().CClothGroups().GetCurrentEquipedClothByID(groupId); },
         .worn = [] { return Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup); },
         .wornWithoutVehicle = [] { return Clients().CClothGroups().GetCurrentEquipedClothByID_FilterVehicle(); },
     }),
     true);

}  // namespace

CLIENT_SYSTEM(ClientClothGroups, CClothGroups, 9);

void ClientClothGroups::RegisterMessage() {
    PATCHABLE(ClientClothGroups::RegisterMessage);
    Net().RegPushMsgItemSyncClothGroup(Bind(this, &ClientClothGroups::PushMsgItemSyncClothGroupHandle));
    Net().RegPushMsgItemNotifyUpdateClothGroup(Bind(this, &ClientClothGroups::PushMsgItemNotifyUpdateClothGroup));
}

void ClientClothGroups::Clear() {
    PATCHABLE(ClientClothGroups::Clear);
    m_CurGroupID = 0;
    m_DicClothGroups.clear();
    m_DicDefaultCloth.clear();
}

// ---- What is worn

uint8_t ClientClothGroups::CurGroupID() const {
    SCRIPT_CALLABLE(ClientClothGroups::CurGroupID);
    return m_CurGroupID;
}

const std::map<uint8_t, ClientClothGroupsData>& ClientClothGroups::ClothGroups() const {
    SCRIPT_CALLABLE(ClientClothGroups::ClothGroups);
    return m_DicClothGroups;
}

const ItemsByPart& ClientClothGroups::DefaultCloths() const {
    SCRIPT_CALLABLE(ClientClothGroups::DefaultCloths);
    return m_DicDefaultCloth;
}

ItemDataPtr ClientClothGroups::GetDefaultCloth(ItemCoustum_2rdType part) const {
    PATCHABLE(ClientClothGroups::GetDefaultCloth, part);
    return m_DicDefaultCloth.contains(part) ? m_DicDefaultCloth.at(part) : nullptr;
}

uint8_t ClientClothGroups::ResolveGroupID(uint8_t groupID) const {
    PATCHABLE(ClientClothGroups::ResolveGroupID, groupID);
    // Only the marker is translated; any other number passes through, whether or not such a group
    // exists.
    return groupID == kCurrentClothGroup ? m_CurGroupID : groupID;
}

ItemsByPart ClientClothGroups::WornIn(uint8_t groupID) const {
    PATCHABLE(ClientClothGroups::WornIn, groupID);
    const auto group = m_DicClothGroups.find(ResolveGroupID(groupID));
    // An unknown group wears nothing, which is also the answer for each group before the first
    // sync.
    if (group == m_DicClothGroups.end()) return {};

    ItemsByPart worn;
    for (const auto& [part, piece] : group->second.dicCloths) {
        // A stack id of 0 marks a default piece, which comes from `m_DicDefaultCloth` and not from
        // the bag.
        const bool isDefault = piece.singleID == 0;
        const ItemDataPtr item =
            isDefault ? GetDefaultCloth(part) : Clients().CItem().GetItemBySingleID(piece.singleID);
        // A stack that has left the bag is skipped, though its part stays in `dicCloths`.
        // `DropMissingCloths` finds the lost pieces by this very difference.
        if (item) worn[part] = item;
    }
    return worn;
}

ClothMap ClientClothGroups::OwnedIn(uint8_t groupID) const {
    PATCHABLE(ClientClothGroups::OwnedIn, groupID);
    ClothMap owned;
    for (const auto& [part, item] : WornIn(groupID)) {
        // Gives part and stack id, the form that both `UpdateClothGroup` and `RefreshGroupCloths`
        // take. What `IsOwn` rejects is left out, and a refresh fills such parts from the defaults
        // again.
        if (item->IsOwn()) owned[part] = item->SingleID();
    }
    return owned;
}

ItemDataList ClientClothGroups::GetCurrentEquipedCloth(uint8_t clothGroupId) const {
    PATCHABLE(ClientClothGroups::GetCurrentEquipedCloth, clothGroupId);
    ItemDataList currentEquipedCloths;
    for (const auto& [part, item] : WornIn(clothGroupId)) currentEquipedCloths.push_back(item);
    return currentEquipedCloths;
}

std::vector<uint32_t> ClientClothGroups::GetCurrentEquipedClothByID(uint8_t groupId) const {
    PATCHABLE(ClientClothGroups::GetCurrentEquipedClothByID, groupId);
    std::vector<uint32_t> itemIds;
    for (const auto& [part, item] : WornIn(groupId)) itemIds.push_back(item->ItemID());
    return itemIds;
}

std::vector<uint32_t> ClientClothGroups::GetCurrentEquipedClothByID_FilterVehicle() const {
    PATCHABLE(ClientClothGroups::GetCurrentEquipedClothByID_FilterVehicle);
    std::vector<uint32_t> itemIds;
    for (const auto& [part, item] : WornIn(kCurrentClothGroup)) {
        if (!item->IsVehicle()) itemIds.push_back(item->ItemID());
    }
    return itemIds;
}

bool ClientClothGroups::IsInCurrentClothGroup(uint32_t itemID) const {
    PATCHABLE(ClientClothGroups::IsInCurrentClothGroup, itemID);
    // Compares item ids, not stack ids, so a second stack of a worn item also counts as worn.
    return std::ranges::count(GetCurrentEquipedClothByID(kCurrentClothGroup), itemID) != 0;
}

bool ClientClothGroups::IsInClothGroups(int64_t singleID) const {
    PATCHABLE(ClientClothGroups::IsInClothGroups, singleID);
    // Default pieces are stored with id 0, so without the first check 0 would match any outfit
    // that has one. The second is needed because an outfit can still hold the id of a stack that
    // has left the bag.
    if (singleID == 0 || !Clients().CItem().GetItemBySingleID(singleID)) return false;
    for (const auto& [groupID, group] : m_DicClothGroups) {
        // The sync stores each group it receives, even one numbered past the limit; such a group
        // does not count here.
        if (groupID >= MaxGroups) continue;
        for (const auto& [part, piece] : group.dicCloths) {
            if (piece.singleID == singleID) return true;
        }
    }
    return false;
}

bool ClientClothGroups::IsInClothGroupsItemType(ItemCoustum_2rdType part) const {
    PATCHABLE(ClientClothGroups::IsInClothGroupsItemType, part);
    // A default piece counts too, so this does not tell whether the player put something on.
    return WornIn(kCurrentClothGroup).contains(part);
}

uint32_t ClientClothGroups::GetItemInCurrentClothGroup(ItemCoustum_2rdType part) const {
    PATCHABLE(ClientClothGroups::GetItemInCurrentClothGroup, part);
    const ItemsByPart worn = WornIn(kCurrentClothGroup);
    return worn.contains(part) ? worn.at(part)->ItemID() : 0;
}

ClothMap ClientClothGroups::GetChangedClothGroupData(int64_t itemSingleID, ItemCoustum_2rdType part) const {
    PATCHABLE(ClientClothGroups::GetChangedClothGroupData, itemSingleID, part);
    // With stack 11 on one part and 12 on another, passing 20 for the second part gives 11 and 20,
    // and passing 0 leaves only 11.
    ClothMap clothes = OwnedIn(kCurrentClothGroup);
    clothes.erase(part);
    if (itemSingleID != 0) clothes[part] = itemSingleID;
    return clothes;
}

std::vector<uint32_t> ClientClothGroups::AppendDefaultClothGroup(const std::vector<uint32_t>& itemsID) const {
    // Adds no default piece: the result comes from `itemsID` alone and is never longer than it.
    PATCHABLE(ClientClothGroups::AppendDefaultClothGroup, itemsID);
    OrderedMap<ItemCoustum_2rdType, uint32_t> byPart;
    for (const uint32_t itemID : itemsID) {
        if (const auto row = Config_t_item::Instance()->GetConfig(itemID)) byPart[row->Part()] = itemID;
    }
    std::vector<uint32_t> kept;
    for (const auto& [part, itemID] : byPart) kept.push_back(itemID);
    return kept;
}

// ---- The server's pushes

void ClientClothGroups::PushMsgItemSyncClothGroupHandle(const GameMsg_S2C_Item_SyncClothGroup& msg) {
    PATCHABLE(ClientClothGroups::PushMsgItemSyncClothGroupHandle, msg);
    // Has to come first, since `RefreshGroupCloths` fills bare parts from the defaults.
    ReadDefaultCloths();
    m_CurGroupID = msg.m_nCurGroupID;
    for (const ClothGroupInfo& info : msg.m_listClothGroup) {
        RefreshGroupCloths(m_DicClothGroups[info.m_nGroupID], info.m_mapClothes);
    }

    MaxGroups = kClothGroupCount;
    for (uint8_t groupID = 0; groupID < MaxGroups; ++groupID) {
        // Creates the groups that the message left out, dressed in defaults only. Each number
        // below `MaxGroups` then has an entry, which `OnClothGroupChanged` needs before it stores
        // any clothes.
        if (!m_DicClothGroups.contains(groupID)) RefreshGroupCloths(m_DicClothGroups[groupID], {});
    }
    for (auto& [groupID, group] : m_DicClothGroups) {
        // Groups made by `operator[]` above still carry number 0, so the numbers are written once
        // all of them exist.
        group.groupID = groupID;
        group.openVipLevel = groupID < MaxGroups ? VipLevelThatOpens(groupID) : 0;
    }
}

void ClientClothGroups::ReadDefaultCloths() {
    PATCHABLE(ClientClothGroups::ReadDefaultCloths);
    for (const uint16_t repaintId : Clients().CPlayer().RoleInfo()->RoleClothData) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        const ItemDataPtr item = row ? ClientItemData::CreateItem(row->f_ItemID) : nullptr;
        // An id without a repaint row gives no item and is passed over. Two ids for one part leave
        // the later one.
        if (item && !item->IsFace()) m_DicDefaultCloth[item->ConfigData()->Part()] = item;
    }
}

void ClientClothGroups::RefreshGroupCloths(ClientClothGroupsData& group, const ClothMap& clothes) const {
    PATCHABLE(ClientClothGroups::RefreshGroupCloths, group, clothes);
    group.dicCloths.clear();
    for (const auto& [part, singleID] : clothes) {
        const ItemDataPtr stack = Clients().CItem().GetItemBySingleID(singleID);
        // Only stacks that the bag holds at this moment are taken, so the bag has to be filled
        // before the outfits. The item id is stored beside the stack id so that the piece can
        // still be named once its stack is gone.
        if (stack && part < ItemCoustum_2rdType::Max) group.dicCloths[part] = {singleID, stack->ItemID()};
    }
    for (const auto& [part, item] : m_DicDefaultCloth) {
        // Runs after the owned pieces are in, because `try_emplace` keeps what is already there
        // and the clash test looks at the pieces placed so far. A part that clashes with the suit
        // stays bare instead of getting its default.
        if (!ClashesWithSuit(group.dicCloths, part)) group.dicCloths.try_emplace(part, ClothPiece{0, item->ItemID()});
    }
}

void ClientClothGroups::PushMsgItemNotifyUpdateClothGroup(const GameMsg_S2C_Item_NotifyUpdateClothGroup& msg) {
    PATCHABLE(ClientClothGroups::PushMsgItemNotifyUpdateClothGroup, msg);
    OnClothGroupChanged(msg.m_nCurGroupID, msg.m_mapClothes, false);
}

void ClientClothGroups::OnClothGroupChanged(uint8_t groupID, const ClothMap& clothes, bool isSave) {
    PATCHABLE(ClientClothGroups::OnClothGroupChanged, groupID, clothes, isSave);
    // Clothes for a group that the sync has not created are dropped, but the event below still
    // fires.
    if (m_DicClothGroups.contains(groupID)) RefreshGroupCloths(m_DicClothGroups[groupID], clothes);
    const bool isCurrent = groupID == m_CurGroupID;
    if (isCurrent) ReportChangedClothes(WornIn(groupID));
    // Fired last, so that a listener that reads this system finds the new clothes.
    Events().FireNow(this, UpdateClothGroupResEventArgs::Create(true, isCurrent, groupID, isSave));
}

// ---- Requests

void ClientClothGroups::UpdateClothGroup(const ClothMap& dicClothInfo, uint8_t groupID, bool isSelectClothGroups) {
    PATCHABLE(ClientClothGroups::UpdateClothGroup, dicClothInfo, groupID, isSelectClothGroups);
    // The marker is resolved before sending, and the resulting number travels with the callback.
    // The answer therefore reaches the outfit meant at the time of the request, even if another
    // one is worn by then.
    const uint8_t updateGroupID = ResolveGroupID(groupID);
    Net().SendMsgUpdateClothGroup(
        Masked, updateGroupID, isSelectClothGroups, dicClothInfo,
        WithContext(Bind(this, &ClientClothGroups::OnUpdateClothGroupRes), updateGroupID, isSelectClothGroups));
}

void ClientClothGroups::OnUpdateClothGroupRes(const GameMsg_S2C_Item_UpdateClothGroupRes& msg, uint8_t groupID,
                                              bool isSelectClothGroups) {
    PATCHABLE(ClientClothGroups::OnUpdateClothGroupRes, msg, groupID, isSelectClothGroups);
    if (msg.m_nMsgCode != 0) {
        UIMessageMgr::ShowMessageBoxOnlyOK(Localize(std::to_string(msg.m_nMsgCode)));
        // A refusal leaves the outfits as they were, but the event still fires, marked as failed,
        // so that whoever waits for the answer gets one.
        return Events().FireNow(this, UpdateClothGroupResEventArgs::Create(false, false, groupID, true));
    }
    // Must precede `OnClothGroupChanged`, which compares against `m_CurGroupID`. When outfit 2 is
    // saved and selected while 0 is worn, the change then counts as one to the worn outfit and is
    // reported to analytics.
    if (isSelectClothGroups) m_CurGroupID = groupID;
    // Stores the clothes that the server sent back, not those that were requested.
    OnClothGroupChanged(groupID, msg.m_mapClothes, true);
}

void ClientClothGroups::SelectClothGroup(uint8_t groupID) {
    PATCHABLE(ClientClothGroups::SelectClothGroup, groupID);
    Net().SendMsgSelectClothGroup(Masked, groupID,
                                  WithContext(Bind(this, &ClientClothGroups::SelectClothGroupRes), groupID));
}

void ClientClothGroups::SelectClothGroupRes(const GameMsg_S2C_Item_SelectClothGroupRes& msg, uint8_t groupID) {
    PATCHABLE(ClientClothGroups::SelectClothGroupRes, msg, groupID);
    if (msg.m_nMsgCode != 0) {
        UIMessageMgr::ShowMessageBoxOnlyOK(Localize(std::to_string(msg.m_nMsgCode)));
        return Events().FireNow(this, SelectClothGroupResEventArgs::Create(false));
    }
    // Set before `DropMissingCloths` runs, since that works on the group that `m_CurGroupID`
    // names.
    m_CurGroupID = groupID;
    Events().FireNow(this, SelectClothGroupResEventArgs::Create(true, DropMissingCloths()));
}

std::vector<uint32_t> ClientClothGroups::DropMissingCloths() {
    PATCHABLE(ClientClothGroups::DropMissingCloths);
    if (!m_DicClothGroups.contains(m_CurGroupID)) return {};
    ClientClothGroupsData& group = m_DicClothGroups[m_CurGroupID];
    const ItemsByPart worn = WornIn(m_CurGroupID);
    std::vector<uint32_t> missing;
    for (const auto& [part, piece] : group.dicCloths) {
        // The id comes from the piece itself, as the bag no longer has the stack to ask.
        if (!worn.contains(part)) missing.push_back(piece.itemID);
    }
    if (missing.empty()) return {};

    Log::Info("ClothGroupID:{0} NotFindCloth", m_CurGroupID);
    // `OwnedIn` builds its own map before the refresh clears the group. If stack 12 of 11 and 12
    // is gone, the group keeps 11, and the other part gets its default unless that clashes with a
    // suit.
    RefreshGroupCloths(group, OwnedIn(m_CurGroupID));
    return missing;
}

}  // namespace Modules::Client
