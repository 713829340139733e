/*
 * Keeps a column of dancer cells ranked by score while a dance is on. OnShow fills the cells and
 * starts a repeating check. Score events only write into the cells; the next check sorts
 * tempCells, slides the cells whose rank changed and fires the new order as an event. A dancer who
 * quits or is kicked, and the opening of show time, bring a check at once. OnHide stops the checks
 * and the listening before it empties the cells.
 */
#include "dance/ui/UI_CommonDanceCtrl.h"

#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "engine/text/Markup.h"
#include "engine/ui/tweens/Tweens.h"
#include "scene/RoomView.h"
#include "ui/window/Listening.h"

namespace Modules::UI {
namespace {

constexpr double kCheckSeconds = 5;
constexpr float kSlideSeconds = 0.4f;

// Without a dance the type is None, which takes the room's own list. The two types that get past
// that line can only come from a dance, so `dance` is not null below it.
std::vector<std::shared_ptr<RoomPlayerInfo>> RankedDancers() {
    const auto dance = Dances().Dance();
    const DanceType type = dance ? dance->DanceParam().danceType : DanceType::None;
    if (type == DanceType::VOSGuide) return {};
    if (type != DanceType::TrainCamp && type != DanceType::Yacht) return CurrentRoom().GetListDancer();
    if (dance->DanceParam().dancerList.empty()) return {};
    return {dance->DanceParam().dancerList.front()};
}

/// Empty cells come last.
auto Standing(const Handle<UI_Cell_DancePlayer>& cell) {
    // Tuples sort upwards, so the score is negated to put the highest first: 1200 and 900 become
    // -1200 and -900. It is widened before that, as the lowest int has no positive counterpart in
    // 32 bits.
    return std::tuple(cell->RoleID == 0, -int64_t{cell->CurrentScore}, cell->RoomPos);
}

}  // namespace

REFLECT(UI_Cell_DancePlayer);

void UI_Cell_DancePlayer::Show(const RoomPlayerInfo& info) {
    PATCHABLE(UI_Cell_DancePlayer::Show, info);
    // Comes first, because the two refreshes below return early on an inactive node and would
    // leave the last round's numbers.
    GetNode().SetActive(true);
    RoleID = info.m_nRoleID;
    // Must be reset before the ratio is refreshed: against an old maximum of 1, the 0 would be
    // dropped as a step back.
    currMaxRatio = 0;
    RoomPos = info.m_nRoomPos;
    RefreshProgressRatio(0);
    RefreshScoreValue(0);
    lblName->SetText(Literal(info.m_strRoleName));
    // The slide to another rank comes in the song, and finds its tween made here, resting until it is begun.
    if (!GetNode().GetComponent<PositionTween>()) GetNode().AddComponent<PositionTween>().SetEnabled(false);
}

void UI_Cell_DancePlayer::Hide() {
    PATCHABLE(UI_Cell_DancePlayer::Hide);
    // An ID of 0 makes Standing place the cell behind all dancers at the next check.
    RoleID = 0;
    CurrentScore = 0;
    GetNode().SetActive(false);
}

void UI_Cell_DancePlayer::RefreshProgressRatio(float ratio) {
    PATCHABLE(UI_Cell_DancePlayer::RefreshProgressRatio, ratio);
    if (!GetNode().IsActiveSelf() || ratio < currMaxRatio) return;
    currMaxRatio = Clamp01(ratio);
    // The cast cuts off the fraction, so one round of three reads 33%.
    lblRatio->SetText(Utility::Text::Format("{0:D}%", static_cast<int>(currMaxRatio * 100)));
}

void UI_Cell_DancePlayer::RefreshScoreValue(int score) {
    PATCHABLE(UI_Cell_DancePlayer::RefreshScoreValue, score);
    if (!GetNode().IsActiveSelf()) return;
    CurrentScore = score;
    lblScore->SetText(std::to_string(score));
}

void UI_Cell_DancePlayer::StandAt(int row, float rowHeight) {
    PATCHABLE(UI_Cell_DancePlayer::StandAt, row, rowHeight);
    // A tween of no length puts the cell in place. Rows go downwards: row 2 at a height of 70 is
    // at y = -140.
    PositionTween::Begin(GetNode(), 0, {0, -rowHeight * static_cast<float>(row), 0});
    RefreshRankLabel(row);
}

void UI_Cell_DancePlayer::PlayMoveAnimation(const Vec3& pos) {
    PATCHABLE(UI_Cell_DancePlayer::PlayMoveAnimation, pos);
    if (GetNode().IsActiveSelf()) PositionTween::Begin(GetNode(), kSlideSeconds, pos);
}

void UI_Cell_DancePlayer::RefreshRankLabel(int rank) {
    PATCHABLE(UI_Cell_DancePlayer::RefreshRankLabel, rank);
    spBG->SetSpriteName(rank == 0 ? "dance/Bf_3" : "dance/Bf_4");
    // Sprite names count from 1, so rank 0 shows dance/text_1.
    spRank->SetSpriteName(Utility::Text::Format("dance/text_{0}", rank + 1));
    spRankBG->SetSpriteName(rank == 0 ? "dance/Bf_1" : "dance/Bf_2");
}

REFLECT(UI_CommonDanceCtrl);

void UI_CommonDanceCtrl::OnShow() {
    PATCHABLE(UI_CommonDanceCtrl::OnShow);
    isShow = true;
    Listening on(*this, m_shown.Begin());
    Listen(on);

    const auto dancers = RankedDancers();
    for (size_t i = 0; i < cellPlayers.size(); ++i) {
        UI_Cell_DancePlayer& cell = *cellPlayers[i];
        if (i < dancers.size() && dancers[i]) {
            cell.Show(*dancers[i]);
        } else {
            cell.Hide();
        }
        // A check moves only the cells whose rank changes, so each one starts in its own row with its row's mark: the
        // last round left them where its order put them, and a dancer who led it would still stand first.
        cell.StandAt(static_cast<int>(i), cellHeight);
    }
    // The check sorts this copy. cellPlayers keeps its own order, which OnSyncDancerScore needs to
    // find the first cell.
    tempCells.assign(cellPlayers.begin(), cellPlayers.end());
    // The ranks are checked in the song, which should take no memory.
    rankByRoleid.reserve(tempCells.size());
    m_rankChecks = CallRepeating(0, kCheckSeconds, Bind(this, &UI_CommonDanceCtrl::OnCheckScoreRank));
}

void UI_CommonDanceCtrl::OnHide() {
    PATCHABLE(UI_CommonDanceCtrl::OnHide);
    // A second call, or one without OnShow before it, ends here.
    if (!std::exchange(isShow, false)) return;
    m_rankChecks.Stop();
    m_shown.End();
    for (const auto& cell : cellPlayers) cell->Hide();
}

void UI_CommonDanceCtrl::OnDestroy() {
    PATCHABLE(UI_CommonDanceCtrl::OnDestroy);
    m_shown.End();
}

void UI_CommonDanceCtrl::Listen(Listening& on) {
    PATCHABLE(UI_CommonDanceCtrl::Listen, on);
    on.Event(Bind(this, &UI_CommonDanceCtrl::OnSyncDancerScore));
    on.Event(Bind(this, &UI_CommonDanceCtrl::OnRoleQuitHalfway));
    on.Event(Bind(this, &UI_CommonDanceCtrl::OnDancingKickPlayer));
    on.Event(Bind(this, &UI_CommonDanceCtrl::OnChangeShowTimeState));
}

void UI_CommonDanceCtrl::OnCheckScoreRank() {
    PATCHABLE(UI_CommonDanceCtrl::OnCheckScoreRank);
    rankByRoleid.clear();
    // No two dancers share a RoomPos, so the order needs no stable sort, which would allocate.
    std::ranges::sort(tempCells, {}, Standing);
    for (int rank = 0; rank < std::ssize(tempCells); ++rank) {
        UI_Cell_DancePlayer& cell = *tempCells[rank];
        if (rank != cell.RoomPos) {
            cell.PlayMoveAnimation({0, -cellHeight * static_cast<float>(rank), 0});
            cell.RefreshRankLabel(rank);
        }
        cell.RoomPos = rank;
        // Empty cells add their 0 too, after the dancers: two dancers in three cells may give {9,
        // 7, 0}.
        rankByRoleid.push_back(cell.RoleID);
    }
    Events().FireNow(this, UpdateDancerPosEventArgs::Create(rankByRoleid));
}

void UI_CommonDanceCtrl::OnSyncDancerScore(const SyncDanceScoreEventArgs& event) {
    PATCHABLE(UI_CommonDanceCtrl::OnSyncDancerScore, event);
    const int rounds = Dances().TotalDanceRound();
    // Round 3 of 12 gives 0.25. An unknown total gives 0, which a cell that has already got
    // further ignores while still taking the score.
    const float ratio = rounds > 0 ? Clamp01(static_cast<float>(event.Round) / static_cast<float>(rounds)) : 0;
    for (const auto& cell : cellPlayers) {
        // The reference points into cellPlayers itself, so comparing addresses tells whether this
        // is the first cell.
        const bool isDancer = isTrainCampDance ? &cell == &cellPlayers.front() : cell->RoleID == event.RoleID;
        if (!isDancer) continue;
        cell->RefreshScoreValue(event.Score);
        cell->RefreshProgressRatio(ratio);
    }
}

void UI_CommonDanceCtrl::OnRoleQuitHalfway(const DanceQuitHalfwayEventArgs& event) {
    PATCHABLE(UI_CommonDanceCtrl::OnRoleQuitHalfway, event);
    for (const auto& cell : cellPlayers) {
        if (cell->RoleID == event.RoleID) cell->Hide();
    }
    // Run after the cell is emptied, so that it sinks to the end and the dancers below it move up
    // now rather than at the next timed check.
    OnCheckScoreRank();
}

void UI_CommonDanceCtrl::OnDancingKickPlayer(const NotifyDancingKickEventArgs& event) {
    PATCHABLE(UI_CommonDanceCtrl::OnDancingKickPlayer, event);
    for (const auto& cell : cellPlayers) {
        if (std::ranges::count(event.ListID, cell->RoleID) > 0) cell->Hide();
    }
    OnCheckScoreRank();
}

void UI_CommonDanceCtrl::OnChangeShowTimeState(const ChangeShowtimeStateEventArgs& event) {
    PATCHABLE(UI_CommonDanceCtrl::OnChangeShowTimeState, event);
    if (event.IsOpen) OnCheckScoreRank();
}

}  // namespace Modules::UI
