/*
 * Works out how far the player has come with each magazine by joining the records in
 * `magazineInfoList` with the magazine table, which names the parts. Nothing here changes the
 * records. The reward state rests on the part count, which in turn rests on the reward flag and
 * the check of single parts. A magazine without a record counts as having no parts and no reward.
 */
#include "features/bag/ClientItem.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_magazine.h"

namespace Modules::Client {

REFLECT(ClientItem);
CLIENT_SYSTEM(ClientItem, CItem);

Found<const MagazineInfo> ClientItem::GetMagazineInfoById(uint16_t magazineId) const {
    PATCHABLE(ClientItem::GetMagazineInfoById, magazineId);
    const auto record = std::ranges::find(magazineInfoList, magazineId, &MagazineInfo::m_nMagazineID);
    return record == magazineInfoList.end() ? nullptr : &*record;
}

bool ClientItem::IsGotMagazineReward(uint16_t magazineId) const {
    PATCHABLE(ClientItem::IsGotMagazineReward, magazineId);
    const auto record = GetMagazineInfoById(magazineId);
    return record && record->m_bGotReward;
}

bool ClientItem::IsGotMagazinePart(uint32_t itemId) const {
    PATCHABLE(ClientItem::IsGotMagazinePart, itemId);
    const uint16_t magazineId = Config_t_magazine::Instance()->GetIndexByPartID(itemId);
    // The table answers 0 for an item that is part of no magazine.
    if (magazineId == 0) return false;
    // TODO(bag): a permanent stack of the item counts too.
    const auto record = GetMagazineInfoById(magazineId);
    return record && std::ranges::find(record->m_setRemovedItem, itemId) != record->m_setRemovedItem.end();
}

uint32_t ClientItem::GotMagazinePartCount(uint16_t magazineId) const {
    PATCHABLE(ClientItem::GotMagazinePartCount, magazineId);
    const auto magazine = Config_t_magazine::Instance()->GetConfig(magazineId);
    if (!magazine) return 0;
    const auto parts = magazine->MagazineID();
    // Once the reward is taken, every part counts, whatever the record still lists.
    if (IsGotMagazineReward(magazineId)) return static_cast<uint32_t>(parts.size());
    return static_cast<uint32_t>(
        std::ranges::count_if(parts, [this](uint32_t part) { return IsGotMagazinePart(part); }));
}

EMagazineRewardState ClientItem::GetMagazineRewardState(uint16_t magazineId) const {
    PATCHABLE(ClientItem::GetMagazineRewardState, magazineId);
    if (IsGotMagazineReward(magazineId)) return EMagazineRewardState::Received;
    const auto magazine = Config_t_magazine::Instance()->GetConfig(magazineId);
    // A missing row is ruled out first, as its count of 0 says nothing about completion. With 4
    // parts, 3 give `Accepted` and 4 give `CanReceive`.
    const bool isComplete = magazine && GotMagazinePartCount(magazineId) >= magazine->MagazineID().size();
    return isComplete ? EMagazineRewardState::CanReceive : EMagazineRewardState::Accepted;
}

}  // namespace Modules::Client
