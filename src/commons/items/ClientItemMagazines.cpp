/*
 * Tracks which magazine parts the player has collected, whether a magazine's reward can be
 * claimed, and the red dots that tell of it. magazineInfoList holds the records the server sends,
 * and allMagazineData the entries for the windows, built from the config table and grouped by
 * type. A sync replaces the records, rebuilds the entries and then sets the dots, each step
 * reading the result of the one before. Between syncs, NoteRemovedMagazinePart and the reply to a
 * claim amend the records, and UpdateMagazineRewardState carries a new state into the entries.
 */
#include "commons/items/ClientItem.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ItemMessages.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_magazine.h"
#include "engine/text/Localization.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using UI::UIMessageMgr;

// The entry points at row through .config, so row must outlive every holder of the entry.
std::shared_ptr<MagazineData> EntryOf(const Item_t_magazine& row, EMagazineRewardState state) {
    return std::make_shared<MagazineData>(MagazineData{
        .config = &row,
        .index = row.f_Index,
        .strName = row.MagazineName(),
        .strTime = row.f_Time,
        .PartsList = row.MagazineID(),
        .RewardList = row.RewardList(),
        .strIconName = row.IconName(),
        .RewardState = state,
        .MagazineType = row.f_MagazineType,
        .sortIndex = row.f_Sort,
    });
}

std::shared_ptr<MagazineData> FindEntry(const std::map<EMagazineType, MagazineList>& lists, EMagazineType type,
                                        const auto& isWanted) {
    if (!lists.contains(type)) return nullptr;
    for (const auto& entry : lists.at(type)) {
        if (isWanted(*entry)) return entry;
    }
    return nullptr;
}

bool CanBeClaimed(const std::shared_ptr<MagazineData>& entry) {
    return entry->RewardState == EMagazineRewardState::CanReceive;
}

}  // namespace

void ClientItem::PushMsgSyncMagazineHandle(const GameMsg_S2C_Item_SyncMagazine& msg) {
    PATCHABLE(ClientItem::PushMsgSyncMagazineHandle, msg);
    // The records come first because InitMagazineData works out each entry's state from them; the
    // red dots in turn are set from those entries.
    magazineInfoList = msg.m_listMagazine;
    InitMagazineData();
    for (const EMagazineType type : {EMagazineType::New, EMagazineType::Cloths, EMagazineType::Jewelry}) {
        SetMagazineRedPoint(type);
    }
    RpBindFunc();
}

void ClientItem::InitMagazineData() {
    PATCHABLE(ClientItem::InitMagazineData);
    using enum EMagazineType;
    // Fresh lists drop the old entries, so a holder of an old one sees no later state change. The
    // keys set here also act as the filter below: rows of a type not listed are skipped.
    allMagazineData = {{None, {}}, {New, {}}, {Cloths, {}}, {Jewelry, {}}};
    for (const Item_t_magazine* row : Config_t_magazine::Instance()->ConfigDic()) {
        if (!allMagazineData.contains(row->f_MagazineType)) continue;
        allMagazineData[row->f_MagazineType].push_back(EntryOf(*row, GetMagazineRewardState(row->f_Index)));
    }
}

// ---- What has been collected

bool ClientItem::ItemIDIsMagazine(uint32_t itemId) const {
    PATCHABLE(ClientItem::ItemIDIsMagazine, itemId);
    return std::ranges::count(Config_t_magazine::Instance()->AllMagazineItemId(), itemId) != 0;
}

// The result points into magazineInfoList, so it must not be kept across a sync, which replaces
// the list, or across AddMagazineInfo, which can grow it.
Found<const MagazineInfo> ClientItem::GetMagazineInfoById(uint16_t magazineId) const {
    PATCHABLE(ClientItem::GetMagazineInfoById, magazineId);
    const auto record = std::ranges::find(magazineInfoList, magazineId, &MagazineInfo::m_nMagazineID);
    return record == magazineInfoList.end() ? nullptr : &*record;
}

// Finds the record or makes one, so calling it again adds no duplicate. A new record starts
// unclaimed and without removed parts.
MagazineInfo& ClientItem::AddMagazineInfo(uint16_t magazineId) {
    PATCHABLE(ClientItem::AddMagazineInfo, magazineId);
    const auto record = std::ranges::find(magazineInfoList, magazineId, &MagazineInfo::m_nMagazineID);
    if (record != magazineInfoList.end()) return *record;
    return magazineInfoList.emplace_back(MagazineInfo{magazineId, false, {}});
}

