/// The local player's achievements and titles. The server counts each event (dances won, friends made, gold spent) and
/// sends the whole state after login and the counts that change; this completes the achievements that a count reaches,
/// adds their points to their category, claims achievement and point rewards, and recounts the achievement red dots.
/// It also keeps the titles: those owned with their expiry, the one worn, and those gained since the main screen
/// showed, which carry red dots until the player has looked at them.
#pragma once

#include <optional>
#include <vector>

#include "commons/player/TitleMessages.h"
#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/attainment/ClientAttainmentData.h"
#include "features/attainment/TitleData.h"

namespace Modules::Network {
struct GameMsg_S2C_Attainment_SyncInfo;
struct GameMsg_S2C_Attainment_UpdateStatistics;
struct GameMsg_S2C_Attainment_GetRewardRes;
struct GameMsg_S2C_Attainment_GetPointRewardRes;
}  // namespace Modules::Network

namespace Modules::Client {

struct RedPointInfo;

class ClientAttainment final : public IClientSystem {
    REFLECTED(ClientAttainment, IClientSystem)

    void Init() override;
    void RegisterMessage() override;

    // ---- Achievements
    AttainmentDataPtr GetAttData(uint16_t id) const;
    AttainmentGroupPtr GetAttGroupData(uint8_t attEvent) const;
    /// 0 for a category without points.
    uint32_t GetTotalPoint(uint8_t type) const;
    AttainmentPointPtr GetAttPointData(uint8_t type) const;
    AttainmentPointPtr GetPointData(uint8_t type) const;
    /// Empty for a category without achievements.
    std::string GetAttainmentTypeName(uint8_t type) const;
    /// The category's counted events, in the order of their first achievement.
    std::vector<AttainmentGroupPtr> GetGroupList(uint8_t type) const;

    /// The achievement must be reached and its reward not taken; the window makes sure.
    void SendMsgGetReward(uint16_t id);
    /// Takes the category's point rewards up to `point`.
    void SendMsgGetPointReward(uint8_t type, uint32_t point);

    // ---- Red dots
    void SetAttainmentRewardRedPoint(uint8_t type);
    void SetCellAttainmentRedPoint(uint8_t type);
    void SetAttainmentTagRedPoint();
    /// Every achievement dot, as after a push.
    void RecountRedPoints();

    // ---- Titles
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
    /// The achievement tree's count.
    uint32_t CurRedPointNum = 0;

private:
    void InitData();
    void OnPushMsgSyncAttainmentInfo(const Network::GameMsg_S2C_Attainment_SyncInfo& msg);
    void OnPushMsgSyncAttainmentUpdateStatistics(const Network::GameMsg_S2C_Attainment_UpdateStatistics& msg);
    void OnGetRewardRes(const Network::GameMsg_S2C_Attainment_GetRewardRes& msg, uint16_t id);
    void OnGetPointRewardRes(const Network::GameMsg_S2C_Attainment_GetPointRewardRes& msg, uint8_t type,
                             uint32_t point);
    void OnPushMsgSyncTitleUpdate(const Network::GameMsg_S2C_Title_Update& msg);
    void OnPushMsgSyncTitleRemove(const Network::GameMsg_S2C_Title_Remove& msg);
    void OnTitleEquipRes(const Network::GameMsg_S2C_Title_EquipRes& msg, uint16_t titleId);
    void Func(const RedPointInfo& node);

    OrderedMap<uint16_t, AttainmentDataPtr> totalAttainmentDic;
    OrderedMap<uint8_t, AttainmentGroupPtr> attainmentGroupDic;
    OrderedMap<uint8_t, std::vector<AttainmentGroupPtr>> attainmentTypeDic;
    OrderedMap<uint8_t, AttainmentPointPtr> attainmentPointDic;
    OrderedMap<uint16_t, Network::TitleInfo> ownedTitle;
    FIELDS(EquipTitle, IsTipsNewTitle, newTitleList, CurRedPointNum)
};

}  // namespace Modules::Client
