/*
 * Holds the host's pending choice of mode and difficulty and leaves the scene to stagePicker. Init
 * copies the room's settings in; after that the arrows and toggles change only the values kept
 * here, which the owner reads through the Curr getters. Mode changes pass through SetModeStatus,
 * which updates the value, its index, the arrows, the name and the picture together.
 */
#include "features/room/ui/UI_SetStageCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/ClientDance.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_StagePicker.h"
#include "types/DanceTypes.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

const char* PictureOf(DanceModeType mode) {
    switch (mode) {
        case DanceModeType::All: return "RandomMode";
        case DanceModeType::VOS: return "VOSMode";
        case DanceModeType::Bubble: return "BubbleMode";
        case DanceModeType::Audition: return "AuditionMode";
        case DanceModeType::Track: return "TrackMode";
        default: return "";
    }
}

// Toggles count from 0 and difficulties from 1, so the first toggle stands for value 1 and the
// third for value 3.
DanceDifficultyLevel DifficultyOfToggle(size_t index) {
    return static_cast<DanceDifficultyLevel>(index + 1);
}

}  // namespace

REFLECT(UI_SetStageCtrl);

void UI_SetStageCtrl::OnCreate() {
    PATCHABLE(UI_SetStageCtrl::OnCreate);
    WhenClicked(modelLeft, Bind(this, [this] { StepMode(-1); }));
    WhenClicked(modelRight, Bind(this, [this] { StepMode(1); }));
    for (const Handle<Toggle>& toggle : diffToggle) {
        toggle->onChange.Add(Bind(this, &UI_SetStageCtrl::OnDiffToggleChange));
    }
}

void UI_SetStageCtrl::Init() {
    PATCHABLE(UI_SetStageCtrl::Init);
    // Filled once and kept for later calls. GetModeBtnStage uses its size as the number of steps.
    if (modeTypes.empty()) {
        modeTypes = {DanceModeType::VOS, DanceModeType::Bubble, DanceModeType::Audition, DanceModeType::Track};
    }
    const Client::ClientDance& dance = Clients().CDance();
    stagePicker->Init(SceneType::Dance, dance.CurrentSceneID());
    SetModeStatus(dance.CurrentDanceMode());
    currDifficultyType = dance.CurrentDanceDiff();
    currDifficultyIndex = static_cast<int>(currDifficultyType);
    for (size_t i = 0; i < diffToggle.size(); ++i) {
        // Set silently, so OnDiffToggleChange does not run halfway through the loop, when a toggle
        // from the earlier choice could still be on.
        diffToggle[i]->SetValueSilently(DifficultyOfToggle(i) == currDifficultyType);
    }
}

void UI_SetStageCtrl::Dispose() {
    PATCHABLE(UI_SetStageCtrl::Dispose);
    stagePicker->Dispose();
    txModeIcon->Clear();
}

DanceModeType UI_SetStageCtrl::CurrModeType() const {
    SCRIPT_CALLABLE(UI_SetStageCtrl::CurrModeType);
    return currModeType;
}

DanceDifficultyLevel UI_SetStageCtrl::CurrDifficulty() const {
    SCRIPT_CALLABLE(UI_SetStageCtrl::CurrDifficulty);
    return currDifficultyType;
}

int32_t UI_SetStageCtrl::CurrSceneID() const {
    PATCHABLE(UI_SetStageCtrl::CurrSceneID);
    return stagePicker->CurrSceneID();
}

void UI_SetStageCtrl::StepMode(int step) {
    PATCHABLE(UI_SetStageCtrl::StepMode, step);
    // Steps on the enum value, not through modeTypes, so the modes must have consecutive values.
    // There is no range check here: the limits come from the arrows shown by GetModeBtnStage.
    SetModeStatus(static_cast<DanceModeType>(currModeIndex + step));
}

void UI_SetStageCtrl::GetModeBtnStage(int index) {
    PATCHABLE(UI_SetStageCtrl::GetModeBtnStage, index);
    // A room on random mode, which lies before the first of them, shows only the right arrow.
    RoomLooks::ShowStepArrows(*modelLeft, *modelRight, index - static_cast<int>(DanceModeType::VOS),
                              std::ssize(modeTypes));
}

void UI_SetStageCtrl::SetModeStatus(DanceModeType mode) {
    PATCHABLE(UI_SetStageCtrl::SetModeStatus, mode);
    // Value and index change together, before the arrows are worked out from the index.
    currModeType = mode;
    currModeIndex = static_cast<int>(mode);
    GetModeBtnStage(currModeIndex);
    labModelName->SetText(Utility::LocalizationText::GetDanceModeText(mode));
    txModeIcon->Show(PictureOf(mode), UIDefined::Str_ModeIconFolerName);
}

void UI_SetStageCtrl::OnDiffToggleChange() {
    PATCHABLE(UI_SetStageCtrl::OnDiffToggleChange);
    const auto chosen = std::ranges::find_if(diffToggle, [](const Handle<Toggle>& toggle) { return toggle->Value(); });
    // With no toggle on, as may happen while one goes off before the next goes on, the last
    // difficulty stays in force.
    if (chosen == diffToggle.end()) return;
    currDifficultyType = DifficultyOfToggle(chosen - diffToggle.begin());
    currDifficultyIndex = static_cast<int>(currDifficultyType);
}

}  // namespace Modules::UI