bool ClientItem::IsGotMagazineReward(uint16_t magazineId) const {
    PATCHABLE(ClientItem::IsGotMagazineReward, magazineId);
    const auto record = GetMagazineInfoById(magazineId);
    return record && record->m_bGotReward;
}

// A part counts as collected while the bag has it and CheckBagHasForeverById accepts it, or once
// m_setRemovedItem names it. The second test keeps a part collected after it has left the bag.
bool ClientItem::IsGotMagazinePart(uint32_t itemId) const {
    PATCHABLE(ClientItem::IsGotMagazinePart, itemId);
    const uint16_t magazineId = Config_t_magazine::Instance()->GetIndexByPartID(itemId);
    // Index 0 stands for an item that is part of no magazine.
    if (magazineId == 0) return false;
    if (GetItemAllCount(itemId) != 0 && CheckBagHasForeverById(itemId)) return true;
    const auto record = GetMagazineInfoById(magazineId);
    return record && std::ranges::count(record->m_setRemovedItem, itemId) != 0;
}

uint32_t ClientItem::GotMagazinePartCount(uint16_t magazineId) const {
    PATCHABLE(ClientItem::GotMagazinePartCount, magazineId);
    const auto magazine = Config_t_magazine::Instance()->GetConfig(magazineId);
    if (!magazine) return 0;
    const auto parts = magazine->MagazineID();
    // A claimed magazine counts as full whatever the bag holds, which is why
    // NoteRemovedMagazinePart can stop noting parts after the claim.
    if (IsGotMagazineReward(magazineId)) return static_cast<uint32_t>(parts.size());
    return static_cast<uint32_t>(
        std::ranges::count_if(parts, [this](uint32_t part) { return IsGotMagazinePart(part); }));
}

EMagazineRewardState ClientItem::GetMagazineRewardState(uint16_t magazineId) const {
    PATCHABLE(ClientItem::GetMagazineRewardState, magazineId);
    // Tested first, since a claimed magazine also counts as complete and would otherwise turn
    // claimable again.
    if (IsGotMagazineReward(magazineId)) return EMagazineRewardState::Received;
    const auto magazine = Config_t_magazine::Instance()->GetConfig(magazineId);
    // With 4 parts, 3 collected give Accepted and 4 give CanReceive. A magazine without a row
    // stays Accepted.
    const bool isComplete = magazine && GotMagazinePartCount(magazineId) >= magazine->MagazineID().size();
    return isComplete ? EMagazineRewardState::CanReceive : EMagazineRewardState::Accepted;
}

void ClientItem::NoteRemovedMagazinePart(uint32_t itemId) {
    PATCHABLE(ClientItem::NoteRemovedMagazinePart, itemId);
    if (!ItemIDIsMagazine(itemId)) return;
    MagazineInfo& record = AddMagazineInfo(Config_t_magazine::Instance()->GetIndexByPartID(itemId));
    if (record.m_bGotReward || std::ranges::count(record.m_setRemovedItem, itemId) != 0) return;
    record.m_setRemovedItem.push_back(itemId);
}

// Call it after the bag or the records have changed, as the state is worked out from both at that
// moment.
void ClientItem::RefreshMagazineOfPart(uint32_t itemId) {
    PATCHABLE(ClientItem::RefreshMagazineOfPart, itemId);
    if (!ItemIDIsMagazine(itemId)) return;
    const uint16_t magazineId = Config_t_magazine::Instance()->GetIndexByPartID(itemId);
    const EMagazineType type = Config_t_magazine::Instance()->GetTypeByIndex(magazineId);
    const EMagazineRewardState state = GetMagazineRewardState(magazineId);
    UpdateMagazineRewardState(type, magazineId, state);
    if (state == EMagazineRewardState::CanReceive) SetMagazineRedPoint(type);
}

// ---- The windows' entries

std::shared_ptr<MagazineData> ClientItem::GetMagazineDataByTypeAndMagazineId(EMagazineType type,
                                                                             uint16_t magazineId) const {
    PATCHABLE(ClientItem::GetMagazineDataByTypeAndMagazineId, type, magazineId);
    return FindEntry(allMagazineData, type, [&](const MagazineData& entry) { return entry.index == magazineId; });
}

std::shared_ptr<MagazineData> ClientItem::GetMagazineDataByTypeAndItemId(EMagazineType type, uint32_t itemId) const {
    PATCHABLE(ClientItem::GetMagazineDataByTypeAndItemId, type, itemId);
    return FindEntry(allMagazineData, type,
                     [&](const MagazineData& entry) { return std::ranges::count(entry.PartsList, itemId) != 0; });
}

