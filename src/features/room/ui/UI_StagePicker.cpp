/*
 * Walks through the scenes of one type with two arrows. Init loads the list and finds the starting
 * scene; from then on each change goes through ShowStage, which checks the index, stores it with
 * the scene's id, and then redraws the arrows, name and picture from it.
 */
#include "features/room/ui/UI_StagePicker.h"

#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ui/RoomLooks.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

REFLECT(UI_StagePicker);

void UI_StagePicker::OnCreate() {
    PATCHABLE(UI_StagePicker::OnCreate);
    WhenClicked(stageLeft, Bind(this, [this] { ShowStage(currSceneIndex - 1); }));
    WhenClicked(stageRight, Bind(this, [this] { ShowStage(currSceneIndex + 1); }));
}

void UI_StagePicker::Init(SceneType type, int32_t sceneID) {
    PATCHABLE(UI_StagePicker::Init, type, sceneID);
    allSceneList = Config_t_scene::Instance()->GetSceneListByType(type);
    const auto scene = std::ranges::find(allSceneList, static_cast<uint32_t>(sceneID), &Item_t_scene::f_SceneID);
    if (allSceneList.empty()) Log::Error("The scene table has no scene of type {}", EnumName(type));
    // An unknown id falls back to index 0. With an empty list ShowStage turns that index down as
    // well, so no scene is read.
    ShowStage(scene == allSceneList.end() ? 0 : static_cast<int>(scene - allSceneList.begin()));
}

int32_t UI_StagePicker::CurrSceneID() const {
    SCRIPT_CALLABLE(UI_StagePicker::CurrSceneID);
    return currSceneId;
}

void UI_StagePicker::Dispose() {
    PATCHABLE(UI_StagePicker::Dispose);
    txStageIcon->Clear();
}

void UI_StagePicker::ShowStage(int index) {
    PATCHABLE(UI_StagePicker::ShowStage, index);
    // This check lets the arrow handlers pass index - 1 or + 1 unchecked: with three scenes, a
    // step from 2 to 3 is ignored.
    if (index < 0 || index >= std::ssize(allSceneList)) return;
    // Stored first because both refresh methods below read currSceneIndex.
    currSceneIndex = index;
    currSceneId = static_cast<int32_t>(allSceneList[index]->f_SceneID);
    RefreshStageBtnState();
    LoadStageIcon();
}

void UI_StagePicker::RefreshStageBtnState() {
    PATCHABLE(UI_StagePicker::RefreshStageBtnState);
    RoomLooks::ShowStepArrows(*stageLeft, *stageRight, currSceneIndex, static_cast<int>(allSceneList.size()));
}

void UI_StagePicker::LoadStageIcon() {
    PATCHABLE(UI_StagePicker::LoadStageIcon);
    const Item_t_scene& scene = *allSceneList.at(currSceneIndex);
    labStageName->SetText(scene.f_SceneName());
    txStageIcon->Show(scene.f_Icon, UIDefined::Str_StageIconFolderName);
}

}  // namespace Modules::UI
