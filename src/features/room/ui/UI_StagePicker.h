/// Steps through the scenes of one type, showing each one's name and picture.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_scene.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_StagePicker final : public Component {
    REFLECTED(UI_StagePicker, Component)

    /// Shows that scene, or the first one when it is not of the type.
    void Init(SceneType type, int32_t sceneID);
    /// 0 when there are no scenes.
    int32_t CurrSceneID() const;
    /// Releases the picture.
    void Dispose();

private:
    void OnCreate() override;

    void ShowStage(int index);
    void RefreshStageBtnState();
    void LoadStageIcon();

    std::vector<const Item_t_scene*> allSceneList;
    int currSceneIndex = 0;
    int32_t currSceneId = 0;

    Bound<Node> stageLeft, stageRight;
    Bound<Label> labStageName;
    Bound<TextureCtrl> txStageIcon;
    FIELDS(currSceneIndex, currSceneId, stageLeft, stageRight, labStageName, txStageIcon)
};

}  // namespace Modules::UI
