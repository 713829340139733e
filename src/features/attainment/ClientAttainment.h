/// The local player's titles: those owned with their expiry, the one worn, and those gained since the main screen
/// showed, which carry red dots until the player has looked at them.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/attainment/TitleData.h"
#include "features/player/TitleMessages.h"

namespace Modules::Client {

class ClientAttainment final : public IClientSystem {
    REFLECTED(ClientAttainment, IClientSystem)

    void RegisterMessage() override;

    /// Takes the title off for 0. The worn title changes when the server agrees.
    void SendMsgEquipTitle(uint16_t titleId);
    bool IsOwnedTitle(uint16_t titleId) const;
    uint32_t OwnedTitleCount() const;
    std::optional<Network::TitleInfo> GetTitleInfoById(uint16_t titleId) const;
    /// Every title of the table, worn first, then the others owned, then those not owned; each group by sort weight.
    void GetAllTitle(std::vector<TitleData>& list, bool owned, bool unowned) const;

    void AddNewTitle(uint16_t titleId);
    void RemoveNewTitle(uint16_t titleId);
    void SetNewTitleRedPoint();

    /// The worn title; 0 for none.
    uint16_t EquipTitle = 0;
    /// Titles that arrive before the main screen has shown are not announced as new.
    bool IsTipsNewTitle = false;
    std::vector<uint16_t> newTitleList;

private:
    void OnPushMsgSyncTitleUpdate(const Network::GameMsg_S2C_Title_Update& msg);
    void OnPushMsgSyncTitleRemove(const Network::GameMsg_S2C_Title_Remove& msg);
    void OnTitleEquipRes(const Network::GameMsg_S2C_Title_EquipRes& msg, uint16_t titleId);

    OrderedMap<uint16_t, Network::TitleInfo> ownedTitle;
    FIELDS(EquipTitle, IsTipsNewTitle, newTitleList)
};

}  // namespace Modules::Client
