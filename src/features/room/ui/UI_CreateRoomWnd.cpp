// Asks for a new waiting room's scene, mode, name and password. It goes away with the scene that the room replaces.
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/RoomLooks.h"
#include "features/room/ui/UI_StagePicker.h"
#include "types/DanceTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// The inputs and the stage picker hold the name, password and scene themselves, and only the mode
// is kept here. OnClickCreate gathers all four into one message, so nothing is sent while the
// player is still choosing.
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

WINDOW(UI_CreateRoomWnd, ui_create_room);

void UI_CreateRoomWnd::InitWndOnAwake() {
    PATCHABLE(UI_CreateRoomWnd::InitWndOnAwake);
    // The mask and the cancel button both leave without sending anything.
    for (const auto& button : {btnMask, btnCancelCreate}) {
        WhenClicked(button, Bind(this, &UI_CreateRoomWnd::Close));
    }
    WhenClicked(btnLeftMode, Bind(this, [this] { StepMode(-1); }));
    WhenClicked(btnRightMode, Bind(this, [this] { StepMode(1); }));
    WhenClicked(btnCreateRoom, Bind(this, &UI_CreateRoomWnd::OnClickCreate));
    inputRoomName->onSubmit.Add(Bind(this, &UI_CreateRoomWnd::OnSubmitName));
}

void UI_CreateRoomWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_CreateRoomWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Starts the picker from the scene it already holds, so a choice made earlier is offered again
    // when the window reopens. OnHideWnd disposes of the picker, so each showing has to initialise
    // it anew.
    stagePicker->Init(SceneType::Wait, stagePicker->CurrSceneID());
    ShowMode();
}

void UI_CreateRoomWnd::OnHideWnd() {
    PATCHABLE(UI_CreateRoomWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    stagePicker->Dispose();
}

// The number and the enum must change together: the arrows go by the number, the label and the
// message by the enum. From 1, a step of 1 makes both 2. The range is not checked here.
void UI_CreateRoomWnd::StepMode(int step) {
    PATCHABLE(UI_CreateRoomWnd::StepMode, step);
    currMode += step;
    DanceMode = static_cast<DanceModeType>(currMode);
    ShowMode();
}

void UI_CreateRoomWnd::ShowMode() {
    PATCHABLE(UI_CreateRoomWnd::ShowMode);
    RoomLooks::ShowModeArrows(*btnLeftMode, *btnRightMode, currMode);
    labCurrMode->SetText(Utility::LocalizationText::GetDanceModeText(DanceMode));
}

void UI_CreateRoomWnd::OnSubmitName() {
    PATCHABLE(UI_CreateRoomWnd::OnSubmitName);
    // Shows the player the cleaned name as soon as it is submitted. Creating does not depend on
    // this, as OnClickCreate puts the text through RoomNameToSend itself.
    inputRoomName->SetText(RoomLooks::PlainRoomName(inputRoomName->Text()));
}

void UI_CreateRoomWnd::OnClickCreate() {
    PATCHABLE(UI_CreateRoomWnd::OnClickCreate);
    // An empty password is sent as it stands. The mode travels as one byte, so its number has to
    // fit in 8 bits.
    const CreateRoomInfo room{.m_strName = RoomLooks::RoomNameToSend(inputRoomName->Text()),
                              .m_strPassword = inputRoomPassword->Text(),
                              .m_nScene = stagePicker->CurrSceneID(),
                              .m_nMusicMode = static_cast<uint8_t>(DanceMode)};
    Clients().CRoom().SendMsgCreateRoom(ERoomType::ERoomType_Common, room);
}

}  // namespace Modules::UI
