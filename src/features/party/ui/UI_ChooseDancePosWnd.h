/// The dance positions of a party room, the taken ones locked, and the request to start a show dance on the chosen
/// one. Position 0 is the host's.
#pragma once

#include "engine/scene/Component.h"
#include "ui/window/OpenedWith.h"

namespace Modules::Event {
struct OnEnterOrExitDancePosEventArgs;
struct PartyRoomChangeDancingStateEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_Cell_ChooseDancePos final : public Component {
    REFLECTED(UI_Cell_ChooseDancePos, Component)

public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickSelectedPos(uint8_t pos) = 0;
    };

    void Show(IHandler* handler, uint8_t chosenPos);
    void RefreshSelect(uint8_t chosenPos);

    /// The dance position, set by the layout.
    uint8_t Pos = 0;

private:
    void OnCreate() override;
    void OnClick();

    Bound<Node> selectObj, lockObj;
    FIELDS(selectObj, lockObj, Pos)

    IHandler* viewHandler = nullptr;
};

class UI_ChooseDancePosWnd final : public OpenedWith<uint8_t>, public UI_Cell_ChooseDancePos::IHandler {
    REFLECTED(UI_ChooseDancePosWnd, OpenedWith<uint8_t>)

public:
    static constexpr uint8_t kNoPos = 99;

    static void CreateWnd(uint8_t editID);
    /// Only the host may take the host's position.
    static bool MayChoose(uint8_t pos, bool isHost);

    void OnShow(const uint8_t* editID) override;
    void OnClickSelectedPos(uint8_t pos) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnClickOK();
    void OnChangeDancingState(const Event::PartyRoomChangeDancingStateEventArgs& event);
    void OnEnterOrExitDancePos(const Event::OnEnterOrExitDancePosEventArgs& event);

    Bound<Node> btnClose, btnMask, btnCanncel, btnOK;
    std::vector<Handle<UI_Cell_ChooseDancePos>> posArray;
    FIELDS(btnClose, btnMask, btnCanncel, btnOK, posArray)

    uint8_t choosePos = kNoPos;
    uint8_t danceEditID = 0;
};

}  // namespace Modules::UI
