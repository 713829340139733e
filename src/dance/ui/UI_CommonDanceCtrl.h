/// The HUD's live ranking. It follows the server's scores, and tells the dance the order in which to stand.
#pragma once

#include "core/Game.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace Modules::Event {
struct ChangeShowtimeStateEventArgs;
struct DanceQuitHalfwayEventArgs;
struct NotifyDancingKickEventArgs;
struct SyncDanceScoreEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class Listening;

class UI_Cell_DancePlayer final : public Component {
    REFLECTED(UI_Cell_DancePlayer, Component)

    void Show(const RoomPlayerInfo& info);
    void Hide();
    /// The share of the round that has been danced. It never goes back.
    void RefreshProgressRatio(float ratio);
    void RefreshScoreValue(int score);
    /// At once, in the row counted from the top, marked with its rank.
    void StandAt(int row, float rowHeight);
    void PlayMoveAnimation(const Vec3& pos);
    /// Ranks count from 0.
    void RefreshRankLabel(int rank);

    /// 0 in an empty cell.
    uint32_t RoleID = 0;
    int CurrentScore = 0;
    /// Breaks ties: the seat at first, and after that the last rank.
    int RoomPos = 0;

private:
    Bound<Sprite> spBG;
    Bound<Sprite> spRankBG;
    Bound<Sprite> spRank;
    Bound<Label> lblName;
    Bound<Label> lblRatio;
    Bound<Label> lblScore;
    float currMaxRatio = 0;
    FIELDS(spBG, spRankBG, spRank, lblName, lblRatio, lblScore, RoleID, currMaxRatio, CurrentScore, RoomPos)
};

class UI_CommonDanceCtrl final : public Component {
    REFLECTED(UI_CommonDanceCtrl, Component)

    void OnShow();
    void OnHide();
    void OnCheckScoreRank();

private:
    void OnDestroy() override;
    void Listen(Listening& on);
    void OnSyncDancerScore(const Event::SyncDanceScoreEventArgs& event);
    void OnRoleQuitHalfway(const Event::DanceQuitHalfwayEventArgs& event);
    void OnDancingKickPlayer(const Event::NotifyDancingKickEventArgs& event);
    void OnChangeShowTimeState(const Event::ChangeShowtimeStateEventArgs& event);

    std::vector<Bound<UI_Cell_DancePlayer>> cellPlayers;
    float cellHeight = 70;
    /// Every score goes to the first cell.
    bool isTrainCampDance = false;
    FIELDS(cellPlayers, cellHeight, isTrainCampDance)

    std::vector<uint32_t> rankByRoleid;
    bool isShow = false;
    /// In the order of their ranks.
    std::vector<Handle<UI_Cell_DancePlayer>> tempCells;
    RoutineHandle m_rankChecks;
    Lifespan m_shown;
};

}  // namespace Modules::UI
