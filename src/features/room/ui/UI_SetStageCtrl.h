/// The page on which the host chooses the dance's stage, mode and difficulty.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/DanceTypes.h"

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine
namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_StagePicker;

class UI_SetStageCtrl final : public Component {
    REFLECTED(UI_SetStageCtrl, Component)

    /// Shows the room's settings.
    void Init();
    /// Releases the pictures.
    void Dispose();

    DanceModeType CurrModeType() const;
    DanceDifficultyLevel CurrDifficulty() const;
    int32_t CurrSceneID() const;

private:
    void OnCreate() override;

    void StepMode(int step);
    /// The mode arrows for a mode's index, which is its value.
    void GetModeBtnStage(int index);
    void SetModeStatus(DanceModeType mode);
    void OnDiffToggleChange();

    /// The modes that a host can step through, filled on the first showing.
    std::vector<DanceModeType> modeTypes;
    DanceModeType currModeType = DanceModeType::Bubble;
    DanceDifficultyLevel currDifficultyType = DanceDifficultyLevel::Easy;
    // The same choices as numbers, always equal to the values above.
    int currModeIndex = static_cast<int>(DanceModeType::Bubble);
    int currDifficultyIndex = static_cast<int>(DanceDifficultyLevel::Easy);

    Bound<UI_StagePicker> stagePicker;
    Bound<Node> modelLeft, modelRight;
    Bound<TextureCtrl> txModeIcon;
    Bound<Label> labModelName;
    /// The easy one first.
    std::vector<Handle<Toggle>> diffToggle;
    FIELDS(currModeType, currDifficultyType, currModeIndex, currDifficultyIndex, stagePicker, modelLeft, modelRight,
           txModeIcon, labModelName, diffToggle)
};

}  // namespace Modules::UI
