/// Asks for a new waiting room's scene, mode, name and password. It goes away with the scene that the room replaces.
#pragma once

#include "types/DanceTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class TextInput;
}  // namespace Engine

namespace Modules::UI {

class UI_StagePicker;

class UI_CreateRoomWnd final : public UIPanelBase {
    REFLECTED(UI_CreateRoomWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void StepMode(int step);
    void ShowMode();
    void OnSubmitName();
    void OnClickCreate();

    /// The chosen mode as a number, always the same value as `DanceMode`.
    int currMode = 1;
    DanceModeType DanceMode = DanceModeType::VOS;

    Bound<Node> btnMask, btnCancelCreate, btnCreateRoom, btnLeftMode, btnRightMode;
    Bound<UI_StagePicker> stagePicker;
    Bound<TextInput> inputRoomName, inputRoomPassword;
    Bound<Label> labCurrMode;
    FIELDS(currMode, DanceMode, btnMask, btnCancelCreate, btnCreateRoom, btnLeftMode, btnRightMode, stagePicker,
           inputRoomName, inputRoomPassword, labCurrMode)
};

}  // namespace Modules::UI