void ClientItem::GetMagazineDataListByType(MagazineList& list, EMagazineType type) {
    PATCHABLE(ClientItem::GetMagazineDataListByType, list, type);
    MagazineList& entries = allMagazineData.contains(type) ? allMagazineData[type] : list;
    // Sorts the stored list itself, highest sortIndex first, with equal ones keeping their order.
    // The caller gets shared pointers to the same entries, so a later UpdateMagazineRewardState
    // shows in its list too.
    std::ranges::stable_sort(entries, std::greater{}, &MagazineData::sortIndex);
    list = entries;
}

void ClientItem::UpdateMagazineRewardState(EMagazineType type, uint16_t magazineId, EMagazineRewardState state) {
    PATCHABLE(ClientItem::UpdateMagazineRewardState, type, magazineId, state);
    if (const auto entry = GetMagazineDataByTypeAndMagazineId(type, magazineId)) entry->RewardState = state;
}

// ---- The reward

void ClientItem::SendGetMagazineReward(uint16_t magazineId) {
    PATCHABLE(ClientItem::SendGetMagazineReward, magazineId);
    // magazineId travels with the callback, so OnGetMagazineRewardRes knows which magazine was
    // claimed without reading it from the reply.
    Net().SendMsgGetMagazineReward(Masked, magazineId,
                                   WithContext(Bind(this, &ClientItem::OnGetMagazineRewardRes), magazineId));
}

void ClientItem::OnGetMagazineRewardRes(const GameMsg_S2C_Item_GetMagazineRewardRes& msg, uint16_t magazineId) {
    PATCHABLE(ClientItem::OnGetMagazineRewardRes, msg, magazineId);
    // A refusal leaves the entry, the record and the dots alone, so the reward still shows as
    // claimable.
    if (msg.m_nMsgCode != 0) return UIMessageMgr::ShowMessageTips(Localize(std::to_string(msg.m_nMsgCode)));

    const EMagazineType type = Config_t_magazine::Instance()->GetTypeByIndex(magazineId);
    // Both places must learn of the claim: the dots are set from the entry, while the record makes
    // GetMagazineRewardState answer Received from now on. The event comes last so that its
    // listeners find everything up to date.
    UpdateMagazineRewardState(type, magazineId, EMagazineRewardState::Received);
    AddMagazineInfo(magazineId).m_bGotReward = true;
    SetMagazineRedPoint(type);
    Events().FireNow(this, GetMagazineRewardResEventArgs::Create(magazineId));
}

// ---- Red dots

void ClientItem::SetMagazineRedPoint(EMagazineType type) {
    PATCHABLE(ClientItem::SetMagazineRedPoint, type);
    if (type == EMagazineType::None || !allMagazineData.contains(type)) return;
    const MagazineList& entries = allMagazineData[type];
    ClientRedPoint& dots = Clients().CRedPoint();
    // Jewelry shares one key that carries a number, so 3 claimable magazines set it to 3. The
    // other types have a key per magazine, made from the type's name and the index, set to 1 or 0.
    // Zeros are written too, or a dot would stay after the claim.
    if (type == EMagazineType::Jewelry) {
        const auto count = static_cast<uint32_t>(std::ranges::count_if(entries, CanBeClaimed));
        dots.SetTargetNum(SystemType::Magazine, RedPointType::Magazine_TagJewelry_GetReward, count);
    } else {
        for (const auto& entry : entries) {
            const auto key = Utility::Text::Format(RedPointType::Magazine_Tag_Target, EnumName(type), entry->index);
            dots.SetTargetNum(SystemType::Magazine, key, CanBeClaimed(entry) ? 1 : 0);
        }
    }
    Events().FireNow(this, RefreshRoomExBtnRedPointEventArgs::Create());
}

void ClientItem::RpBindFunc() {
    PATCHABLE(ClientItem::RpBindFunc);
    // std::exchange returns the old flag, so the first sync binds and later ones stop here.
    if (std::exchange(m_isMagazineRpBound, true)) return;
    BindFunc(SystemType::Magazine, RedPointType::Magazine, Bind(this, &ClientItem::MagazineRpFunc));
}

void ClientItem::MagazineRpFunc(const RedPointInfo& info) {
    PATCHABLE(ClientItem::MagazineRpFunc, info);
    MagazineRPNum = info.CachePointNum;
}

}  // namespace Modules::Client
