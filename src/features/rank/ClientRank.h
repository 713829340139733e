/// The rankings as the server last told them: one page of one ranking with the player's own place, and the hall of
/// each ranking's leader, whose avatars the hall shows. The rankings window, the preview and the hall share them.
#pragma once

#include <memory>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/rank/RankMessages.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Modules {
class Player;
}  // namespace Modules

namespace Modules::UI {
class PlayerRankBillboard;
}  // namespace Modules::UI

namespace Modules::Client {

/// One row of the page shown.
struct RankItemData {
    bool isSelect = false;
    RankingRowInfo rankInfo;
    FIELDS(isSelect, rankInfo)
};

/// One platform of the hall: the leader's avatar and its name plate.
class TotalRankData {
public:
    explicit TotalRankData(RankingRowInfo row);
    ~TotalRankData();
    TotalRankData(const TotalRankData&) = delete;
    TotalRankData& operator=(const TotalRankData&) = delete;

    /// Shows the plate over the avatar for that camera, taking one first if it has none.
    void ShowTopUI(Handle<Camera> camera);
    /// Hands a plate it holds back, once.
    void DestroyTopUI();
    /// The avatar and the plate go; it may be called again.
    void Dispose();

    /// None once disposed.
    Player* character() const;
    const RankingRowInfo rankInfo;
    Handle<UI::PlayerRankBillboard> billboard_Player;

private:
    Owned<Player> m_character;
};

using TotalRankDataPtr = std::shared_ptr<TotalRankData>;

/// The hall: one entry for each ranking of the last reply.
struct RankData {
    /// Disposes the entries it replaces.
    void InitImageShowDataList(const std::vector<RankingRowInfo>& rows);
    void ClearData();

    OrderedMap<ERankingType, TotalRankDataPtr> generalItemDataDic;
};

class ClientRank final : public IClientSystem {
    REFLECTED(ClientRank, IClientSystem)

    /// Rows asked for on each page.
    static constexpr int PerPageMaxCount = 20;

    void Clear() override;

    uint32_t CurrMyValue() const;
    /// "未上榜" when the player is not ranked, else the place.
    std::string CurrMyRank() const;
    uint16_t CurrTotalCount() const;
    /// The index of the last page; -1 for an empty ranking.
    int32_t TotalPages() const;
    const std::vector<RankItemData>& CurrRankItemDataList() const;
    std::vector<RankItemData>& CurrRankItemDataList();
    const RankData& CurrRankData() const;
    /// The page whose rows were shown last, from 0.
    int32_t currPage = 0;

    /// Back to the first page of a ranking whose size is not known; the rows stay until the next page.
    void ResetPageData();

    void SendGetHallRank(ERankingDetailType period);
    void SendGetRankData(ERankingDetailType period, ERankingType type, int count, int page);

private:
    void GetHallRankRes(const Network::GameMsg_S2C_Ranking_GetHallRes& msg);
    void GetRankDataRes(const Network::GameMsg_S2C_Ranking_GetDataRes& msg, int page);

    std::vector<RankItemData> currRankItemDataList;
    uint16_t currTotalCount = 0;
    uint16_t currMyRank = 0;
    uint32_t currMyValue = 0;
    RankData currRankData;
    FIELDS(currPage, currTotalCount, currMyRank, currMyValue)
};

}  // namespace Modules::Client
