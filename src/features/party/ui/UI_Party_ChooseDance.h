/// The player's show-dance slots in a party room: a saved edit shows its name, an empty slot an add mark. The chosen
/// slot opens in the editor, or, for a player standing in the dance area who is not dancing yet, goes on to the choice
/// of a dance position.
#pragma once

#include "engine/scene/Component.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
}
namespace Modules::Event {
struct OnEnterOrExitDancePosEventArgs;
}

namespace Modules::UI {

class UI_Cell_ChooseDanceGroup final : public Component {
    REFLECTED(UI_Cell_ChooseDanceGroup, Component)

public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickSelectedGroup(uint8_t editID) = 0;
        virtual void OnClickGroupEdit(uint8_t editID) = 0;
    };

    void Show(uint8_t editID, uint8_t chosenID, IHandler* handler);
    void RefreshSelected(uint8_t chosenID);

    /// The edit id that the slot stands for, set by the layout.
    uint8_t groupID = 0;

private:
    void OnCreate() override;
    void OnClick();
    void OnClickEdit();

    Bound<Label> lblName;
    Bound<Node> addObj, danceObj, selectedObj, btnEdit;
    FIELDS(lblName, addObj, danceObj, selectedObj, btnEdit, groupID)

    IHandler* viewHandler = nullptr;
};

class UI_Party_ChooseDance final : public OpenedWith<uint8_t>, public UI_Cell_ChooseDanceGroup::IHandler {
    REFLECTED(UI_Party_ChooseDance, OpenedWith<uint8_t>)

public:
    static void CreateWnd(uint8_t editID);
    /// Whether the start button shows: in the dance area, with a saved edit chosen, and not dancing already.
    static bool MayStart(bool inDanceArea, bool hasEdit, bool dancing);

    void OnShow(const uint8_t* editID) override;
    void OnClickSelectedGroup(uint8_t editID) override;
    void OnClickGroupEdit(uint8_t editID) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void RefreshStartButton();
    void OnClickStartDance();
    void OnEnterOrExitDancePos(const Event::OnEnterOrExitDancePosEventArgs& event);

    Bound<Node> btnClose, btnMask, btnStartDance;
    std::vector<Handle<UI_Cell_ChooseDanceGroup>> groups;
    FIELDS(btnClose, btnMask, btnStartDance, groups)

    uint8_t chooseGroupId = 0;
    bool isInDanceArea = false;
    uint32_t selfRoleID = 0;
};

}  // namespace Modules::UI
