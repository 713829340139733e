/*
 * Turns the player's running score into a filled bar and lit grade marks. When the panel shows,
 * the derived class supplies the four target scores, which are stored, laid out along the bar as
 * dim marks and then compared with a score of 0. Afterwards each score event for the player stores
 * the new total and runs the same refresh. The marks must be dimmed before the refresh, which
 * lights sprites only when the grade differs from the stored one.
 */
#include "dance/ui/UI_DanceGradePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/DanceEvents.h"
#include "dance/MusicData.h"
#include "engine/base/Log.h"
#include "engine/ui/controls/Slider.h"
#include "ui/window/Listening.h"

namespace Modules::UI {
namespace {

constexpr const char* kMarkDim = "traincamp/point_1";
constexpr const char* kMarkLit = "traincamp/point_2";
// Patterns for `fmt::format`, filled with the grade's letter: 'A' gives "traincamp/grade_A_dim"
// here and "traincamp/grade_A" when lit.
constexpr const char* kLetterDim = "traincamp/grade_{}_dim";
constexpr const char* kLetterLit = "traincamp/grade_{}";

}  // namespace

// The mark lies at the target's share of the S score. With an S of 600 and a width of 598, a
// target of 300 lies at 299. The clamp keeps a target above S, or below 0, on the bar.
float GradeMarkX(int32_t target, int32_t sScore, float width) {
    if (sScore <= 0) return width;
    return width * std::clamp(static_cast<float>(target) / static_cast<float>(sScore), 0.f, 1.f);
}

// A score of 450 with an S of 600 gives 0.75, and any score past S stays at 1. The early return
// also avoids a division by zero.
float GradeBarValue(int32_t score, int32_t sScore) {
    if (sScore <= 0) return 1;
    return std::clamp(static_cast<float>(score) / static_cast<float>(sScore), 0.f, 1.f);
}

eDanceGradeLevel GradeOfScore(int32_t score, const GradeTargets& targets) {
    using enum eDanceGradeLevel;
    // The order must match that of `GradeTargets`, since one index serves both arrays.
    constexpr std::array kGrades{S, A, B, C};
    // The first target met wins, so the targets have to fall from S to C. With {600, 400, 200,
    // 100}, a score of 400 fails S and returns A, and 99 meets none and falls through to D.
    for (size_t i = 0; i < kGrades.size(); ++i) {
        if (score >= targets[i]) return kGrades[i];
    }
    return D;
}

REFLECT(UI_DanceGradePanel);

void UI_DanceGradePanel::Listen(Listening& on) {
    PATCHABLE(UI_DanceGradePanel::Listen, on);
    on.Event(Bind(this, &UI_DanceGradePanel::OnSyncDanceScore));
}

void UI_DanceGradePanel::OnShow(const std::shared_ptr<MusicData>* musicData) {
    PATCHABLE(UI_DanceGradePanel::OnShow, musicData);
    currentScore = 0;
    currentLevel = eDanceGradeLevel::D;
    std::optional<GradeTargets> targets;
    // Both tests are needed: the window may be opened without data, and the pointer it was given
    // may itself be empty.
    if (musicData && *musicData) targets = Targets(**musicData);
    if (!targets) Log::Warning("The grade panel {} has no targets for this round", EnumName(m_UIID));
    const GradeTargets found = targets.value_or(GradeTargets{});
    sScore = found[0];
    aScore = found[1];
    bScore = found[2];
    cScore = found[3];
    ShowMarks();
    RefreshProgress();
}

void UI_DanceGradePanel::ShowMarks() {
    PATCHABLE(UI_DanceGradePanel::ShowMarks);
    const auto place = [this](Sprite& mark, Sprite& letter, int32_t target, char name) {
        const float x = GradeMarkX(target, sScore, maxWidth);
        // The mark goes to y and z of 0, while the letter below keeps its own. S always lands at
        // the full width, because its target is the score that the bar is measured by.
        mark.GetNode().SetLocalPosition({x, 0, 0});
        mark.SetSpriteName(kMarkDim);
        // The letter stands over its mark, where the layout put it.
        const Vec3 over = letter.GetNode().LocalPosition();
        letter.GetNode().SetLocalPosition({x, over.y, over.z});
        letter.SetSpriteName(fmt::format(kLetterDim, name));
    };
    place(*nodeS, *spS, sScore, 'S');
    place(*nodeA, *spA, aScore, 'A');
    place(*nodeB, *spB, bScore, 'B');
    place(*nodeC, *spC, cScore, 'C');
}

void UI_DanceGradePanel::OnSyncDanceScore(const Event::SyncDanceScoreEventArgs& event) {
    PATCHABLE(UI_DanceGradePanel::OnSyncDanceScore, event);
    // The server tells every dancer's score; the panel follows the player's own.
    if (!Clients().CPlayer().IsSelf(event.RoleID)) return;
    // The event carries the total so far, so it replaces the score and is not added to it.
    currentScore = event.Score;
    RefreshProgress();
}

void UI_DanceGradePanel::RefreshProgress() {
    PATCHABLE(UI_DanceGradePanel::RefreshProgress);
    const eDanceGradeLevel level = GradeOfScore(currentScore, {sScore, aScore, bScore, cScore});
    // The sprites are touched only when the grade changes, while the bar below moves on every
    // call.
    if (level != currentLevel) {
        currentLevel = level;
        const auto light = [](Sprite& letter, Sprite& mark, char name) {
            letter.SetSpriteName(fmt::format(kLetterLit, name));
            mark.SetSpriteName(kMarkLit);
        };
        switch (level) {
            case eDanceGradeLevel::S: light(*spS, *nodeS, 'S'); break;
            case eDanceGradeLevel::A: light(*spA, *nodeA, 'A'); break;
            case eDanceGradeLevel::B: light(*spB, *nodeB, 'B'); break;
            case eDanceGradeLevel::C: light(*spC, *nodeC, 'C'); break;
            default: break;
        }
    }
    bar->SetValue(GradeBarValue(currentScore, sScore));
}

}  // namespace Modules::UI
