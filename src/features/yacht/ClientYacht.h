/// The local player's club's yacht: building it with materials, its fuel, and its travel through the places and stages
/// of the travel table, with the lists that the travel tab shows and the score each grade of a travel stage needs.
#pragma once

#include <string>
#include <vector>

#include "core/module/IClientSystem.h"
#include "features/yacht/YachtRecords.h"
#include "types/DanceGradeTypes.h"

namespace Modules {
struct SongRecord;
}

namespace Modules::Network {
struct GameMsg_S2C_Yacht_BuildRes;
struct GameMsg_S2C_Yacht_NotifyUpdateLevel;
struct GameMsg_S2C_Yacht_GetTravelInfoRes;
struct GameMsg_S2C_Yacht_TravelRes;
struct GameMsg_S2C_Yacht_SendStageReward;
struct GameMsg_S2C_Yacht_SyncTravelInfo;
struct GameMsg_S2C_Yacht_SupplyRes;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientYacht final : public IClientSystem {
    REFLECTED(ClientYacht, IClientSystem)

    void RegisterMessage() override;

    /// Null until the travel information has come.
    YachtTravelInfoPtr CurrYachtTravelInfo;
    /// The current place has been travelled, so it may be travelled quickly.
    bool IsTravelled = false;
    uint8_t CurrOilCount = 0;
    /// The last refuel taken today; the next on offer is the one after it.
    uint8_t CurrSupplyID = 0;

    void SendYachtBuild(uint32_t itemId, uint8_t count);
    void SendGetTravelInfo();
    /// Sends nothing while a travel request waits for its reply, so that taps in a row start one travel.
    void SendYachtTravel(bool isQuick, uint16_t stageId);
    bool IsTravelPending() const;
    /// A travel window that hides, or a lost connection, lets the next tap through.
    void ForgetPendingTravel();
    void SendYachtSupply(uint8_t supplyID);

    /// The places in the table's order; empty before the travel information.
    void GetYachtTrvelCityList(std::vector<YachtTravelPlace>& list) const;
    /// Needs the travel information.
    void GetYachtTrvelList(uint8_t placeId, std::vector<YachtTravelStage>& list) const;
    /// Needs the travel information.
    void GetYachtTravelPlanList(uint8_t placeId, std::vector<YachtTravelPlan>& list) const;
    /// The score a travel stage's song needs for the grade; 0 outside a club or for a mode without grades.
    int32_t GetLevelScore(eDanceGradeLevel level, const Item_t_yacht_travel& config, const SongRecord& musicData) const;
    static int32_t GetVosScoreLevelParcent(eDanceGradeLevel level);
    static int32_t GetBubbleScoreLevelParcent(eDanceGradeLevel level);
    static int32_t GetAuScoreLevelParcent(eDanceGradeLevel level);
    static int32_t GetTrackScoreLevelParcent(eDanceGradeLevel level);
    /// The first whole number of a "|" list; 0 for none.
    static int32_t DecodePercent(const std::string& text);

private:
    void OnYachtBuildRes(const Network::GameMsg_S2C_Yacht_BuildRes& msg);
    void OnNotifyUpdateYachtLevel(const Network::GameMsg_S2C_Yacht_NotifyUpdateLevel& msg);
    void OnGetTravelInfoRes(const Network::GameMsg_S2C_Yacht_GetTravelInfoRes& msg);
    void OnYachtTravelRes(const Network::GameMsg_S2C_Yacht_TravelRes& msg, bool isQuick);
    void OnSendStageReward(const Network::GameMsg_S2C_Yacht_SendStageReward& msg);
    void OnSyncTravelInfo(const Network::GameMsg_S2C_Yacht_SyncTravelInfo& msg);
    void OnYachtSupplyRes(const Network::GameMsg_S2C_Yacht_SupplyRes& msg);

    bool isTravelPending = false;
    FIELDS(CurrYachtTravelInfo, IsTravelled, CurrOilCount, CurrSupplyID, isTravelPending)
};

}  // namespace Modules::Client
